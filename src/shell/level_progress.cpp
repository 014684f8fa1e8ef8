#include "shell/level_progress.h"

#include "platform/storage/settings_store.h"
#include "shell/stored_keys.h"

namespace ft {

namespace {
// The unlock key each level writes when it is finished (it opens the level after it).
constexpr int kWrittenByExterior = 1, kWrittenByInterior = 2, kWrittenByDecoration = 0;

bool finished(const pf::Settings& settings, int unlockKey) { return settings.getInt(keys::levelUnlock(unlockKey)) == 1; }
}  // namespace

LevelCard nextLevelCard(const pf::Settings& settings) {
    if (!finished(settings, kWrittenByExterior)) return LevelCard::Exterior;
    if (!finished(settings, kWrittenByInterior)) return LevelCard::Interior;
    if (!finished(settings, kWrittenByDecoration)) return LevelCard::Decoration;
    return LevelCard::Cooking;
}

namespace {
constexpr int kAllThreeCooked = 3;
}

int cookingRotation(const pf::Settings& settings) {
    const int stored = settings.getInt(keys::kCurrentlyLoadedScene);
    return stored >= 0 && stored <= kAllThreeCooked ? stored : kAllThreeCooked;
}

bool everyLevelFinished(const pf::Settings& settings) {
    return nextLevelCard(settings) == LevelCard::Cooking && cookingRotation(settings) == kAllThreeCooked;
}

}  // namespace ft
