#include "invariants.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/level_manager.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/loading_panel.h"

namespace monkey {
namespace {

constexpr int kDraggedOrder = 101;
// A scene change shows the panel for 2.4 s of game time; longer means it is stuck.
constexpr double kLongestPanel = 3.5;

struct KeyRule {
    const char* key;
    int highest;       // values run from 0 to this
    bool onlyGrows;
};
const KeyRule kKeys[] = {
    {"ConsentSet", 1, false},
    {"PrivacyPolicyPanelShownOnce", 1, true},
    {"SoundStatusIsOff", 1, false},
    {"LevelLoacked0", 1, true},
    {"LevelLoacked1", 1, true},
    {"LevelLoacked2", 1, true},
    {"CurrentlyLoadedScene", 3, true},
};

}  // namespace

Invariants::Invariants(const pf::Engine& engine) : sceneLoads_(engine.sceneLoads()) {
    for (const auto& rule : kKeys) highest_[rule.key] = engine.settings().getInt(rule.key);
    consentRecorded_ = engine.settings().hasKey("ConsentSet");
}

std::string Invariants::afterFrame(const pf::Engine& engine) {
    if (std::string broken = checkSettings(engine.settings()); !broken.empty()) return broken;
    if (engine.sceneLoads() != sceneLoads_) {
        sceneLoads_ = engine.sceneLoads();
        if (engine.timeScale() != 1)
            return "the time scale is " + std::to_string(engine.timeScale()) + " after the load of " + engine.sceneName();
    }
    // Unscaled time keeps counting even when the time scale is 0, so a frozen scene change is
    // still noticed. One frame without the panel resets the sum, so separate changes don't add up.
    panelShownFor_ = ft::loadingPanelShown() ? panelShownFor_ + engine.unscaledDeltaTime() : 0;
    if (panelShownFor_ > kLongestPanel)
        return "the loading panel has been up for " + std::to_string(kLongestPanel) + " s: the scene change is stuck (time scale " +
               std::to_string(engine.timeScale()) + ")";
    return checkDrag(engine);
}

std::string Invariants::checkSettings(const pf::Settings& settings) {
    for (const auto& rule : kKeys) {
        const int value = settings.getInt(rule.key);
        if (value < 0 || value > rule.highest)
            return std::string("the setting ") + rule.key + " holds " + std::to_string(value);
        // Raised for every key, but compared just for those that only grow: CurrentlyLoadedScene
        // going 0, 2, 1 is reported as back from 2 to 1.
        int& highest = highest_[rule.key];
        if (rule.onlyGrows && value < highest)
            return std::string("the setting ") + rule.key + " went back from " + std::to_string(highest) + " to " + std::to_string(value);
        highest = std::max(highest, value);
    }
    if (consentRecorded_ && !settings.hasKey("ConsentSet")) return "the recorded consent was lost";
    // Reached only when no recorded consent is missing, so the flag can turn true but never back
    // to false.
    consentRecorded_ = settings.hasKey("ConsentSet");
    return "";
}

std::string Invariants::checkDrag(const pf::Engine& engine) {
    const pf::SceneObject* wasDragged = dragged_;
    dragged_ = nullptr;
    for (const auto* manager : engine.findComponents<ft::LevelManager>()) {
        if (!manager->SelectedReference) continue;
        // A second manager with a selection is a breach even if both hold the same object.
        if (dragged_) return "two objects are dragged: " + dragged_->describe() + " and " + manager->SelectedReference->describe();
        dragged_ = manager->SelectedReference;
    }
    if (dragged_) {
        // Its draw order is not checked while it is held: the whisk sinks into the bowl
        // (order 4) while it mixes and comes back up when it leaves the mixture.
        if (dragged_->destroyed()) return "the dragged object is destroyed: " + dragged_->describe();
    }
    // Released this frame: the release puts the object back where it was picked up.
    const auto* manager = engine.findComponent<ft::LevelManager>();
    if (!wasDragged || wasDragged == dragged_ || !manager || !engine.input().pointerWentUp) return "";
    const pf::SceneObject* released = nullptr;
    // The object may be gone since the last frame, so its old pointer is only compared by address;
    // the walk supplies a live one to read.
    engine.forEachObject([&](pf::SceneObject& o) {
        if (&o == wasDragged && !o.destroyed()) released = &o;
    });
    if (!released || released->worldPosition() != manager->initialPos) return "";  // its task ended the drag
    const auto* canvas = released->get<pf::Canvas>();
    if (canvas && canvas->sortingOrder == kDraggedOrder) return "a released object stays at the dragged draw order: " + released->describe();
    return "";
}

std::string Invariants::afterRun(const pf::Settings& settings, const std::string& settingsFile) const {
    std::ifstream in(settingsFile, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With exceptions off, a missing, empty or malformed file parses to a discarded value, which
    // is not an object and is reported below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return "the settings file is not a JSON object: " + text;
    for (const auto& [key, value] : doc.items())
        if (!value.is_number_integer()) return "the settings file holds a value that is not a whole number: " + text;
    for (const auto& rule : kKeys) {
        const bool stored = doc.contains(rule.key);
        // Presence must agree before values are compared, and the order of the tests keeps doc
        // from being indexed by an absent key.
        if (stored != settings.hasKey(rule.key) || (stored && doc[rule.key].get<int>() != settings.getInt(rule.key)))
            return std::string("the settings file does not hold what the game has for ") + rule.key + ": " + text;
    }
    return "";
}

}  // namespace monkey
