// The truck decoration level: nine body parts are fitted onto the bare truck in three
// sets of three, then the child tries awnings on the truck as often as it likes and
// confirms one with a done button, then does the same with a sticker. The parts and
// options are dragged from the tray; their placers (decoration_placers.h) fit them and
// report back through the counters below.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/level_manager.h"

namespace pf {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace pf

namespace ft {

class AssemblingManager : public LevelManager {
public:
    // Task counters, shared by every instance and kept across scene loads; the level
    // start (and every new run) sets them to 0.
    static std::int32_t truckItemsPlacingCounter;  // body parts fitted; 3, 6 and 9 switch the sets
    static std::int32_t shedPlacedCounter;         // awning placements, re-placements included
    static std::int32_t tattoPlacedCounter;        // sticker placements

    static constexpr std::int32_t kPartsPerSet = 3;
    static constexpr std::int32_t kBodyParts = 9;
    // What the child should touch next pulses at this factor.
    static constexpr float kHintPulse = 1.1f;

    // An option of the current choice (awning or sticker) has been placed; until then
    // the first option of the choice keeps pulsing.
    bool oneshedPlaced = false;

    // Scene references.
    pf::SceneObject* firstSet = nullptr;   // each child a slot whose child 0 is a body part
    pf::SceneObject* secondSet = nullptr;
    pf::SceneObject* thirdSet = nullptr;
    pf::SceneObject* fourthSet = nullptr;  // the awning options, slots like the sets
    pf::SceneObject* fifthSet = nullptr;   // the sticker options; its parent goes at the end
    pf::SceneObject* stickerSpot = nullptr;  // marks the sticker's place on the truck once the stickers come
    pf::SceneObject* truckShadow = nullptr;
    pf::SceneObject* truckLights = nullptr;  // their animation blinks once the truck is whole
    pf::SceneObject* doneShedChangingButton = nullptr;
    pf::SceneObject* doneTattooChangingButton = nullptr;
    pf::SceneObject* grid = nullptr;  // the tray: panels of slots
    pf::SceneObject* nextButton = nullptr;
    pf::ParticleSystem* finalPs = nullptr;

    AssemblingManager();

    // The awning is chosen: the sticker options come.
    void shedChangingDone();
    // The sticker is chosen: the level is finished.
    void tattooChangingDone();

    // For the placers and the drag table.
    // The set of body parts on show (first, second or third), or null once all are fitted.
    pf::SceneObject* setOnShow() const;
    // Pulses the parts of the set on show that can still be picked up.
    void pulseFittableParts();
    void stopPartPulses();
    // A body part has been fitted: at 3, 6 and 9 the next set (or the awnings) comes.
    void bodyPartFitted();
    // The first option of a choice set (child path 0/0).
    static pf::SceneObject* firstOption(pf::SceneObject* choiceSet);

    static void resetCounters();

protected:
    void onLevelStart() override;
    std::vector<DragRow> dragTable() override;
};

namespace decoration {

// A hint pulse that is not piled on one already running.
void hintPulse(pf::SceneObject* object);

// The destination of a dragged part or option: `preview` is the renderer its placer
// previews it with (in the scene, the place's own picture), shown half see-through and
// pulsing while the object is held, hidden and still again when it is let go.
void showPreview(pf::SpriteRenderer* preview);
void hidePreview(pf::SpriteRenderer* preview);

}  // namespace decoration

}  // namespace ft
