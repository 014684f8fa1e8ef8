// A keyframed animation on an object: switched on, it plays its clip from the start
// (looping or once); switched off, it stops where it is. Tracks animate the local
// rotation (z, degrees), the local scale, the local position or the picture.
#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/content/field_codec.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pf {

struct AnimationKey {
    float time = 0;
    Vec3 value;
    const Sprite* sprite = nullptr;
    static void describe(RecordDecl<AnimationKey>& d) {
        d.field("time", &AnimationKey::time).field("value", &AnimationKey::value).field("sprite", &AnimationKey::sprite);
    }
};

enum class AnimatedProperty { Rotation, Scale, Position, Sprite };
template <>
struct EnumNames<AnimatedProperty> {
    static constexpr std::array<std::pair<const char*, AnimatedProperty>, 4> values{
        {{"rotation", AnimatedProperty::Rotation}, {"scale", AnimatedProperty::Scale},
         {"position", AnimatedProperty::Position}, {"sprite", AnimatedProperty::Sprite}}};
};

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Rotation;
    std::string target;  // child path from the animated object ("" = the object itself)
    std::vector<AnimationKey> keys;
    static void describe(RecordDecl<AnimationTrack>& d) {
        d.field("property", &AnimationTrack::property).field("target", &AnimationTrack::target).field("keys", &AnimationTrack::keys);
    }
};

class AnimationPlayer : public Component {
public:
    float length = 1;
    bool loop = true;
    std::vector<AnimationTrack> tracks;

    void onEnable() override { time_ = 0; }
    void advance(float dt);
    float time() const { return time_; }

private:
    void apply(const AnimationTrack& track, float t);
    float time_ = 0;
};

}  // namespace pf
