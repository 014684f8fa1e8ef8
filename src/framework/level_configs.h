// How each of the six levels differs in its frame, one row per level manager:
//
//     ExteriorManager::ExteriorManager() : LevelManager(kExteriorFrame) {}
#pragma once

#include "framework/level_manager.h"

namespace ft {

// The cleaning levels celebrate leaving with the congratulations sound.
inline constexpr LevelFrameConfig kExteriorFrame{.sceneChangeSound = LevelFrameConfig::ChangeSound::Congrats};

inline constexpr LevelFrameConfig kInteriorFrame{};

// No overlay and no advertisement at start (the rate prompt comes instead); leaving
// clicks twice and logs the start of the scene change.
inline constexpr LevelFrameConfig kDecorationFrame{
    .showsLoadingOverlay = false,
    .sceneChangeSound = LevelFrameConfig::ChangeSound::ClickTwice,
    .logsAnimationStartedOnSceneChange = true,
};

// The cooking levels keep moving once the food is delivered; the burger's sub-buttons
// work from the moment they start moving out.
inline constexpr LevelFrameConfig kBurgerFrame{
    .stopsCookingLoops = true,
    .deliveryStopsFreezing = true,
    .subButtonsInteractableFirst = true,
};

inline constexpr LevelFrameConfig kPastaFrame{
    .stopsCookingLoops = true,
    .deliveryStopsFreezing = true,
};

// The pizza level's tweenOnUpdateCallBack1 drives its own progress bar.
inline constexpr LevelFrameConfig kPizzaFrame{
    .loadingAdsBarCallback = "tweenOnUpdateCallBack2",
    .deliveryStopsFreezing = true,
};

}  // namespace ft
