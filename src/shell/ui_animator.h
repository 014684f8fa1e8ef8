// UIAnimator plays configured moves, turns and scales on the element it sits on:
// entries marked OnStartPlay every time the element is activated, the others when code
// asks for them by index. ScaleObjAnimation makes its element pulse from its first frame.
#pragma once

#include <vector>

#include "platform/content/field_codec.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/time/easing.h"

namespace ft {

enum class TweenType { position = 0, rotation = 1, scale = 2 };

struct TweenProperties {
    TweenType tweenType = TweenType::position;
    pf::Vec3 initialVector;  // world position, local Euler angles or local scale
    pf::Vec3 finalVector;    // anchored position, Euler angles or local scale
    float waitInStart = 0;
    float time = 1.0f;
    pf::Ease animationType = pf::Ease::InOutBack;
    bool OnStartPlay = false;
    bool SuddenMove = false;

    static void describe(pf::RecordDecl<TweenProperties>& d);
};

class UIAnimator : public pf::Component {
public:
    std::vector<TweenProperties> tweenProperties;

    void onEnable() override;
    // Starts entry `index` now; it still waits its waitInStart (at least one frame).
    void PlayTween(int index);
    // From PlayTween until the entry's last step: the element is still on its way.
    bool moving() const;

    static void describe(pf::Registry& registry);

private:
    pf::Routine play(TweenProperties entry);
    double waitsUntil_ = -1;  // game time by which the latest entry has run its length
};

// Whether `element` or one of its parents is still being moved by its UIAnimator: a
// tool or a plate sliding in or out. A finger that grabs it there would stop it half way.
bool onItsWay(const pf::SceneObject& element);

class ScaleObjAnimation : public pf::Component {
public:
    void start() override;
    static void describe(pf::Registry& registry);
};

}  // namespace ft

template <>
struct pf::EnumNames<ft::TweenType> {
    static constexpr std::array<std::pair<const char*, ft::TweenType>, 3> values{
        {{"position", ft::TweenType::position}, {"rotation", ft::TweenType::rotation}, {"scale", ft::TweenType::scale}}};
};
