// The stored settings a monkey run starts from: a new player, one who acknowledged the
// notice, and one who has unlocked everything, with the cooking rotation at each value.
#pragma once

#include <string>
#include <vector>

namespace monkey {

struct StoredState {
    std::string name;
    std::string settingsJson;  // the settings file's contents
};

inline std::vector<StoredState> storedStates() {
    const std::string acknowledged = R"("ConsentSet": 1, "PrivacyPolicyPanelShownOnce": 1)";
    const std::string unlocked = acknowledged + R"(, "LevelLoacked0": 1, "LevelLoacked1": 1, "LevelLoacked2": 1)";
    std::vector<StoredState> states{{"fresh", "{}"}, {"acknowledged", "{" + acknowledged + "}"}};
    for (int rotation = 0; rotation <= 3; ++rotation)
        states.push_back({"unlocked-rotation" + std::to_string(rotation), "{" + unlocked + R"(, "CurrentlyLoadedScene": )" + std::to_string(rotation) + "}"});
    return states;
}

}  // namespace monkey
