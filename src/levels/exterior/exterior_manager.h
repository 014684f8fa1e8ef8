// The exterior cleaning level: throw the garbage into the bin, scrub the floor dirt,
// wipe the puddles, soap the dirty spots on the truck, sponge the soap off and dry the
// truck with the towel. Each task is opened by an icon of the tool grid; its tool's
// controller does the work, raises the task's counter and opens the next icon.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/level_manager.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

class ExteriorManager : public LevelManager {
public:
    // Task counters, shared by every instance and kept across scene loads; the level
    // start (and every new run) sets them to 0.
    static std::int32_t garbageCounter;        // pieces thrown in the bin, done at 3
    static std::int32_t floorDirtCounter;      // floor dirt patches scrubbed, done at 3
    static std::int32_t floorWaterCounter;     // puddles wiped, done at 2
    static std::int32_t truckBodyDirtCounter;  // body spots soaped, done at 5
    static std::int32_t spongeBubblesCounter;  // soap layers sponged off, done at 5

    static constexpr std::int32_t kGarbagePieces = 3;
    // Rest scale of the world targets (floor patches, puddles, body spots, truck body);
    // the truck body's pulse is just above it.
    static constexpr float kTargetRest = 100;
    static constexpr float kTruckBodyPulse = 101;
    // A tool pulses at this factor to be picked up: when it comes in and when it is let go.
    static constexpr float kToolPickUpPulse = 0.9f;

    // Scene references.
    pf::SceneObject* grid = nullptr;  // pages 0 and 1, each three slots whose child 0 is an icon
    pf::SceneObject* dustbin = nullptr;
    pf::SceneObject* garbageParent = nullptr;
    pf::SceneObject* floorCleaner = nullptr;
    pf::SceneObject* waterCleaner = nullptr;
    pf::SceneObject* soapGunCleaner = nullptr;
    pf::SceneObject* spongeCleaner = nullptr;
    pf::SceneObject* towelCleaner = nullptr;
    pf::SceneObject* floorDirtParent = nullptr;
    pf::SceneObject* floorWaterParent = nullptr;
    pf::SceneObject* truckBodyDirtParent = nullptr;  // body spots; child 0 of each is its soap layer
    pf::SceneObject* truckBody = nullptr;
    pf::SceneObject* truck = nullptr;
    pf::ParticleSystem* dustPS = nullptr;
    pf::ParticleSystem* waterPs = nullptr;
    pf::ParticleSystem* finalPs = nullptr;
    pf::SceneObject* nextButton = nullptr;

    ExteriorManager();

    // Icon handlers, bound to the six icons of the grid.
    void showDustbin();
    void showFloorCleanerTool();
    void showWaterCleanerTool();
    void showSoopGunTool();
    void showSpongeTool();
    void showTowelTool();

    // The third piece of garbage has landed in the bin. Pieces caught in quick succession
    // land after it and call again: the task closes once, so a later landing cannot bring
    // the grid back over the tool the child has taken out meanwhile.
    void garbageCollectionCompleted();

    // For the tools, when a task is done: the grid comes back with the icon at `path`
    // (e.g. "0/2/0") pulsing and taking presses.
    void revealIcon(std::string_view path);
    // The second page of the grid replaces the first.
    void turnGridPage();
    // The truck is dry: celebration, unlock key and next button.
    void completeLevel();

    static void resetCounters();

protected:
    void onLevelStart() override;
    std::vector<DragRow> dragTable() override;

private:
    // The tapped icon is used up: no longer interactable, not pulsing.
    void useUpTappedIcon();
    void revealTool(pf::SceneObject* tool);

    bool garbageTaskClosed_ = false;
};

}  // namespace ft
