// The drag table of the exterior level: what pressing and releasing each of its
// draggable objects does, besides the pick-up and put-back that every level does.
#include "levels/exterior/exterior_manager.h"

#include "framework/drag_actions.h"
#include "framework/tool_effects.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace ft {

namespace {

// The pulse of the targets that a picked-up tool works on.
constexpr float kTargetPulse = 110;
// While a piece is held the bin pulses a little smaller; a miss leaves it at 90 (a catch
// makes it 100).
constexpr float kBinPulse = 85;
constexpr float kBinAfterMiss = 90;
// A released piece of garbage pulses at this factor to be picked up again.
constexpr float kGarbagePickUpPulse = 1.2f;
constexpr float kSpongeDragScale = 0.7f;
// Soap layers this opaque count as soaped, this transparent as washed off.
constexpr float kSoapedAlpha = 0.9f;
constexpr float kWashedAlpha = 0.1f;

bool notYetSoaped(const pf::SceneObject& spot) { return spot.child(0) && alphaOf(*spot.child(0)) < kSoapedAlpha; }
bool stillSoapy(const pf::SceneObject& spot) { return spot.child(0) && alphaOf(*spot.child(0)) > kWashedAlpha; }

}  // namespace

std::vector<DragRow> ExteriorManager::dragTable() {
    return {
        leadingTo({"Garbage",
         [this](pf::SceneObject& piece) {
             pickUpTool(piece);
             if (dustbin) pf::pulse(*dustbin, kBinPulse);
         },
         [this](pf::SceneObject& piece) {
             if (dustbin) pf::stopPulse(*dustbin, kBinAfterMiss);
             pf::pulse(piece, kGarbagePickUpPulse);
         }}, dustbin),
        rubToolRow({"floorCleaner", floorDirtParent, dustPS, kTargetPulse, kTargetRest, kToolPickUpPulse}),
        rubToolRow({"WaterCleaner", floorWaterParent, waterPs, kTargetPulse, kTargetRest, kToolPickUpPulse}),
        leadingTo({"SoapGun",
         [this](pf::SceneObject& gun) {
             pickUpTool(gun);
             if (pf::SceneObject* body = gun.child(0)) setAnimation(*body, true);
             pulseChildren(truckBodyDirtParent, kTargetPulse, notYetSoaped);
         },
         [this](pf::SceneObject& gun) {
             putDownRubTool(gun);
             if (pf::SceneObject* body = gun.child(0)) {
                 setAnimation(*body, false);
                 turnUpright(*body);
             }
             if (pf::SceneObject* spray = gun.child(1)) spray->setActive(false);
             stopChildPulses(truckBodyDirtParent, kTargetRest, notYetSoaped);
             pf::pulse(gun, kToolPickUpPulse);
         }}, [this](pf::SceneObject&) { return firstTargetLeft(truckBodyDirtParent, notYetSoaped); }),
        leadingTo({"sponge",
         [this](pf::SceneObject& sponge) {
             pickUpTool(sponge);
             sponge.setLocalScale(pf::Vec3::uniform(kSpongeDragScale));
             pulseChildren(truckBodyDirtParent, kTargetPulse, stillSoapy);
         },
         [this](pf::SceneObject& sponge) {
             putDownRubTool(sponge);
             sponge.setLocalScale(pf::Vec3::one());
             showEffect(waterPs, false);
             stopChildPulses(truckBodyDirtParent, kTargetRest, stillSoapy);
             pf::pulse(sponge, kToolPickUpPulse);
         }}, [this](pf::SceneObject&) { return firstTargetLeft(truckBodyDirtParent, stillSoapy); }),
        leadingTo({"Towel",
         [this](pf::SceneObject& towel) {
             if (truckBody) pf::pulse(*truckBody, kTruckBodyPulse);
             pulseWetSheen(true);
             pickUpTool(towel);
         },
         [this](pf::SceneObject& towel) {
             putDownRubTool(towel);
             if (truckBody) pf::stopPulse(*truckBody, kTargetRest);
             pulseWetSheen(false);
             showEffect(waterPs, false);
             pf::pulse(towel, kToolPickUpPulse);
         }}, truckBody),
    };
}

}  // namespace ft
