// The two tools moved by their own collider: the rolling pin and the cheese.
#include <cstdio>
#include <string>

#include "levels/pizza/drag_event_tool.h"
#include "levels/pizza/pizza_manager.h"
#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "shell/sound_manager.h"
#include "shell/ui_switches.h"

namespace ft {

namespace {
constexpr float kRolledWidth = 1.4f;   // the dough ball's width scale when it is rolled out
constexpr float kRollRate = 0.001f;    // dragCounter per second of frame time in a step
// The dough grows by dragCounter on every frame of a 60 fps roll; other frame rates
// grow it by the same amount per second.
constexpr float kRollFramesPerSecond = 60;
constexpr float kGratedFill = 0.6f;    // the cheese's fill when enough is grated
constexpr float kGrateRate = 0.05f;
// The cheese's fill falls from 1 to 0.6, so 0.4 is the whole job, and dividing by it turns
// dragCounter into a 0 to 1 progress. At 0.05 per second that takes 8 s of grating.
constexpr float kGratedShare = 1 - kGratedFill;

void logValue(pf::Engine& engine, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    engine.log().info(text);
}

void stopEffect() {
    if (SoundManager::instance) SoundManager::instance->StopEffect();
}

pf::Image* imageOf(pf::SceneObject* object) { return object ? object->get<pf::Image>() : nullptr; }

pf::ParticleSystem* gratingOf(pf::SceneObject* cheese) {
    pf::SceneObject* holder = cheese ? cheese->child(0) : nullptr;
    return holder ? holder->get<pf::ParticleSystem>() : nullptr;
}
}  // namespace

// ---- Rolling pin ----

DragEventTool::Track Drag1::track() const { return {Manager->CuttingMachine2, Manager->mini1, Manager->max1}; }

// Only the width is tested, which is enough because width and height grow by the same amount. A
// true result also means doughSmall is set, and progressStep relies on that when it dereferences
// it.
bool Drag1::taskOpen() const { return Manager->doughSmall && Manager->doughSmall->localScale().x < kRolledWidth; }

void Drag1::pressed() {
    if (Manager->CuttingMachine2) pf::stopPulse(*Manager->CuttingMachine2, PizzaMakingManager::kTargetRest);
}

void Drag1::firstDragFrame() { pressed(); }

void Drag1::progressStep() {
    dragCounter += engine().deltaTime() * kRollRate;
    logValue(engine(), dragCounter);
    pf::SceneObject& dough = *Manager->doughSmall;
    const pf::Vec3 s = dough.localScale();
    const float growth = dragCounter * kRollFramesPerSecond * engine().deltaTime();
    dough.setLocalScale({s.x + growth, s.y + growth, s.z});
}

void Drag1::released() {
    stopEffect();
    doughsoundPlayed = false;
    if (Manager->CuttingMachine2) pf::pulse(*Manager->CuttingMachine2, PizzaMakingManager::kTargetPulse);
}

void Drag1::finish() {
    PizzaMakingManager& level = *Manager;
    setShown(level.doughSmall, false);
    stopEffect();
    // Hiding the dough does not detach it, so its parent still leads to the rolled base, the
    // sibling at index 1.
    if (pf::SceneObject* board = level.doughSmall ? level.doughSmall->parent() : nullptr) setShown(board->child(1), true);
    if (level.souseSpoon) pf::pulse(*level.souseSpoon, PizzaMakingManager::kToolPulse);
    if (SoundManager::instance) SoundManager::instance->StopLoopEffect();
    setShown(level.souseSpoon, true);
    setShown(level.souseBowl, true);
    // The pin goes away as the sauce spoon and bowl appear, which leaves the sauce as the open
    // task.
    setShown(level.CuttingMachine2, false);
    setShown(level.souseCollider, true);
}

// ---- Cheese ----

DragEventTool::Track CheeseChrushingController::track() const { return {Manager->cheese, Manager->mini1Cheese, Manager->max1Cheese}; }

// The image's fill is itself the record of progress. Without an image the task counts as closed,
// and a true result guarantees that cheese is set for progressStep.
bool CheeseChrushingController::taskOpen() const {
    const pf::Image* image = imageOf(Manager->cheese);
    return image && image->fillAmount > kGratedFill;
}

void CheeseChrushingController::pressed() {
    if (Manager->cheese) pf::stopPulse(*Manager->cheese, 1);
}

void CheeseChrushingController::firstDragFrame() {
    pressed();
    if (Manager->cheese) setShown(Manager->cheese->child(0), true);
}

void CheeseChrushingController::recorded() {
    // Stopping the particles here lets the next progressStep see them idle and start them again,
    // with their sound.
    if (pf::ParticleSystem* grating = gratingOf(Manager->cheese); grating && grating->isPlaying()) grating->stop();
}

void CheeseChrushingController::progressStep() {
    PizzaMakingManager& level = *Manager;
    dragCounter += engine().deltaTime() * kGrateRate;
    logValue(engine(), dragCounter);
    // With dragCounter at 0.2 the cheese is filled to 0.8, and both the grated layer's opacity and
    // the bar stand at 0.5.
    if (pf::Image* image = imageOf(level.cheese)) image->fillAmount = 1 - dragCounter;
    if (level.cheeseLayer)
        if (auto* sprite = level.cheeseLayer->get<pf::SpriteRenderer>()) sprite->color = pf::Color::white(dragCounter / kGratedShare);
    level.setProgress(dragCounter / kGratedShare);
    setShown(level.cheese->child(0), true);
    // The sound is tied to the moment the particles start, so it is not restarted on every step.
    if (pf::ParticleSystem* grating = gratingOf(level.cheese); grating && !grating->isPlaying()) {
        grating->play();
        playEffect(&SoundManager::cheeseCuttingSound);
    }
}

void CheeseChrushingController::released() {
    stopEffect();
    if (Manager->cheese) pf::pulse(*Manager->cheese, PizzaMakingManager::kToolPulse);
}

void CheeseChrushingController::finish() {
    PizzaMakingManager& level = *Manager;
    setShown(level.cheese, false);
    setShown(level.cheeseCrusher, false);
    stopEffect();
    if (level.cheeseLayer)
        for (const auto& child : level.cheeseLayer->children()) child->setActive(true);
    // The three plates open together, and the topping pieces are counted by kind, so the child can
    // place them in any order.
    for (pf::SceneObject* plate : {level.onionPlate, level.tomatoPlate, level.meatPlate}) setShown(plate, true);
    level.showProgress(false);
    for (pf::SceneObject* plate : {level.onionPlate, level.tomatoPlate, level.meatPlate})
        if (plate) pf::pulse(*plate, PizzaMakingManager::kToolPulse);
}

}  // namespace ft
