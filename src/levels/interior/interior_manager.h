// The interior cleaning level: put the three loose items back where they belong, spray
// the four dirty spots on the walls with water, wash them with the sponge, brush the
// three cobwebs away, wipe the two puddles off the floor and dry the wet floor with the
// towel. The items are open from the start; each later task is opened by an icon of the
// tool grid, and its tool's controller does the work, raises the task's counter and
// opens the next icon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/level_manager.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

class InteriorManager : public LevelManager {
public:
    // Task counters, shared by every instance and kept across scene loads; the level
    // start (and every new run) sets them to 0.
    static std::int32_t itemPlacingCounter;    // items put in place, done at 3
    static std::int32_t waterSprayCounter;     // dirty spots made wet, done at 4
    static std::int32_t spongeBubblesCounter;  // wet layers washed off, done at 4
    static std::int32_t webCleanerCounter;     // cobwebs brushed away, done at 3
    static std::int32_t waterCleanerCounter;   // puddles wiped, done at 2

    static constexpr std::int32_t kItems = 3;
    // Rest scale of the world targets (spots, cobwebs, puddles, wet floor) and their
    // pulse while a tool that works on them is held.
    static constexpr float kTargetRest = 100;
    static constexpr float kTargetPulse = 110;
    // A tool pulses at this factor to be picked up when it comes in; the cobweb brush,
    // which rests at twice its size, pulses towards 1.8.
    static constexpr float kToolPickUpPulse = 0.9f;
    static constexpr float kBrushRest = 2;
    static constexpr float kBrushPickUpPulse = 1.8f;

    // Scene references.
    pf::SceneObject* grid = nullptr;  // page 0: spray, sponge, brush; page 1: wiper, towel
    pf::SceneObject* placeAbleItemsParent = nullptr;
    pf::SceneObject* waterSpray = nullptr;  // child 0 gun body, 1 spray, 2 nozzle
    pf::SceneObject* dirtParent = nullptr;  // dirty spots; child 0 of each is its wet layer
    pf::SceneObject* sponge = nullptr;
    pf::SceneObject* webCleanerTool = nullptr;
    pf::SceneObject* websParent = nullptr;
    pf::SceneObject* waterCleaner = nullptr;
    pf::SceneObject* floorWaterParent = nullptr;
    pf::SceneObject* towelTool = nullptr;
    pf::SceneObject* towelTarget = nullptr;
    pf::ParticleSystem* waterPs = nullptr;
    pf::ParticleSystem* finalPs = nullptr;
    pf::SceneObject* nextButton = nullptr;

    InteriorManager();

    // Icon handlers, bound to the five icons of the grid.
    void showWaterSprayTool();
    void showSpongeTool();
    void showWebCLeanerTool();
    void showWaterCLeanerTool();
    void showTowelTool();

    // The spray's icon (after the items) and the sponge's (after the spraying) open.
    void EnableWaterSpray();
    void EnableSponge();

    // For the tools, when a task is done: the grid comes back with the icon at `path`
    // pulsing and taking taps.
    void revealIcon(std::string_view path);
    // The floor is dry: celebration, unlock key and next button.
    void completeLevel();

    static void resetCounters();

protected:
    void onLevelStart() override;
    std::vector<DragRow> dragTable() override;
    // The items are told apart by their first child, "PlaceAbleItem"; the tools by name.
    std::string dragName(pf::SceneObject& dragged) const override;

private:
    void revealTool(pf::SceneObject* tool, float pickUpPulse = kToolPickUpPulse);
};

}  // namespace ft
