// UI components: canvases with a draw order, images, buttons with bound operations
// and text labels. UI objects live in the same world as sprites; their rect comes from
// the object's UiRect.
#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/content/field_codec.h"
#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace pf {

// Everything below a canvas (down to the next canvas) is drawn together, canvases by
// draw order (lower first). A screen canvas spans the camera's view.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool screen = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<const char*, FillMethod>, 4> values{
        {{"none", FillMethod::None}, {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial}}};
};

class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;         // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top, clockwise
    bool raycastTarget = true;  // false: presses go through to what lies below
};

class Text : public Component {
public:
    // Shown as it is; content that names a "key" instead gets the key's text in the
    // parent's language when the scene loads.
    std::string text;
    std::string key;
    float fontSize = 0.5f;      // world units (cap height is about 0.7 of it)
    Color color{0.15f, 0.1f, 0.2f, 1};
    enum class Align { Left, Center, Right } align = Align::Center;
    bool bold = true;
};
template <>
struct EnumNames<Text::Align> {
    static constexpr std::array<std::pair<const char*, Text::Align>, 3> values{
        {{"left", Text::Align::Left}, {"center", Text::Align::Center}, {"right", Text::Align::Right}}};
};

// One operation to call when a button is clicked: { "target": path, "call": name, "arg": text or number }.
struct Binding {
    Component* component = nullptr;
    const OperationInfo* operation = nullptr;
    OpArg arg;
};

class Button : public Component {
public:
    bool interactable = true;
    std::vector<Binding> onClick;

    void click();
    bool pressed() const { return pressed_; }

private:
    friend class UISystem;
    bool pressed_ = false;
};

template <>
struct FieldCodec<Binding> {
    static void read(const nlohmann::json& j, Binding& out, LoadContext& ctx);
};

// The press / selection / click rules of the UI:
// a press selects the topmost interactable button under the pointer, or nothing (a
// press on a non-interactable button, on a plain image or on nothing); images that
// do not receive presses let them through; a press released over the same button
// clicks it. The selection stays until the next press.
class UISystem {
public:
    explicit UISystem(Engine& engine) : engine_(engine) {}

    // A press where the pointer went down, a release where it ended.
    void handlePointer(const InputState& input);
    SceneObject* selected() const;
    void clearSelection() { selected_ = nullptr; }
    void forget(const SceneObject& object);
    // The topmost image under a screen point that receives presses.
    Image* pressTargetAt(Vec2 screenPoint) const;
    // The button a press there is for (a small button takes presses around its picture,
    // see touch_area.h), or null; it may be one that is not interactable.
    Button* buttonAt(Vec2 screenPoint) const;

private:
    Engine& engine_;
    Button* selected_ = nullptr;
    Button* pressedButton_ = nullptr;
};

}  // namespace pf
