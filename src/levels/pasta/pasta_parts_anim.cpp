#include "levels/pasta/pasta_parts_anim.h"

#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

namespace {
constexpr float kBobHeight = 0.2f;
constexpr float kShortestBob = 0.1f;
constexpr float kLongestBob = 2.0f;
}  // namespace

void PastaPartsAnim::start() {
    PastaAnimation();
    engine().log().info("Started");
}

void PastaPartsAnim::PastaAnimation() { bob(kBobHeight, "PastaAnimation1"); }

void PastaPartsAnim::PastaAnimation1() {
    engine().log().info("Second Function Called");
    bob(-kBobHeight, "PastaAnimation");
}

void PastaPartsAnim::bob(float rise, const char* next) {
    const float seconds = engine().device().randomFloat(kShortestBob, kLongestBob);
    // The move starts from the current height, so +0.2 and then -0.2 bring the piece back to where
    // it began.
    const pf::Vec3 at = object().worldPosition();
    engine().tweens().move(object(), {at.x, at.y + rise, at.z}, seconds).ease(pf::Ease::Linear).onComplete(this, next);
}

void resumePieces(pf::SceneObject* pieces) {
    if (!pieces) return;
    for (const auto& piece : pieces->children()) {
        // The first enabling lets start() begin the chain; later calls only need the tween
        // unpaused.
        if (auto* bobbing = piece->get<PastaPartsAnim>()) bobbing->setEnabled(true);
        piece->engine().tweens().pause(*piece, false);
    }
}

void pausePieces(pf::SceneObject* pieces) {
    if (!pieces) return;
    for (const auto& piece : pieces->children()) piece->engine().tweens().pause(*piece, true);
}

}  // namespace ft
