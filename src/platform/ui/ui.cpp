#include "platform/ui/ui.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_list.h"
#include "platform/time/tween.h"
#include "platform/ui/touch_area.h"

namespace pf {

void Button::click() {
    // Copied: an operation may destroy objects, which drops bindings from this list.
    const std::vector<Binding> bindings = onClick;
    for (const Binding& b : bindings)
        if (b.component && b.operation && !b.component->object().destroyed()) b.operation->call(*b.component, b.arg);
}

void FieldCodec<Binding>::read(const nlohmann::json& j, Binding& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("call") || !j["target"].is_string() || !j["call"].is_string())
        return ctx.fail("expected { \"target\": object path, \"call\": operation name, \"arg\": optional }, got " + j.dump());
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "call" && key != "arg") {
            PathScope scope(ctx, key);
            return ctx.fail("unknown field");
        }
    ArgKind given = ArgKind::None;
    if (j.contains("arg")) {
        const auto& a = j["arg"];
        if (a.is_string()) {
            out.arg = ctx.substitute(a.get<std::string>());
            given = ArgKind::Text;
        } else if (float number = 0; codec::toFloat(a, number)) {
            out.arg = number;
            given = ArgKind::Number;
        } else {
            PathScope scope(ctx, "arg");
            return ctx.fail("expected a text or a number of at most 3.4e38, got " + a.dump());
        }
    }
    const std::string target = ctx.substitute(j["target"].get<std::string>());
    const std::string call = j["call"].get<std::string>();
    SceneObject* base = ctx.referenceBase();
    ctx.defer([&out, target, call, base, given](const LoadContext& c) -> std::string {
        SceneObject* o = c.findObject(target, base);
        if (!o) return "no object at path \"" + target + "\"";
        for (const auto& comp : o->components()) {
            const ComponentInfo* info = c.registry().infoOf(*comp);
            const OperationInfo* op = info ? info->findOperation(call) : nullptr;
            if (!op) continue;
            if (op->arg != given) {
                const char* wanted = op->arg == ArgKind::Text ? "a text" : op->arg == ArgKind::Number ? "a number" : "no";
                return "operation \"" + call + "\" of " + info->name + " takes " + wanted + " argument";
            }
            out.component = comp.get();
            out.operation = op;
            return {};
        }
        return "no component on \"" + target + "\" has an operation \"" + call + "\"";
    });
}

namespace {
bool contains(const SceneObject& o, Vec3 worldPoint) {
    const Affine m = o.worldMatrix();
    if (!m.invertible()) return false;
    const Vec3 local = m.inverse().apply(worldPoint);
    const Vec2 size = o.rectSize();
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}
}  // namespace

Image* UISystem::pressTargetAt(Vec2 screenPoint) const {
    const Camera* camera = engine_.mainCamera();
    if (!camera) return nullptr;
    const Vec3 world = camera->screenToWorld(screenPoint);
    const auto images = uiImagesInDrawOrder(engine_);
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        Image* image = (*it)->get<Image>();
        if (image->enabled() && image->raycastTarget && contains(**it, world)) return image;
    }
    return nullptr;
}

namespace {
// What the level points at now: the element pulses, or the group it belongs to does.
bool isCue(Engine& engine, const SceneObject& element) {
    for (const SceneObject* o = &element; o; o = o->parent())
        if (engine.tweens().isPulsing(*o)) return true;
    return false;
}
}  // namespace

// The button a press at `screenPoint` is for. Walking down from the topmost image: the
// first picture under the finger ends the walk (a panel shields what lies below it);
// the touch areas of pressable buttons drawn above it are candidates too. A button whose
// picture the finger is on keeps the press; where only grown areas meet, the current
// cue wins, then the nearest picture.
Button* UISystem::buttonAt(Vec2 screenPoint) const {
    struct Candidate {
        Button* button = nullptr;
        bool cue = false, onPicture = false;
        float pixelsAway = 0;
        bool beats(const Candidate& other) const {
            if (onPicture != other.onPicture) return onPicture;
            if (cue != other.cue) return cue;
            return pixelsAway < other.pixelsAway;
        }
    };
    Candidate best;
    const auto images = uiImagesInDrawOrder(engine_);
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        const Image* image = (*it)->get<Image>();
        if (!image->enabled() || !image->raycastTarget) continue;
        const TouchProbe probe = probeTouch(engine_, **it, screenPoint);
        Button* button = image->object().getInParents<Button>();
        const bool usable = button && button->enabled();
        const bool pressable = usable && button->interactable;
        if (pressable && probe.inTouchArea) {
            const Candidate here{button, isCue(engine_, button->object()), probe.onPicture, probe.pixelsAway};
            if (!best.button || here.beats(best)) best = here;
        }
        if (probe.onPicture) {
            // A greyed button or a plain picture under the finger takes the press from
            // what lies below; only a touch area drawn above it can take it instead.
            if (!best.button && usable) return button;
            break;
        }
    }
    return best.button;
}

void UISystem::handlePointer(const InputState& input) {
    if (input.pointerWentDown) {
        if (pressedButton_) pressedButton_->pressed_ = false;
        Button* b = buttonAt(input.pointerDownPosition);
        selected_ = b && b->interactable ? b : nullptr;
        pressedButton_ = selected_;
        if (pressedButton_) pressedButton_->pressed_ = true;
    }
    if (input.pointerWentUp && pressedButton_) {
        Button* pressed = pressedButton_;
        pressedButton_ = nullptr;
        pressed->pressed_ = false;
        if (buttonAt(input.pointerPosition) == pressed && pressed->interactable && pressed->isActiveAndEnabled()) pressed->click();
    }
}

SceneObject* UISystem::selected() const { return selected_ ? &selected_->object() : nullptr; }

void UISystem::forget(const SceneObject& object) {
    if (selected_ && &selected_->object() == &object) selected_ = nullptr;
    if (pressedButton_ && &pressedButton_->object() == &object) pressedButton_ = nullptr;
}

}  // namespace pf
