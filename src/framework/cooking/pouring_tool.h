// A pouring tool of the cooking kit (the oil bottle, the water jug, the pasta's plate of
// raw pasta, which has no layer, stream or sound): carried over its
// target it snaps to the target's pose at once, even while the finger is still down,
// and pours: the layer it fills grows to full size, its stream shows and its pouring
// sound loops; a moment after the layer is full the operation finishPour names runs
// (the level's "DisableOil"), which calls endPour and opens the next task.
//
//     class OilController : public PouringTool {
//         Pour pour() const override {
//             auto& level = manager<BurgerMakingManager>();
//             return {level.oilPlaceIndicator->child(1), level.oilPlaceIndicator, level.oilPs,
//                     &SoundManager::oilPouringSound, 3.0f, "DisableOil", 3.1f};
//         }
//     public:
//         void DisableOil() { endPour(); ... }
//     };
#pragma once

#include "framework/tool_controller.h"
#include "shell/sound_manager.h"

namespace pf {
class ParticleSystem;
}

namespace ft {

class PouringTool : public PlacerController {
protected:
    struct Pour {
        pf::SceneObject* layer = nullptr;     // grows to unit scale while poured
        pf::SceneObject* marker = nullptr;    // pulsing while the tool is carried; stops at 1
        pf::ParticleSystem* stream = nullptr; // shown while pouring
        const pf::AudioClip* SoundManager::*sound = nullptr;  // on the looping effect channel
        float fillSeconds = 3.0f;
        const char* finishPour = nullptr;     // the member's operation, called after finishDelay
        float finishDelay = 3.1f;
    };
    virtual Pour pour() const = 0;

    // The pouring look: by default the tool's child 0 (standing) hidden and child 1
    // (pouring) shown, in the target's world position and turn.
    virtual void takePouringPose(pf::SceneObject& tool, const pf::SceneObject& target);

    // What else starts with the pour (the pasta's jug also sets the water boiling).
    virtual void pourStarted(pf::SceneObject& tool) { (void)tool; }

    void onPlaced(pf::SceneObject& tool, const pf::RaycastHit& target) override;

    // The pour is over: the stream hidden, the loop stopped, the tool leaves (entry 1).
    void endPour();
};

// Turns an object so that it stands at `degrees` in the world, whatever its parent's turn.
void setWorldTurn(pf::SceneObject& object, float degrees);

}  // namespace ft
