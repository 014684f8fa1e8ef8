// The press and release actions that the cleaning levels' drag tables are made of: the
// common pick-up and put-down of a tool, and the pulses of the targets it works on.
#pragma once

#include <functional>
#include <string>

#include "framework/level_manager.h"

namespace pf {
class ParticleSystem;
class SceneObject;
}  // namespace pf

namespace ft {

// Which children of a targets' parent an action concerns (every one unless told).
using TargetFilter = std::function<bool(const pf::SceneObject&)>;
bool anyTarget(const pf::SceneObject&);

// The targets under `parent` that pass `which` pulse at `factor` / stop at `rest`.
void pulseChildren(pf::SceneObject* parent, float factor, const TargetFilter& which = anyTarget);
void stopChildPulses(pf::SceneObject* parent, float rest, const TargetFilter& which = anyTarget);

// The first target under `parent` that is still there and passes `which`: where a tool
// that works on the targets is led next.
pf::SceneObject* firstTargetLeft(pf::SceneObject* parent, const TargetFilter& which = anyTarget);
// The object of a placer's destination preview (respectiveObjShadow): where it goes.
pf::SceneObject* shadowOf(pf::SceneObject& dragged);
// `row` with its leadsTo set to `lead`.
DragRow leadingTo(DragRow row, std::function<pf::SceneObject*(pf::SceneObject& dragged)> lead);
// A row that leads to a fixed object, read at every call (the field is wired with the scene).
DragRow leadingTo(DragRow row, pf::SceneObject* const& target);

// The common press of a tool: its controller switched on, its pulse stopped at unit scale.
void pickUpTool(pf::SceneObject& tool);
// The common release of a rub tool: still and upright, silent, switched off.
void putDownRubTool(pf::SceneObject& tool);

// The plain row of a rub tool: picked up, the targets under `targets` pulse at
// `targetPulse`; put down, they stop at `targetRest`, `effect` is hidden and the tool
// pulses at `pickUpPulse` to be picked up again.
struct RubToolRow {
    std::string name;
    pf::SceneObject* targets = nullptr;
    pf::ParticleSystem* effect = nullptr;
    float targetPulse = 110;
    float targetRest = 100;
    float pickUpPulse = 0.9f;
};
DragRow rubToolRow(const RubToolRow& row);

}  // namespace ft
