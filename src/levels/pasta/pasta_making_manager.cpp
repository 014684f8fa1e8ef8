#include "levels/pasta/pasta_making_manager.h"

#include "framework/level_configs.h"
#include "framework/tool_effects.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"
#include "shell/ui_switches.h"

namespace ft {

std::int32_t PastaMakingManager::ingredientsCounter = 0;
std::int32_t PastaMakingManager::finalPastaCounter = 0;

namespace {
constexpr float kPlateAsideSeconds = 1.0f;
constexpr float kServedPastaAfter = 1.1f;

// A tool that comes in (entry 0) and pulses to be picked up.
void bringIn(pf::SceneObject* tool, float pulse) {
    if (!tool) return;
    playTween(*tool, 0);
    pf::pulse(*tool, pulse);
}
}  // namespace

PastaMakingManager::PastaMakingManager() : CookingManager(kPastaFrame) {}

void PastaMakingManager::resetCounters() { ingredientsCounter = finalPastaCounter = 0; }

pf::SceneObject* PastaMakingManager::pot() const { return stoveEnv ? stoveEnv->child(2) : nullptr; }

pf::SceneObject* PastaMakingManager::ingredient(int k) const {
    // Climbs from stoveEnv to its grandparent and takes child k there, so k = 1 is that root's
    // second child and child 0 is no ingredient. A k outside 1 to 4 gives null.
    pf::SceneObject* root = stoveEnv && stoveEnv->parent() ? stoveEnv->parent()->parent() : nullptr;
    return root && k >= 1 && k <= kIngredients ? root->child(static_cast<std::size_t>(k)) : nullptr;
}

pf::SceneObject* PastaMakingManager::pastaPieces() const { return pastaPlate ? pastaPlate->child(0) : nullptr; }

pf::SceneObject* PastaMakingManager::ingredientPieces(int k) const {
    pf::SceneObject* item = ingredient(k);
    return item ? item->child(0) : nullptr;
}

void PastaMakingManager::onLevelStart() {
    // The counters are static, so a replay would otherwise start with the last round's totals.
    resetCounters();
    potMarker_ = pot();
    BoyAndGirlEyesAnimations();
    if (stove) pf::pulse(*stove, kStoveFirstPulse);
}

void PastaMakingManager::EnablePastaAddition() { bringIn(pastaPlate, kToolPulse); }

void PastaMakingManager::EnableWaterAddition() { bringIn(waterJug, kToolPulse); }

void PastaMakingManager::EnableStoveOnFunction() { offerSwitch(stoveOnButton); }

// Unlike the burger's switch, this one neither clicks nor changes its picture.
void PastaMakingManager::switchOnStove() {
    useUpSwitch(stoveOnButton, nullptr);
    lightStove();
    showEffect(steamSp, true);
    bringIn(spoonPastaWaterMixing, kToolPulse);
}

void PastaMakingManager::EnableOilAddition() { bringIn(oilBottle, kToolPulse); }

void PastaMakingManager::SwitchOffStove() {
    putOutStove();
    setShown(switchoffButton, false);
    setInteractable(finalPasta, true);
    // The stove and its button are dealt with above, so they are put away even when no pan is set.
    if (!finalPasta) return;
    if (auto* image = finalPasta->get<pf::Image>()) image->raycastTarget = true;
    pf::pulse(*finalPasta, kPanPulse);
    if (finalPastaPlate) playTween(*finalPastaPlate, 0);
}

void PastaMakingManager::EnablePastaCollection() {
    setShown(stoveEnv, false);
    showEffect(steamSp, false);
    if (finalPastaPlate && finalPastaPlatePos)
        engine().tweens().move(*finalPastaPlate, finalPastaPlatePos->worldPosition(), kPlateAsideSeconds).ease(pf::Ease::Linear);
    // The plate's move takes 1.0 s, so the served pasta starts to pulse 0.1 s after it arrives.
    invoke("EnablePasta", kServedPastaAfter);
}

void PastaMakingManager::EnablePasta() {
    pf::SceneObject* served = finalPastaPlate ? finalPastaPlate->child(0) : nullptr;
    if (served) pf::pulse(*served, kToolPulse);
    setInteractable(served, true);
    setShown(box, true);
}

}  // namespace ft
