#include "framework/hint_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/level_manager.h"
#include "framework/own_way.h"
#include "framework/rub_tool.h"
#include "platform/autoplay/next_touch.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui.h"
#include "shell/main.h"

namespace ft {

namespace {

constexpr const char* kDraggableTag = "SelectAble";
// Where the fingertip lies in the picture, from its centre, as shares of its size.
constexpr pf::Vec2 kFingertip{-0.033f, 0.45f};
constexpr float kPressedShrink = 0.15f;  // the hand this much smaller while it presses

// The parts of one showing of a gesture, in seconds.
constexpr float kFadeIn = 0.4f, kPress = 0.3f, kMove = 1.6f, kHold = 0.3f, kLift = 0.3f, kFadeOut = 0.3f;
constexpr float kRub = 2.1f, kRubStrokes = 3;
constexpr float kRollHalfStrokes = 5;  // to the far end and back, ending at the far end
constexpr float kTapDown = 0.25f, kTapUp = 0.25f, kTapPause = 0.4f;
constexpr float kLastFade = 0.5f;

float smooth(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

// The hand can be seen from the frame it comes in.
float fadeIn(float u) { return 0.3f + 0.7f * smooth(u); }

// Where the clock stands within a run of parts: the part it is in and how far into it.
struct Part {
    int index;
    float share;  // 0..1
};
template <std::size_t N>
Part partAt(float t, const float (&lengths)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (t < lengths[i]) return {static_cast<int>(i), t / lengths[i]};
        t -= lengths[i];
    }
    return {static_cast<int>(N), 1};
}
template <std::size_t N>
float total(const float (&lengths)[N]) {
    float sum = 0;
    for (float l : lengths) sum += l;
    return sum;
}

constexpr float kTapParts[] = {kFadeIn, kTapDown, kTapUp, kTapPause, kTapDown, kTapUp, kTapPause};
constexpr float kDragParts[] = {kFadeIn, kPress, kMove, kHold, kLift, kFadeOut};
constexpr float kRubParts[] = {kFadeIn, kPress, kMove, kRub, kLift, kFadeOut};
constexpr float kRollParts[] = {kFadeIn, kPress, kRub, kLift, kFadeOut};

bool shownNow(const pf::SceneObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

void HintHand::start() {
    if (pf::SceneObject* holder = engine().findWithTag("Manager")) manager_ = holder->get<LevelManager>();
    image_ = object().get<pf::Image>();
    restScale_ = object().localScale();
    if (image_) image_->raycastTarget = false;
    hide();
}

float HintHand::showingSeconds() const {
    const float one = gesture_ == Gesture::Tap    ? total(kTapParts)
                      : gesture_ == Gesture::Drag ? total(kDragParts)
                      : gesture_ == Gesture::Rub  ? total(kRubParts)
                                                  : total(kRollParts);
    return kRepeats * one + (gesture_ == Gesture::Tap ? kLastFade : 0);
}

pf::Vec2 HintHand::pathStart() const { return object_ ? pf::screenOf(engine(), *object_) : tip_; }

pf::Vec2 HintHand::pathEnd() const {
    if (gesture_ == Gesture::Tap || !target_) return pathStart();
    return pf::screenOf(engine(), *target_);
}

// A task waits for the child, and nothing a grown-up or the game itself has put in
// front of the level is up.
bool HintHand::taskWaits() const {
    if (!manager_ || !engine().mainCamera() || manager_->SelectedReference) return false;
    if (engine().timeScale() <= 0) return false;
    for (const pf::SceneObject* panel : {manager_->exitPanel, manager_->maskingImage, manager_->LoadingAd, Main::loadingPanel})
        if (shownNow(panel)) return false;
    for (const pf::Overlay* overlay : engine().overlays())
        if (overlay->visible() && overlay->modal()) return false;
    return pf::nextToTouch(engine()) != nullptr;
}

void HintHand::update() {
    const pf::InputState& in = engine().input();
    if (in.pointerWentDown || in.pointerHeld || in.pointerWentUp || in.backHeld || !taskWaits()) {
        hide();
        quiet_ = 0;
        return;
    }
    if (!showing_) {
        quiet_ += engine().unscaledDeltaTime();
        if (quiet_ < kQuietSeconds || !begin()) return;
    } else {
        clock_ += engine().unscaledDeltaTime();
        forgetVanished();
    }
    // What it points at has gone or no longer takes a press (its task closed by itself,
    // the game took it over): it waits for the next.
    if (!shownNow(object_) || !pf::pressable(engine(), *object_) || (gesture_ != Gesture::Tap && !shownNow(target_)) ||
        clock_ >= showingSeconds()) {
        hide();
        quiet_ = 0;
        return;
    }
    animate();
}

bool HintHand::begin() {
    pf::SceneObject* next = pf::nextToTouch(engine());
    if (!next) return false;
    object_ = next;
    target_ = nullptr;
    gesture_ = Gesture::Tap;
    if (next->tag() == kDraggableTag) {
        target_ = manager_->dragTargetOf(*next);
        if (target_) gesture_ = next->get<RubTool>() ? Gesture::Rub : Gesture::Drag;
    } else if (const auto* own = next->get<ShowsItsWay>()) {
        // To the end of its track that lies farther from it.
        const ShowsItsWay::Way way = own->way();
        const pf::Vec2 here = pf::screenOf(engine(), *next);
        const auto distance = [&](const pf::SceneObject* end) {
            const pf::Vec2 d = pf::screenOf(engine(), *end) - here;
            return std::hypot(d.x, d.y);
        };
        if (way.lower && way.upper) target_ = distance(way.lower) > distance(way.upper) ? way.lower : way.upper;
        if (target_) gesture_ = Gesture::Roll;
    }
    showing_ = true;
    clock_ = 0;
    animate();
    return true;
}

// What it points at may have been destroyed since the last frame (the scene frees it):
// keep only what is still in the scene.
void HintHand::forgetVanished() {
    bool objectThere = false, targetThere = false;
    engine().forEachObject([&](pf::SceneObject& o) {
        if (o.destroyed()) return;
        objectThere = objectThere || &o == object_;
        targetThere = targetThere || &o == target_;
    });
    if (!objectThere) object_ = nullptr;
    if (!targetThere) target_ = nullptr;
}

void HintHand::hide() {
    showing_ = false;
    clock_ = 0;
    object_ = target_ = nullptr;
    if (image_) {
        image_->color.a = 0;
        image_->setEnabled(false);
    }
}

void HintHand::animate() {
    const float repeat = (showingSeconds() - (gesture_ == Gesture::Tap ? kLastFade : 0)) / kRepeats;
    const float t = std::min(clock_, repeat * kRepeats);
    const float u = std::fmod(t, repeat);
    const pf::Vec2 from = pathStart(), to = pathEnd();
    float alpha = 1, press = 0;
    pf::Vec2 tip = from;
    if (gesture_ == Gesture::Tap) {
        const Part part = partAt(u, kTapParts);
        if (part.index == 0) alpha = fadeIn(part.share);
        if (part.index == 1 || part.index == 4) press = smooth(part.share);
        if (part.index == 2 || part.index == 5) press = 1 - smooth(part.share);
        if (clock_ > repeat * kRepeats) alpha = 1 - smooth((clock_ - repeat * kRepeats) / kLastFade);
    } else if (gesture_ == Gesture::Roll) {
        const Part part = partAt(u, kRollParts);
        if (part.index == 0) alpha = fadeIn(part.share);
        if (part.index == 1) press = smooth(part.share);
        if (part.index == 2) {
            press = 1;
            tip = from + (to - from) * (0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * kRollHalfStrokes * part.share));
        }
        if (part.index >= 3) tip = to;
        if (part.index == 3) press = 1 - smooth(part.share);
        if (part.index >= 4) alpha = 1 - smooth(part.share);
    } else {
        const Part part = gesture_ == Gesture::Drag ? partAt(u, kDragParts) : partAt(u, kRubParts);
        const bool moving = part.index == 2, working = part.index == 3;
        if (part.index == 0) alpha = fadeIn(part.share);
        if (part.index == 1) press = smooth(part.share);
        if (moving || working) press = 1;
        if (part.index == 4) press = 1 - smooth(part.share);
        if (part.index >= 5) alpha = 1 - smooth(part.share);
        tip = part.index < 2 ? from : moving ? from + (to - from) * smooth(part.share) : to;
        if (working && gesture_ == Gesture::Rub && target_) {
            // Back and forth across the target, ending where it began.
            const float reach = std::max(pf::halfExtentOnScreen(engine(), *target_).x * 0.6f, 0.5f * engine().mainCamera()->pixelsPerUnit());
            tip.x += reach * std::sin(2 * std::numbers::pi_v<float> * kRubStrokes * part.share);
        }
    }
    place(tip, alpha, press);
}

// The hand drawn with its fingertip on `tip` (screen pixels), a little smaller while it presses.
void HintHand::place(pf::Vec2 tip, float alpha, float press) {
    tip_ = tip;
    if (!image_) return;
    image_->setEnabled(alpha > 0);
    image_->color.a = alpha;
    const float shrink = 1 - kPressedShrink * press;
    object().setLocalScale(restScale_ * shrink);
    const pf::Vec3 size{object().rectSize().x * object().lossyScale().x, object().rectSize().y * object().lossyScale().y, 0};
    const pf::Vec3 world = engine().mainCamera()->screenToWorld(tip);
    const pf::Vec3 here = object().worldPosition();
    object().setWorldPosition({world.x - kFingertip.x * size.x, world.y - kFingertip.y * size.y, here.z});
}

void HintHand::describe(pf::Registry& registry) { registry.component<HintHand>("HintHand"); }

}  // namespace ft
