#include "platform/physics/collider_pointer.h"

#include <vector>

#include "platform/content/field_codec.h"
#include "platform/core/engine.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace pf {

namespace {
constexpr LayerMask kEveryLayer{0xffffffffu};
}  // namespace

void ColliderPointer::handlePointer(bool wentDown, bool held, bool wentUp, Vec2 pressPoint) {
    if (wentDown) {
        if (pressed_) deliver(Event::Release);  // a press without its release: it ends here
        const auto hit = engine_.physics().raycast(pressPoint, kEveryLayer);
        pressed_ = hit && !coveredByUi(*hit->object, pressPoint) ? hit->object : nullptr;
        if (pressed_) deliver(Event::Press);
    } else if (held && pressed_) {
        deliver(Event::Drag);
    }
    if (wentUp) release();
}

void ColliderPointer::release() {
    if (!pressed_) return;
    deliver(Event::Release);
    pressed_ = nullptr;
}

// A panel drawn over the object (the exit question, the settings' mask) takes the press,
// as it does from buttons below it, and so does a button whose touch area reaches over
// the object; the object's own picture does not.
bool ColliderPointer::coveredByUi(const SceneObject& object, Vec2 pressPoint) const {
    auto isOwn = [&](const SceneObject& ui) {
        for (const SceneObject* o = &ui; o; o = o->parent())
            if (o == &object) return true;
        return false;
    };
    if (const Button* button = engine_.ui().buttonAt(pressPoint); button && !isOwn(button->object())) return true;
    const Image* top = engine_.ui().pressTargetAt(pressPoint);
    return top && !isOwn(top->object());
}

void ColliderPointer::deliver(Event event) {
    // Copied: a handler may add components or destroy the object.
    std::vector<Component*> receivers;
    for (const auto& component : pressed_->components()) receivers.push_back(component.get());
    SceneObject* object = pressed_;
    for (Component* c : receivers) {
        if (object->destroyed() || pressed_ != object) return;
        if (!c->isActiveAndEnabled()) continue;
        switch (event) {
            case Event::Press: c->onColliderPress(); break;
            case Event::Drag: c->onColliderDrag(); break;
            case Event::Release: c->onColliderRelease(); break;
        }
    }
}

void ColliderPointer::forget(const SceneObject& object) {
    if (pressed_ == &object) pressed_ = nullptr;
}

}  // namespace pf
