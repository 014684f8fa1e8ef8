#include "levels/exterior/exterior_manager.h"

#include "framework/level_configs.h"
#include "framework/tool_effects.h"
#include "framework/tool_grid.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/stored_keys.h"
#include "shell/ui_animator.h"

namespace ft {

std::int32_t ExteriorManager::garbageCounter = 0;
std::int32_t ExteriorManager::floorDirtCounter = 0;
std::int32_t ExteriorManager::floorWaterCounter = 0;
std::int32_t ExteriorManager::truckBodyDirtCounter = 0;
std::int32_t ExteriorManager::spongeBubblesCounter = 0;

namespace {
// The icons and the next button pulse at this factor to be tapped.
constexpr float kHintPulse = 1.1f;
}  // namespace

ExteriorManager::ExteriorManager() : LevelManager(kExteriorFrame) {}

void ExteriorManager::resetCounters() {
    garbageCounter = floorDirtCounter = floorWaterCounter = truckBodyDirtCounter = spongeBubblesCounter = 0;
}

void ExteriorManager::onLevelStart() {
    // Without this a replay would begin with garbageCounter at 3; the first catch would make it 4,
    // and the landing's test for exactly 3 would fail.
    resetCounters();
    if (nextButton) pf::pulse(*nextButton, kHintPulse);
}

void ExteriorManager::useUpTappedIcon() {
    playEffect(&SoundManager::CongratsSound);
    // The ft:: is needed: inside the class the bare name finds this member, which takes no
    // argument.
    ft::useUpTappedIcon(engine());
}

void ExteriorManager::revealTool(pf::SceneObject* tool) {
    useUpTappedIcon();
    if (grid) grid->setActive(false);
    // With a null tool the icon is still used up and the grid still hidden; only the tool's
    // entrance is skipped.
    if (!tool) return;
    bringToolIn(*this, *tool);
    pf::pulse(*tool, kToolPickUpPulse);
}

void ExteriorManager::showDustbin() {
    useUpTappedIcon();
    if (dustbin) dustbin->setActive(true);
    if (grid) grid->setActive(false);
    if (!garbageParent) return;
    for (std::int32_t i = 0; i < kGarbagePieces; ++i) {
        pf::SceneObject* piece = garbageParent->child(static_cast<std::size_t>(i));
        if (!piece) continue;
        if (auto* pulse = piece->get<ScaleObjAnimation>()) pulse->setEnabled(true);
        if (auto* button = piece->get<pf::Button>()) button->interactable = true;
    }
}

void ExteriorManager::showFloorCleanerTool() {
    // The first tool's icon also fades, the only one that does.
    if (pf::SceneObject* icon = engine().ui().selected())
        if (auto* image = icon->get<pf::Image>()) image->color = pf::Color::white(0.5f);
    revealTool(floorCleaner);
}

void ExteriorManager::showWaterCleanerTool() { revealTool(waterCleaner); }
void ExteriorManager::showSoopGunTool() { revealTool(soapGunCleaner); }
void ExteriorManager::showSpongeTool() { revealTool(spongeCleaner); }
void ExteriorManager::showTowelTool() {
    revealTool(towelCleaner);
    if (truckWetSheen) truckWetSheen->setActive(true);  // washed, the truck is wet all over
}

void ExteriorManager::pulseWetSheen(bool on) {
    if (!truckWetSheen) return;
    if (on) pf::pulse(*truckWetSheen, kWetSheenPulse);
    else pf::stopPulse(*truckWetSheen);
}

void ExteriorManager::garbageCollectionCompleted() {
    if (garbageTaskClosed_) return;
    garbageTaskClosed_ = true;
    if (dustbin) dustbin->setActive(false);
    // Page 0, slot 1, child 0: the second icon of the first page.
    revealIcon("0/1/0");
}

void ExteriorManager::revealIcon(std::string_view path) { revealGridIcon(grid, path); }

void ExteriorManager::turnGridPage() { ft::turnGridPage(grid); }

void ExteriorManager::completeLevel() {
    if (grid) grid->setActive(false);
    if (truck)
        if (auto* sprite = truck->get<pf::SpriteRenderer>()) sprite->shine = true;
    playEffect(&SoundManager::goodJobSound);
    showEffect(finalPs, true);
    // The unlock and the finished mark depend on no scene reference, so a null grid, truck or
    // nextButton does not hold them back.
    engine().settings().setInt(keys::levelUnlock(1), 1);
    engine().markLevelFinished();
    if (nextButton) playTween(*nextButton, 0);
}

}  // namespace ft
