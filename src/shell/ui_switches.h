// Small switches every controller uses on scene objects that content may leave unset.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace ft {

// Shows or hides an object, when there is one.
inline void setShown(pf::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

// Makes the button of an object (non-)interactable, when it has one.
inline void setInteractable(pf::SceneObject* object, bool interactable) {
    if (!object) return;
    if (auto* button = object->get<pf::Button>()) button->interactable = interactable;
}

}  // namespace ft
