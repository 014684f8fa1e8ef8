#include "platform/autoplay/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "platform/autoplay/next_touch.h"
#include "platform/core/engine.h"
#include "platform/core/random_range.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"

namespace pf {
namespace {

constexpr int kProbeFrames = 6;         // frames to see whether a pressed thing follows the finger
constexpr int kLostFrames = 8;          // frames the dragged thing may stay away before the drag counts as over
constexpr int kCooldownFrames = 6;
constexpr std::uint64_t kRetryFrames = 150;
constexpr float kProbeNudgePixels = 8;

Camera& camera(Engine& e) { return *e.mainCamera(); }

bool isWithin(const SceneObject& o, const SceneObject* ancestor) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed) : random_(seed) {}

void AutoplayBot::press(InputState& in, Vec2 at) {
    pointer_ = at;
    down_ = true;
    in.pointerWentDown = true;
    in.pointerDownPosition = at;
}

void AutoplayBot::release(InputState& in) {
    down_ = false;
    in.pointerWentUp = true;
    phase_ = Phase::Cooldown;
    phaseFrames_ = 0;
    picked_ = nullptr;
    target_ = nullptr;
}

void AutoplayBot::moveTowards(Vec2 goal, float maxStep) {
    const Vec2 d = goal - pointer_;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    pointer_ = len <= maxStep ? goal : pointer_ + d * (maxStep / len);
}

// What the bot remembers from earlier frames may have been destroyed since: keep only
// what is still in the scene.
void AutoplayBot::forgetVanished(Engine& engine) {
    std::unordered_set<const SceneObject*> alive;
    engine.forEachObject([&](SceneObject& o) {
        if (!o.destroyed()) alive.insert(&o);
    });
    if (picked_ && !alive.count(picked_)) picked_ = nullptr;
    if (target_ && !alive.count(target_)) target_ = nullptr;
    std::erase_if(recentlyTried_, [&](const auto& entry) { return !alive.count(entry.first); });
}

void AutoplayBot::fill(InputState& in, Engine& engine) {
    ++frame_;
    ++phaseFrames_;
    forgetVanished(engine);
    in.pointerWentDown = in.pointerWentUp = false;
    if (!engine.mainCamera()) {
        in.pointerHeld = false;
        return;
    }
    if (!pressOverlay(in, engine)) {
        switch (phase_) {
            case Phase::Idle: idle(in, engine); break;
            case Phase::Probing: probe(in, engine); break;
            case Phase::Dragging: drag(in, engine); break;
            case Phase::Cooldown:
                if (phaseFrames_ >= kCooldownFrames) {
                    phase_ = Phase::Idle;
                    phaseFrames_ = 0;
                }
                break;
        }
    }
    in.pointerHeld = down_;
    in.pointerPosition = pointer_;
}

// A full-screen layer of the platform (an advertisement, the rate prompt, the parental
// gate): press the box that only closes it, as a child told "close it" would, or else its
// last pressable box. The bot never answers a grown-up's question or rates the game.
bool AutoplayBot::pressOverlay(InputState& in, Engine& engine) {
    for (auto it = engine.overlays().rbegin(); it != engine.overlays().rend(); ++it) {
        if (!(*it)->visible() || !(*it)->modal()) continue;
        if (down_) {
            release(in);
            return true;
        }
        if (phase_ == Phase::Cooldown && phaseFrames_ < kCooldownFrames) return true;
        std::vector<OverlayBox> boxes;
        (*it)->draw(boxes);
        std::stable_partition(boxes.begin(), boxes.end(), [](const OverlayBox& b) { return !b.dismisses; });
        for (auto b = boxes.rbegin(); b != boxes.rend(); ++b) {
            if (b->pressId < 0) continue;
            const Vec2 s = engine.screenSize();
            press(in, {(b->rect.x0 + b->rect.x1) / 2 * s.x, (b->rect.y0 + b->rect.y1) / 2 * s.y});
            phase_ = Phase::Probing;  // released on the next frame
            picked_ = nullptr;
            phaseFrames_ = kProbeFrames;
            return true;
        }
        return true;
    }
    return false;
}

void AutoplayBot::idle(InputState& in, Engine& engine) {
    SceneObject* choice = nextToTouch(engine, [&](const SceneObject& o) {
        auto tried = recentlyTried_.find(&o);
        return tried != recentlyTried_.end() && frame_ - tried->second < kRetryFrames / 3;
    });
    pickedPulsed_ = choice != nullptr;
    if (!choice && phaseFrames_ > 90) {
        // Nothing to follow: try something that can be picked up, never twice in a row.
        std::vector<SceneObject*> buttons;
        engine.forEachObject([&](SceneObject& o) {
            if (!o.get<Button>() || !visibleToChild(o) || !onScreen(engine, screenOf(engine, o)) || !pressable(engine, o)) return;
            auto tried = recentlyTried_.find(&o);
            if (tried == recentlyTried_.end() || frame_ - tried->second > kRetryFrames) buttons.push_back(&o);
        });
        if (!buttons.empty()) choice = buttons[randomIndex(random_(), buttons.size())];
        phaseFrames_ = 0;
    }
    if (!choice) return;
    recentlyTried_[choice] = frame_;
    picked_ = choice;
    pickedStart_ = screenOf(engine, *choice);
    press(in, pickedStart_);
    phase_ = Phase::Probing;
    phaseFrames_ = 0;
}

// Pressed: nudge the finger a little inside the thing and watch whether it follows.
void AutoplayBot::probe(InputState& in, Engine& engine) {
    if (!picked_) {  // an overlay box: a plain tap
        release(in);
        return;
    }
    const bool gone = picked_->destroyed() || !picked_->activeInHierarchy();
    const Vec2 now = gone ? pickedStart_ : screenOf(engine, *picked_);
    const float moved = std::hypot(now.x - pickedStart_.x, now.y - pickedStart_.y);
    if (!gone && moved > 0.5f && engine.ui().selected() == picked_) {
        phase_ = Phase::Dragging;
        phaseFrames_ = 0;
        lostFrames_ = 0;
        target_ = nullptr;
        return;
    }
    if (phaseFrames_ < kProbeFrames && !gone) {
        // First one way, then the other: a thing that slides on a track may stand at one
        // end of it and can only come back.
        const float way = phaseFrames_ < kProbeFrames / 2 ? 1.0f : -1.0f;
        pointer_ = pickedStart_ + Vec2{kProbeNudgePixels, kProbeNudgePixels * 0.5f} * way;
        return;
    }
    // It stayed put: a tap. Pulsing things are tapped on the spot; others are let go
    // somewhere else so that nothing is clicked by accident.
    pointer_ = pickedPulsed_ ? pickedStart_ : Vec2{-100, -100};
    release(in);
}

SceneObject* AutoplayBot::chooseTarget(Engine& engine) const {
    SceneObject* best = nullptr;
    float bestDistance = 0;
    for (SceneObject* o : pulsingOnScreen(engine)) {
        if (isWithin(*o, picked_) || pressablePart(engine, *o)) continue;
        const Vec2 p = screenOf(engine, *o);
        const float d = std::hypot(p.x - pointer_.x, p.y - pointer_.y);
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

// Holding something: take it to what pulses and rub over it until it is done.
void AutoplayBot::drag(InputState& in, Engine& engine) {
    if (!picked_) {  // what was held has gone
        release(in);
        return;
    }
    const float ppu = camera(engine).pixelsPerUnit();
    // What the game has locked (it took the thing over: it pours, it drops into a box)
    // is no longer in the finger: a child lets go.
    const Button* button = picked_->get<Button>();
    const bool locked = button && !button->interactable;
    const bool gone = picked_->destroyed() || !picked_->activeInHierarchy() || !visibleToChild(*picked_) || locked;
    const Vec2 held = gone ? pointer_ : screenOf(engine, *picked_);
    const bool following = std::hypot(held.x - pointer_.x, held.y - pointer_.y) < 3.0f * ppu;
    lostFrames_ = following && !gone ? 0 : lostFrames_ + 1;
    if (lostFrames_ > kLostFrames || phaseFrames_ > 60 * 60) {
        release(in);
        return;
    }
    // Keep rubbing the current target while it can be seen; pick the nearest pulsing one otherwise.
    if (!target_ || !visibleToChild(*target_) || (!engine.tweens().isPulsing(*target_) && chooseTarget(engine))) target_ = chooseTarget(engine);

    const float t = static_cast<float>(phaseFrames_) * engine.unscaledDeltaTime();
    const float tau = 2 * std::numbers::pi_v<float>;
    const float speed = 1.2f * engine.screenSize().y * engine.unscaledDeltaTime();  // a quick child's rub
    Vec2 goal;
    if (target_) {
        // A scrubbing figure around the target, drifting up and down so that whichever end
        // of the tool does the work passes over it.
        const Vec2 centre = screenOf(engine, *target_);
        const Vec2 half = halfExtentOnScreen(engine, *target_);
        const float ax = std::max(half.x * 0.8f, 0.5f * ppu);
        const float ay = std::max(half.y * 0.8f, 0.4f * ppu);
        const float drift = std::sin(tau * t * 0.13f) * 1.2f * ppu;
        goal = centre + Vec2{ax * std::sin(tau * t * 1.7f), ay * std::sin(tau * t * 2.3f) + drift};
    } else {
        // Nothing to aim at: sweep the whole screen.
        const Vec2 s = engine.screenSize();
        goal = {s.x * (0.5f + 0.42f * std::sin(tau * t * 0.21f)), s.y * (0.5f + 0.4f * std::sin(tau * t * 0.33f))};
    }
    moveTowards(goal, speed);
    (void)in;
}

}  // namespace pf
