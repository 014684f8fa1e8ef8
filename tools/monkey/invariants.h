// What must hold after every frame of a monkey run, whatever the input was:
//   - the stored settings hold valid values, and no unlock, acknowledgement or step of
//     the cooking rotation goes back (a consent once recorded stays recorded);
//   - the time scale is 1 right after every scene load, and a scene change behind the
//     loading panel ends (the panel is not up for longer than a change takes);
//   - at most one object is dragged, and it is at the dragged draw order; an object
//     released by the finger is back at its resting draw order (one whose task ended
//     the drag may fly on above everything, as a caught piece of garbage does);
// and after the run the settings file is a healthy file that holds what the game has.
#pragma once

#include <map>
#include <string>

namespace pf {
class Engine;
class SceneObject;
class Settings;
}  // namespace pf

namespace monkey {

class Invariants {
public:
    explicit Invariants(const pf::Engine& engine);

    // "" while everything holds, else what broke.
    std::string afterFrame(const pf::Engine& engine);
    std::string afterRun(const pf::Settings& settings, const std::string& settingsFile) const;

private:
    std::string checkSettings(const pf::Settings& settings);
    std::string checkDrag(const pf::Engine& engine);

    std::map<std::string, int> highest_;  // the highest value seen of each key that only grows
    bool consentRecorded_ = false;
    unsigned long long sceneLoads_ = 0;
    const pf::SceneObject* dragged_ = nullptr;  // at the end of the previous frame
    double panelShownFor_ = 0;                 // frame time the loading panel has been up
};

}  // namespace monkey
