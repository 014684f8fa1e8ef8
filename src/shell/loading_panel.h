// The loading panel's layout (shared by every level's loading-ads panel) and the
// routine that fills its bar and counts its dots for 2.4 seconds.
//   child path 0/0/0/0: the fill bar (an image filled by amount)
//   child path 0/0/0/1: an object that pulses
//   child path 0/1:     the dots (children 0, 1, 2 are switched by the routine)
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace pf {
class Engine;
class Image;
class SceneObject;
}  // namespace pf

namespace ft {

inline constexpr float kLoadingSeconds = 2.4f;

pf::Image* fillBarOf(pf::SceneObject& panel);
// Switches off every direct child of the panel's dots.
void switchOffDots(pf::SceneObject& panel);
// What every scene but the title does on arrival: hide the run-long panel, empty its
// bar and switch off its dots.
void resetLoadingPanel();
void showLoadingPanel();
// True while a scene change behind the run-long panel is under way.
bool loadingPanelShown();

struct LoadingRoutine {
    pf::SceneObject* panel = nullptr;       // whose dots count up
    std::string_view barCallback;           // operation of `owner` that receives the bar's value
    bool logStart = false;                  // logs "AnimationStarted" at step 0
    std::function<void()> atEnd;            // step 9, after dot 2 is on
    std::string nextScene;                  // the scene atEnd loads, if it loads one: its pictures are made meanwhile
};

// The ten steps: the bar's 2.4 s value animation on the owner's object, then the dots
// counting one to three, three times (waits 0.2, 0.2, 0.2, 0.5, 0.2, 0.2, 0.5, 0.2, 0.2).
pf::Routine runLoadingRoutine(pf::Component& owner, LoadingRoutine routine);

// The last step of a scene change behind the run-long panel. The engine refuses a
// name its catalogue does not know (with an error line) and stays in the scene; the
// panel is then taken away again, so the child is not left in front of a full bar.
void loadSceneBehindPanel(pf::Engine& engine, const std::string& scene);

}  // namespace ft
