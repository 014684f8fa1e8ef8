// The stove carried onto its slot in the kitchen (a cooking kit tool). The slot's sprite
// shows the same picture as the stove's image (the sprite match); the slot's child 0 is
// the stove that appears there. A level's member names its sound and what opens next:
//
//     class StovePlacer : public StoveSlotPlacer {
//         const pf::AudioClip* SoundManager::*placedSound() const override { return &SoundManager::CongratsSound; }
//         void stovePlaced() override { manager<BurgerMakingManager>().EnableOil(); }
//     };
#pragma once

#include "framework/tool_controller.h"
#include "shell/sound_manager.h"

namespace ft {

class StoveSlotPlacer : public PlacerController {
protected:
    bool matchesByPicture() const override { return true; }
    // Burst at the slot, the stove shown on it, the slot opaque and done with, the sound,
    // stovePlaced, the preview gone, the carried stove hidden and the drag over.
    void onPlaced(pf::SceneObject& stove, const pf::RaycastHit& slot) override;

    virtual const pf::AudioClip* SoundManager::*placedSound() const = 0;
    // Opens the level's next task.
    virtual void stovePlaced() = 0;
};

}  // namespace ft
