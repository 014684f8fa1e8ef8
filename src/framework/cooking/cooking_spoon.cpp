// The cooking kit: see cooking_spoon.h for how a cooking level uses this part.
#include "framework/cooking/cooking_spoon.h"

#include "framework/tool_effects.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"

namespace ft {

void setPicture(pf::SceneObject* object, const pf::Sprite* sprite) {
    // A missing sprite leaves the current picture in place, so a level may leave a look out of
    // Looks.
    if (!object || !sprite) return;
    if (auto* image = object->get<pf::Image>()) image->sprite = sprite;
}

void CookingSpoon::contactStarted(pf::SceneObject& food) {
    setPicture(&object(), looks().working);
    setAnimation(object(), true);
    // The pulse can be caught part way, say at 0.97 with the default factor 0.95, so the marker is
    // put back to full size.
    if (pf::SceneObject* pan = marker()) pf::stopPulse(*pan, 1);
    stirStarted(food);
}

void CookingSpoon::showProgress(pf::SceneObject& food, float ratio) { stirring(food, ratio); }

void CookingSpoon::targetFinished(pf::SceneObject& food) {
    // The food is retired before cooked runs, so the level's reaction finds it already finished.
    retireTarget(food, false);
    setAnimation(object(), false);
    cooked(food);
    leaveTask();
}

void CookingSpoon::contactLost() {
    if (pf::SceneObject* pan = marker()) pf::pulse(*pan, markerPulse());
    setPicture(&object(), looks().oily);
    setAnimation(object(), false);
    stirStopped();
}

void CookingSpoon::putDown(pf::SceneObject& spoon, bool touchedFood) {
    // The caller says whether food was touched, as this class keeps no record of it.
    setPicture(&spoon, touchedFood ? looks().oily : looks().plain);
    setAnimation(spoon, false);
}

}  // namespace ft
