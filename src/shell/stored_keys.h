// The only data the game keeps between runs: integers in the stored settings.
// A key never written reads as 0.
#pragma once

#include <string>

#include "ads/consent_key.h"  // kConsentSet: the ads read it too

namespace ft::keys {

inline constexpr const char* kPrivacyPolicyPanelShownOnce = "PrivacyPolicyPanelShownOnce";   // 1 once OK was pressed
inline constexpr const char* kSoundStatusIsOff = "SoundStatusIsOff";                         // 1 sound off
inline constexpr const char* kCurrentlyLoadedScene = "CurrentlyLoadedScene";                 // cooking rotation 0..3

// "LevelLoacked0" (cooking, by the decoration level), "LevelLoacked1" (interior, by the
// exterior level), "LevelLoacked2" (decoration, by the interior level); 1 = unlocked.
inline std::string levelUnlock(int index) { return "LevelLoacked" + std::to_string(index); }

}  // namespace ft::keys
