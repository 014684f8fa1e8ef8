#include "levels/interior/interior_manager.h"

#include "framework/level_configs.h"
#include "framework/tool_effects.h"
#include "framework/tool_grid.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "shell/ui_switches.h"

namespace ft {

std::int32_t InteriorManager::itemPlacingCounter = 0;
std::int32_t InteriorManager::waterSprayCounter = 0;
std::int32_t InteriorManager::spongeBubblesCounter = 0;
std::int32_t InteriorManager::webCleanerCounter = 0;
std::int32_t InteriorManager::waterCleanerCounter = 0;

namespace {
// The loose items and the next button pulse at this factor to be picked up or tapped.
constexpr float kHintPulse = 1.1f;
// Finishing this level unlocks the decoration level.
constexpr int kUnlocksLevel = 2;
}  // namespace

InteriorManager::InteriorManager() : LevelManager(kInteriorFrame) {}

void InteriorManager::resetCounters() {
    itemPlacingCounter = waterSprayCounter = spongeBubblesCounter = webCleanerCounter = waterCleanerCounter = 0;
}

void InteriorManager::onLevelStart() {
    resetCounters();
    if (placeAbleItemsParent)
        for (const auto& item : placeAbleItemsParent->children()) pf::pulse(*item, kHintPulse);
    if (nextButton) pf::pulse(*nextButton, kHintPulse);
}

// Gives all loose items one shared name, so a single "PlaceAbleItem" row of the drag table serves
// them. An object without children, or with a different first child, goes by its own name, such as
// "sponge".
std::string InteriorManager::dragName(pf::SceneObject& dragged) const {
    const pf::SceneObject* first = dragged.child(0);
    if (first && first->name() == "PlaceAbleItem") return first->name();
    return dragged.name();
}

void InteriorManager::revealTool(pf::SceneObject* tool, float pickUpPulse) {
    playClick();
    useUpTappedIcon(engine());
    setShown(grid, false);
    // The icon is already used up and the grid hidden by now, even when the tool's reference is
    // null.
    if (!tool) return;
    bringToolIn(*this, *tool);
    pf::pulse(*tool, pickUpPulse);
}

void InteriorManager::showWaterSprayTool() { revealTool(waterSpray); }
void InteriorManager::showSpongeTool() { revealTool(sponge); }
// The brush rests at scale 2, so it needs its own pulse of 1.8 in place of the default 0.95.
void InteriorManager::showWebCLeanerTool() { revealTool(webCleanerTool, kBrushPickUpPulse); }
void InteriorManager::showWaterCLeanerTool() { revealTool(waterCleaner); }
void InteriorManager::showTowelTool() { revealTool(towelTool); }

void InteriorManager::EnableWaterSpray() { enableGridIcon(grid, "0/0/0"); }
void InteriorManager::EnableSponge() { enableGridIcon(grid, "0/1/0"); }

void InteriorManager::revealIcon(std::string_view path) { revealGridIcon(grid, path); }

void InteriorManager::completeLevel() {
    setShown(grid, false);
    showEffect(finalPs, true);
    playEffect(&SoundManager::goodJobSound);
    // Writes a fixed 1, so finishing the level again leaves the same value.
    engine().settings().setInt(keys::levelUnlock(kUnlocksLevel), 1);
    engine().markLevelFinished();
    if (nextButton) playTween(*nextButton, 0);
}

}  // namespace ft
