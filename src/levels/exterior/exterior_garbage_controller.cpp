#include "levels/exterior/exterior_garbage_controller.h"

#include "levels/exterior/exterior_manager.h"
#include "platform/core/engine.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"

namespace ft {
namespace {
constexpr float kBinAfterCatch = 100;
constexpr float kDropLegSeconds = 0.3f;
constexpr float kLandedScale = 0.6f;
}  // namespace

void ExteriorGarbageController::onPlaced(pf::SceneObject& dragged, const pf::RaycastHit&) {
    auto& level = manager<ExteriorManager>();
    StartWorking = false;
    if (auto* button = dragged.get<pf::Button>()) button->interactable = false;
    playEffect(&SoundManager::trashSound);
    if (level.dustbin) pf::stopPulse(*level.dustbin, kBinAfterCatch);
    startRoutine(GarbageAnimation(&dragged));
    ++ExteriorManager::garbageCounter;
    level.endDrag();
}

pf::Routine ExteriorGarbageController::GarbageAnimation(pf::SceneObject* selectedGarbage) {
    auto& level = manager<ExteriorManager>();
    if (!level.dustbin) co_return;
    pf::Tweens& tweens = engine().tweens();
    const pf::Vec3 bin = level.dustbin->worldPosition();

    tweens.move(*selectedGarbage, {bin.x, bin.y + 1, 0}, kDropLegSeconds).ease(pf::Ease::Linear);
    co_await pf::wait(kDropLegSeconds);

    // Back among the resting pieces, below the bin's front (drawn at order 2), the piece
    // sinks in behind the front edge, and shrinks a little so that none of it is left
    // above the edge when it lands.
    if (auto* canvas = selectedGarbage->get<pf::Canvas>()) canvas->sortingOrder = 1;
    tweens.move(*selectedGarbage, {bin.x, bin.y, 0}, kDropLegSeconds).ease(pf::Ease::Linear);
    tweens.scale(*selectedGarbage, pf::Vec3::uniform(kLandedScale), kDropLegSeconds).ease(pf::Ease::Linear);
    co_await pf::wait(kDropLegSeconds);

    level.playPlacementBurst(level.dustbin->worldPosition());
    // Checked at every landing: with pieces still falling after the third catch, the
    // task closes at the first landing after it and again at each later one.
    if (ExteriorManager::garbageCounter == ExteriorManager::kGarbagePieces) level.garbageCollectionCompleted();
    selectedGarbage->setActive(false);
}

}  // namespace ft
