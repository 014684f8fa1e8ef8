#include "platform/time/animation.h"

#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace pf {

void AnimationPlayer::advance(float dt) {
    time_ += dt;
    if (loop && length > 0) time_ = std::fmod(time_, length);
    else if (time_ > length) time_ = length;
    for (const auto& track : tracks) apply(track, time_);
}

void AnimationPlayer::apply(const AnimationTrack& track, float t) {
    if (track.keys.empty()) return;
    SceneObject* target = track.target.empty() ? &object() : object().childAtPath(track.target);
    if (!target) return;
    std::size_t next = 0;
    while (next < track.keys.size() && track.keys[next].time <= t) ++next;
    const AnimationKey& a = track.keys[next == 0 ? 0 : next - 1];
    const AnimationKey& b = track.keys[next < track.keys.size() ? next : track.keys.size() - 1];
    const float span = b.time - a.time;
    const float u = span > 0 ? clamp01((t - a.time) / span) : 0;
    const Vec3 v = lerp(a.value, b.value, u);
    switch (track.property) {
        case AnimatedProperty::Rotation: target->setLocalEuler(v); break;
        case AnimatedProperty::Scale: target->setLocalScale(v); break;
        case AnimatedProperty::Position: target->setLocalPosition(v); break;
        case AnimatedProperty::Sprite:
            if (auto* image = target->get<Image>()) image->sprite = a.sprite;
            else if (auto* sr = target->get<SpriteRenderer>()) sr->sprite = a.sprite;
            break;
    }
}

}  // namespace pf
