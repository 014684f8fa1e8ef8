// The level selection scene played through its cards, arrows, settings, exit panel and
// back key.
#include <gtest/gtest.h>

#include <set>

#include "platform/storage/settings_store.h"
#include "shell/shell_run.h"

namespace ft::testing {
namespace {

constexpr const char* kInterior = "Canvas/Page1/InteriorCard";
constexpr const char* kDecoration = "Canvas/Page2/DecorationCard";
constexpr const char* kCooking = "Canvas/Page2/CookingCard";
constexpr const char* kSettings = "Canvas/SettingsButton";

// Each visit starts at the title, which brings the run-long sound service, ad wrapper
// and loading panel, as in the game.
struct SelectionScene : ::testing::Test {
    ShellContent content;
    // Outlives each run: start() passes its address to every new GameRun, so keys written in one
    // visit are still there in the next. It is declared before run, so on teardown the run goes
    // first, while its settings still exist.
    pf::MemorySettings settings;
    std::unique_ptr<GameRun> run;

    // Returns void because gtest's ASSERT macros need that. Keys a test wants the scene to find at
    // its start are written before this call.
    void start() {
        // The old run is destroyed before the new one is built. With the assignment alone,
        // make_unique would build the second run while the first was still alive, both on the same
        // settings and the same static shell state, such as Main::loadingPanel.
        run.reset();
        run = std::make_unique<GameRun>(content.options(&settings));
        ASSERT_TRUE(run->load("0Title"));
        ASSERT_TRUE(run->load("1Selection"));
    }
    GameRun& r() { return *run; }
    // Works only from the first page: the forward arrow stops being interactable once the second
    // page is up.
    void toSecondPage() { press(r(), "Canvas/ForwardArrow"); }
};

bool showsPadlock(GameRun& run, const std::string& card) { return shown(run, card + "/Padlock"); }
// The path must lead to an object that carries an Image, as the result of get is dereferenced
// unchecked.
float red(GameRun& run, const std::string& path) { return at(run, path).get<pf::Image>()->color.r; }

TEST_F(SelectionScene, LocksFollowTheStoredKeys) {
    struct Case {
        const char* name;
        // Each card has its own key: 1 opens the interior, 2 the decoration, 0 the cooking. Key 0
        // alone therefore opens the cooking card while the interior stays locked.
        std::vector<int> unlocked;  // unlock keys written before the visit
        bool cooking, interior, decoration;
    } cases[] = {
        {"fresh install", {}, false, false, false},
        {"exterior done", {1}, false, true, false},
        {"decoration done", {0}, true, false, false},
        {"all done", {0, 1, 2}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's keys. Otherwise key 1 from "exterior done" would still open
        // the interior card in "decoration done", which expects it locked.
        settings = pf::MemorySettings{};
        for (int key : c.unlocked) settings.setInt(keys::levelUnlock(key), 1);
        start();
        // Three signs of a lock have to agree: whether the button takes a press, whether the
        // padlock shows, and whether the picture's red is below 0.9.
        auto check = [&](const char* card, bool open) {
            SCOPED_TRACE(card);
            EXPECT_EQ(interactable(r(), card), open);
            EXPECT_EQ(showsPadlock(r(), card), !open);  // a locked card is greyed, with its padlock
            EXPECT_EQ(red(r(), std::string(card) + "/Picture") < 0.9f, !open);
        };
        // Checked before the page turns, since Page1 and everything on it is hidden afterwards.
        check(kInterior, c.interior);
        toSecondPage();
        check(kDecoration, c.decoration);
        check(kCooking, c.cooking);
    }
}

TEST_F(SelectionScene, ALockedCardDoesNothingAndAnOpenOneChangesTheScene) {
    start();
    const int before = clicks(r());
    press(r(), kInterior);
    // Longer than the 2.4 s a loading panel lasts, so a scene change started by mistake would have
    // happened by now.
    r().seconds(3);
    EXPECT_EQ(clicks(r()), before);
    EXPECT_EQ(r().engine().sceneName(), "1Selection");

    settings.setInt(keys::levelUnlock(1), 1);
    start();
    press(r(), kInterior);
    r().seconds(2.5);
    EXPECT_EQ(r().engine().sceneName(), "3TruckInterior");
}

TEST_F(SelectionScene, TheExteriorCardIsAlwaysOpen) {
    start();
    press(r(), "Canvas/Page1/ExteriorCard");
    r().seconds(2.5);
    EXPECT_EQ(r().engine().sceneName(), "2TruckExterior");
}

TEST_F(SelectionScene, TheCookingCardFollowsTheRotation) {
    struct Case {
        int rotation;
        const char* logLine;
        const char* scene;  // where the press leads; nullptr: any of the three dishes
    } cases[] = {
        {0, "scene1", "5BurgarMaking"},
        {1, "scene2", "6PastaMaking"},
        {2, "scene3", "7PizzaMaking"},
        // A damaged or hand-edited file: read as the random pick, never a dead card.
        {4, "scene4", nullptr},
        {-1, "scene4", nullptr},
        {1000, "scene4", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        settings.setInt(keys::levelUnlock(0), 1);
        settings.setInt(keys::kCurrentlyLoadedScene, c.rotation);
        start();
        toSecondPage();
        const int before = clicks(r());
        press(r(), kCooking);
        EXPECT_EQ(clicks(r()), before + 1);
        const std::string reached = r().engine().sceneName();  // a direct load, no loading panel
        if (c.scene) EXPECT_EQ(reached, c.scene);
        else EXPECT_TRUE(reached == "5BurgarMaking" || reached == "6PastaMaking" || reached == "7PizzaMaking") << reached;
        for (const char* line : {"scene1", "scene2", "scene3", "scene4"})
            EXPECT_EQ(r().log().count(line), std::string(line) == c.logLine ? 1 : 0) << line;
    }
}

TEST_F(SelectionScene, AfterThePizzaTheCookingCardPicksAnyOfTheThree) {
    settings.setInt(keys::levelUnlock(0), 1);
    settings.setInt(keys::kCurrentlyLoadedScene, 3);
    start();
    std::multiset<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        // The press leaves the selection, so it is loaded again for each pick. The run stays the
        // same, which lets the "scene4" lines add up to 60.
        ASSERT_TRUE(r().load("1Selection"));
        toSecondPage();
        press(r(), kCooking);
        picked.insert(r().engine().sceneName());
    }
    EXPECT_EQ(r().log().count("scene4"), 60);
    std::size_t cooking = 0;
    for (const char* scene : {"5BurgarMaking", "6PastaMaking", "7PizzaMaking"}) {
        // An even pick would give about 20 each, so a floor of 10 leaves room for chance yet fails
        // if one scene is hardly ever picked.
        EXPECT_GE(picked.count(scene), 10u) << scene;
        cooking += picked.count(scene);
    }
    // The three counts must make up all 60 picks; a press that stayed on 1Selection would leave
    // them short.
    EXPECT_EQ(cooking, picked.size());
}

TEST_F(SelectionScene, TheArrowsTurnThePages) {
    start();
    EXPECT_TRUE(shown(r(), "Canvas/Page1"));
    EXPECT_FALSE(shown(r(), "Canvas/Page2"));
    EXPECT_FALSE(interactable(r(), "Canvas/BackArrow"));
    toSecondPage();
    EXPECT_FALSE(shown(r(), "Canvas/Page1"));
    EXPECT_TRUE(shown(r(), "Canvas/Page2"));
    EXPECT_FALSE(interactable(r(), "Canvas/ForwardArrow"));
    EXPECT_TRUE(interactable(r(), "Canvas/BackArrow"));
    press(r(), "Canvas/BackArrow");
    EXPECT_TRUE(shown(r(), "Canvas/Page1"));
    EXPECT_TRUE(interactable(r(), "Canvas/ForwardArrow"));
    EXPECT_FALSE(interactable(r(), "Canvas/BackArrow"));
}

TEST_F(SelectionScene, TheBackKeyHeldOpensTheExitPanelOnce) {
    start();
    r().back(true);
    r().seconds(3);
    // Three seconds of holding give one line, so the key acts when it goes down and not on every
    // frame.
    EXPECT_EQ(r().log().count("Here"), 1);
    EXPECT_TRUE(shown(r(), "ExitPanel"));
    // Released so that the next back(true) is a new press. The count of "Here" runs on in the same
    // log and reaches 2.
    r().back(false);
    press(r(), "ExitPanel/Question/NoButton");
    EXPECT_FALSE(shown(r(), "ExitPanel"));

    r().back(true);
    r().frames(2);
    EXPECT_EQ(r().log().count("Here"), 2);
    EXPECT_TRUE(shown(r(), "ExitPanel"));
    r().back(false);
    press(r(), "ExitPanel/Question/YesButton");
    r().seconds(2.5);
    EXPECT_EQ(r().engine().sceneName(), "0Title");
}

TEST_F(SelectionScene, TheSettingsFreezeTheSceneAndTheMaskClosesThemWithoutAClick) {
    start();
    // Taken before the first press; the closed sub-buttons are compared with this height at the
    // end.
    const pf::Vec3 rest = at(r(), kSettings).worldPosition();
    press(r(), kSettings);
    press(r(), kSettings);  // a second press while it opens is not taken
    r().seconds(0.45);
    EXPECT_EQ(r().engine().timeScale(), 0);
    EXPECT_EQ(spriteName(r(), kSettings), "cross");
    EXPECT_TRUE(shown(r(), "Canvas/MaskingImage"));
    for (const char* sub : {"HomeButton", "RateButton", "QuitButton"}) EXPECT_TRUE(interactable(r(), std::string(kSettings) + "/" + sub));
    EXPECT_NEAR(at(r(), "Canvas/SettingsButton/HomeButton").worldPosition().y, at(r(), "Canvas/SettingsButton/HomeSpot").worldPosition().y, 1e-4);
    EXPECT_NEAR(at(r(), "Canvas/SettingsButton/QuitButton").worldPosition().y, at(r(), "Canvas/SettingsButton/QuitSpot").worldPosition().y, 1e-4);

    const double frozenAt = r().engine().time();
    r().seconds(2);
    EXPECT_EQ(r().engine().time(), frozenAt);  // the scene behind stands still

    const int before = clicks(r());
    r().tap(pf::Vec2{640, 100});  // anywhere on the mask
    // The tap's effects are checked with no wait: time runs again, the mask is gone and the
    // sub-buttons are dead. Only the slide back and the settings button's return get another 0.45
    // s.
    EXPECT_EQ(clicks(r()), before);
    EXPECT_EQ(r().engine().timeScale(), 1);
    EXPECT_FALSE(shown(r(), "Canvas/MaskingImage"));
    EXPECT_FALSE(interactable(r(), "Canvas/SettingsButton/HomeButton"));
    EXPECT_EQ(spriteName(r(), kSettings), "setting");
    r().seconds(0.45);
    EXPECT_TRUE(interactable(r(), kSettings));
    EXPECT_NEAR(at(r(), "Canvas/SettingsButton/QuitButton").worldPosition().y, rest.y, 1e-4);
}

TEST_F(SelectionScene, TheQuitSubButtonOpensTheExitPanelOverTheSettings) {
    start();
    press(r(), kSettings);
    r().seconds(0.45);
    press(r(), "Canvas/SettingsButton/QuitButton");
    EXPECT_TRUE(shown(r(), "ExitPanel"));
    // Pressed with the time scale at 0, so reaching the title within 2.5 s shows that the freeze
    // does not hold up the scene change.
    press(r(), "ExitPanel/Question/YesButton");  // leaving while frozen still completes
    r().seconds(2.5);
    EXPECT_EQ(r().engine().sceneName(), "0Title");
}

TEST_F(SelectionScene, TheRateSubButtonOpensTheStorePageOfTheAdWrapper) {
    start();
    press(r(), kSettings);
    r().seconds(0.45);
    press(r(), "Canvas/SettingsButton/RateButton");
    // Compares the whole list, so a second page opened by the same press would fail as well.
    EXPECT_EQ(r().device().openedUrls, std::vector<std::string>{"market://details?id=com.foodtruckstudio.kids"});
}

}  // namespace
}  // namespace ft::testing
