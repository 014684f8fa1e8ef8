// How an icon of a level's tool grid shows where the child is: live (full colour; its
// level makes it pulse), not yet (greyed: it takes no presses yet) or done (dimmed, with
// a tick). It reads the state from the icon itself every frame, so the level only does
// what it does anyway: an icon becomes a pointer target when its task opens and stops
// being interactable when it has been used.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "shell/picture_tint.h"

namespace pf {
class Registry;
class SceneObject;
}  // namespace pf

namespace ft {

class ToolIconLook : public pf::Component {
public:
    enum class State { Live, NotYet, Done };

    pf::SceneObject* tick = nullptr;                // shown once done; may be empty
    pf::Color notYetTint{0.55f, 0.55f, 0.6f, 0.8f};  // multiplies the pictures while not yet open
    pf::Color doneTint{1, 1, 1, 0.5f};               // multiplies the pictures once used

    // Creation: remembers the pictures' own colours (also on a page still hidden).
    void awake() override;
    // Shown (its page comes up) and every frame: tint and tick follow the icon's state.
    void onEnable() override;
    void update() override;

    State state() const;

    static void describe(pf::Registry& registry);

private:
    void apply(State state);

    PictureTint pictures_;
    bool applied_ = false;
    State shown_ = State::Live;
};

}  // namespace ft
