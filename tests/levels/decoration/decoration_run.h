// The decoration level as a returning player reaches it (see support/level_session.h),
// just loaded: it shows no overlay at its start; whether the rate prompt comes up is for the prompt's
// own conditions, which a test chooses. Everything a test does goes through the real
// pointer: presses on parts and options, drags onto the truck, taps on buttons.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "levels/decoration/assembling_manager.h"
#include "levels/decoration/decoration_placers.h"
#include "support/level_session.h"
#include "support/touchables.h"

namespace ft::testing {

// How far the rate prompt's own conditions are when the level starts.
enum class RatePromptDue {
    No,   // a first run: too few sessions and days, the prompt stays away
    Yes,  // a player of several sessions and days: the level's call shows it
};

class DecorationRun : public LevelSession {
public:
    explicit DecorationRun(int width = 1280, int height = 720, RatePromptDue due = RatePromptDue::No)
        : LevelSession(kScene, {.width = width, .height = height, .rateConditionsPath = conditionsFile(due)}, LevelStart::JustLoaded),
          rateFile_(conditionsPath()) {}

    // Loads the level (again) and runs its first frame.
    bool startLevel() {
        const bool ok = run->load(kScene);
        if (!ok) ADD_FAILURE() << run->engine().lastLoadError();
        return ok;
    }

    // The custom events the rate prompt has counted, as it keeps them.
    int rateEventsCounted() const {
        std::ifstream in(rateFile_);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find("\"customEvents\":");
        return at == std::string::npos ? 0 : std::stoi(text.substr(at + 15));
    }

    AssemblingManager& level() const { return manager<AssemblingManager>(); }

    // Slot `slot` of a set of the tray: its body part or option.
    static pf::SceneObject& in(pf::SceneObject* set, std::size_t slot) { return *set->child(slot)->child(0); }
    pf::SceneObject& part(int set, std::size_t slot) const {
        pf::SceneObject* sets[] = {level().firstSet, level().secondSet, level().thirdSet};
        return in(sets[set], slot);
    }
    pf::SceneObject& awning(std::size_t slot) const { return in(level().fourthSet, slot); }
    pf::SceneObject& sticker(std::size_t slot) const { return in(level().fifthSet, slot); }
    // Where a part or option goes on the truck (its placer's preview is that place's picture).
    static pf::SceneObject& placeOf(const pf::SceneObject& draggable) {
        return draggable.get<PlacerController>()->respectiveObjShadow->object();
    }
    static pf::SpriteRenderer& pictureOf(pf::SceneObject& place) { return *place.get<pf::SpriteRenderer>(); }

    bool canBePickedUp(const pf::SceneObject& object) const { return interactable(object); }
    int timesPlayed(std::string_view clip) const { return run->mixer().timesStarted(std::string(clip)); }

    // Slides the held finger to `to` (see LevelSession::slideFinger), then holds it
    // there for `hold` frames so that the dragged object catches up.
    void slideFinger(pf::Vec2 to, int frames = 20, int hold = 30) {
        LevelSession::slideFinger(to, frames);
        for (int i = 0; i < hold; ++i) run->frame();
    }

    // Picks `draggable` up, brings it over `place` and lets go: a fitting or placement
    // happens on the way, with the finger still down.
    void dragOnto(const pf::SceneObject& draggable, const pf::SceneObject& place) {
        press(draggable);
        slideFinger(screenOf(place));
        release();
    }
    void fit(const pf::SceneObject& part) { dragOnto(part, placeOf(part)); }
    void fitSet(int set) {
        for (std::size_t slot = 0; slot < 3; ++slot) fit(part(set, slot));
    }
    void fitAllParts() {
        for (int set = 0; set < 3; ++set) fitSet(set);
    }

    // Every touchable thing on the screen lies below the band the layout keeps free for
    // the banner (the full width of the top 12 % of the screen, where a network's
    // banner may be drawn), the frame's corner buttons too. What the finger holds goes
    // where the finger goes and is not counted.
    void expectNothingTouchableUnderTheBanner(std::string_view moment) const {
        const pf::Rect band = reservedBannerBand(engine());
        const std::string held = level().SelectedReference ? pathOf(*level().SelectedReference) : std::string();
        for (const Touchable& t : touchables(engine())) {
            if (!held.empty() && (t.path == held || t.path.starts_with(held + "/"))) continue;
            EXPECT_FALSE(overlaps(t.screen, band)) << moment << ": " << describe(t, engine().screenSize());
        }
    }

private:
    // The prompt's conditions, in a file of this test's own: absent for a first run; for
    // a player of five sessions over a hundred days with a custom event, met.
    static std::string conditionsFile(RatePromptDue due) {
        const std::string file = conditionsPath();
        std::filesystem::remove(file);
        if (due == RatePromptDue::Yes)
            std::ofstream(file) << R"({"firstRunTime": )" << kRateClockStart - 100 * 24 * 3600
                                << R"(, "sessions": 5, "customEvents": 1, "answer": "none"})";
        return file;
    }
    static std::string conditionsPath() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return (std::filesystem::path(::testing::TempDir()) / (name + "-rate-prompt.json")).string();
    }

    static constexpr const char* kScene = "4TruckDecoration";

    std::string rateFile_;
};

}  // namespace ft::testing
