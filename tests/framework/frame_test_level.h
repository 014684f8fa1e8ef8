// The components of the framework's test level (tests/fixtures/scenes/FrameTestLevel.json):
// a level manager that owns nothing but a three-row drag table, a placer that matches
// by picture or not (one class, two configurations in the scene) and a rub-like tool
// that wears its target away over several frames of contact at its tip.
#pragma once

#include <cstdint>

#include "framework/level_configs.h"
#include "framework/level_manager.h"
#include "framework/tool_controller.h"
#include "game/game_registry.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"

namespace ft::testing {

class FrameTestManager : public LevelManager {
public:
    // The row of the differences table the next loaded test level is built with.
    static inline LevelFrameConfig nextRow = kInteriorFrame;
    // Task counters, as a level keeps them: reset by the level start.
    static inline std::int32_t placedCounter = 0;
    static inline std::int32_t rubbedFrames = 0;
    // Seconds of game time seen by a routine of the level, in tenths.
    static inline std::int32_t ticks = 0;

    pf::SceneObject* stickerSpot = nullptr;
    pf::SceneObject* boxSpot = nullptr;
    float ownProgress = -1;  // the last value for the level's own progress bar

    FrameTestManager() : LevelManager(nextRow) {}

    static void resetCounters() { placedCounter = rubbedFrames = ticks = 0; }

protected:
    void onLevelStart() override {
        resetCounters();
        startRoutine(tick());
    }

    void onOwnProgress(float newValue) override { ownProgress = newValue; }

    std::vector<DragRow> dragTable() override {
        return {
            {"Sticker",
             [this](pf::SceneObject& sticker) {
                 switchTool(sticker, true);
                 pf::stopPulse(sticker);
                 if (stickerSpot) pf::pulse(*stickerSpot, 1.1f);
             },
             [this](pf::SceneObject& sticker) {
                 switchTool(sticker, false);
                 if (stickerSpot) pf::stopPulse(*stickerSpot);
                 pf::pulse(sticker, 1.2f);
             }},
            {"Box", [](pf::SceneObject& box) { switchTool(box, true); },
             [](pf::SceneObject& box) {
                 switchTool(box, false);
                 pf::pulse(box, 1.2f);
             }},
            {"Sponge", [](pf::SceneObject& sponge) { switchTool(sponge, true); },
             [](pf::SceneObject& sponge) {
                 switchTool(sponge, false);
                 pf::pulse(sponge, 0.95f);
             }},
        };
    }

private:
    static void switchTool(pf::SceneObject& tool, bool on) {
        if (auto* controller = tool.get<ToolController>()) controller->StartWorking = on;
    }

    pf::Routine tick() {
        for (;;) {
            co_await pf::wait(0.1f);
            ++ticks;
        }
    }
};

class FrameTestPlacer : public PlacerController {
public:
    bool byPicture = false;

protected:
    bool matchesByPicture() const override { return byPicture; }

    void onPlaced(pf::SceneObject& dragged, const pf::RaycastHit& target) override {
        Manager->playPlacementBurst(target.object->worldPosition());
        ++FrameTestManager::placedCounter;
        if (auto* sprite = target.object->get<pf::SpriteRenderer>()) sprite->color = pf::Color::white(1);
        returnHome(dragged);
    }
};

class FrameTestRubTool : public ToolController {
public:
    int requiredFrames = 10;

    void update() override {
        if (!working()) return;
        pf::SceneObject* tip = draggedChild(0);
        if (!tip || !castFrom(*tip)) return;
        ++FrameTestManager::rubbedFrames;
        if (FrameTestManager::rubbedFrames < requiredFrames) return;
        hit->object->setActive(false);
        StartWorking = false;
        Manager->endDrag();
    }
};

// Adds the test level's types to the game's registry, once per test program: the
// headless game runs of the tests all build their engines on that registry.
inline void registerFrameTestLevel() {
    static const bool registered = [] {
        pf::Registry& registry = gameRegistry();
        registry.addRunReset(&FrameTestManager::resetCounters);
        auto manager = registry.component<FrameTestManager>("FrameTestManager");
        LevelManager::describeFrame(manager);
        manager.field("stickerSpot", &FrameTestManager::stickerSpot).field("boxSpot", &FrameTestManager::boxSpot);
        auto placer = registry.component<FrameTestPlacer>("FrameTestPlacer");
        PlacerController::describePlacer(placer);
        placer.field("byPicture", &FrameTestPlacer::byPicture);
        auto rub = registry.component<FrameTestRubTool>("FrameTestRubTool");
        ToolController::describeTool(rub);
        rub.field("requiredFrames", &FrameTestRubTool::requiredFrames);
        return true;
    }();
    (void)registered;
}

}  // namespace ft::testing
