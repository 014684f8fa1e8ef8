// The hint hand: when a child has touched nothing for a while although a task waits, a
// friendly hand appears over the next thing to touch and shows the gesture slowly,
// twice, then fades; after the next quiet spell it comes back. It shows a drag from the
// tool or piece to where its drag row leads, a drag and a rub back and forth for a rub
// tool, a roll to the far end of its track and back for a tool that goes its own way
// (own_way.h), and a tap for a button. The first touch hides it in the same frame.
//
// It finds the next thing the way the autoplay does (platform/autoplay/next_touch.h),
// so every level has it without code of its own. It takes no press (its image lets
// presses through), plays no sound, and stays away while the exit question, the
// settings, the loading panel, an advertisement or another grown-up layer is up, while
// something is carried, and while nothing that takes a press pulses (a pour, a bake).
//
// The level frame template holds it ("Frame/HintHand"): a UI image of the hand that
// draws above the level, with this component; it finds the level manager by its tag.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace pf {
class Image;
class Registry;
class SceneObject;
}  // namespace pf

namespace ft {

class LevelManager;

class HintHand : public pf::Component {
public:
    enum class Gesture { Tap, Drag, Rub, Roll };

    static constexpr float kQuietSeconds = 5;  // no touch for this long while a task waits
    static constexpr int kRepeats = 2;

    void start() override;
    void update() override;

    // What it shows now; meaningful while shown().
    bool shown() const { return showing_; }
    Gesture gesture() const { return gesture_; }
    pf::SceneObject* pointsAt() const { return object_; }
    pf::SceneObject* leadsTo() const { return target_; }
    // Where its path starts and ends on the screen, and where its fingertip is now.
    pf::Vec2 pathStart() const;
    pf::Vec2 pathEnd() const;
    pf::Vec2 fingertip() const { return tip_; }
    // How long one showing lasts, both gestures and the fade.
    float showingSeconds() const;

    static void describe(pf::Registry& registry);

private:
    bool taskWaits() const;
    bool begin();
    void forgetVanished();
    void hide();
    void place(pf::Vec2 tip, float alpha, float press);
    void animate();

    LevelManager* manager_ = nullptr;
    pf::Image* image_ = nullptr;
    pf::Vec3 restScale_{1, 1, 1};
    bool showing_ = false;
    float quiet_ = 0;  // seconds without a touch while a task waits
    float clock_ = 0;  // seconds into the showing
    Gesture gesture_ = Gesture::Tap;
    pf::SceneObject* object_ = nullptr;
    pf::SceneObject* target_ = nullptr;
    pf::Vec2 tip_{0, 0};
};

}  // namespace ft
