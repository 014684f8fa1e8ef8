// The whole decoration level played through the real pointer, the way a child follows
// the pulses: fit the nine body parts set by set, try two awnings and keep the second,
// put a sticker on, and leave through the next button to the level selection.
#include <gtest/gtest.h>

#include "decoration_run.h"
#include "platform/particles/particles.h"
#include "platform/time/animation.h"
#include "shell/main.h"
#include "shell/ui_animator.h"

namespace ft::testing {
namespace {

using M = AssemblingManager;

TEST(DecorationPlayThrough, FromTheBareTruckToTheLevelSelection) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    GameRun& run = *level.run;
    M& m = level.level();

    // At the start: no overlay and no advertisement, the first set's parts pulse, nothing
    // else of the tray is out, the truck has no shadow and its lights stand still.
    EXPECT_FALSE(level.shown(*m.LoadingAd));
    ASSERT_NE(Main::loadingPanel, nullptr);
    EXPECT_FALSE(Main::loadingPanel->activeSelf());
    run.seconds(3);
    EXPECT_FALSE(run.ads().overlay().modal());  // no full-screen advertisement
    for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_TRUE(level.pulsing(level.part(0, slot)));
    EXPECT_FALSE(level.shown(*m.secondSet));
    EXPECT_FALSE(level.shown(*m.fourthSet));
    EXPECT_FALSE(level.shown(*m.truckShadow));
    EXPECT_FALSE(m.truckLights->get<pf::AnimationPlayer>()->enabled());
    EXPECT_FALSE(level.shown(*m.doneShedChangingButton));
    EXPECT_LT(level.screenOf(*m.nextButton).y, 0);
    level.expectNothingTouchableUnderTheBanner("at the start");

    // 1-3. Nine parts, set by set; the set changes in the frame of the third fitting.
    pf::SceneObject* sets[] = {m.firstSet, m.secondSet, m.thirdSet};
    for (int set = 0; set < 3; ++set) {
        EXPECT_TRUE(level.shown(*sets[set])) << "set " << set;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            pf::SceneObject& part = level.part(set, slot);
            pf::SceneObject& place = DecorationRun::placeOf(part);
            EXPECT_TRUE(level.pulsing(part)) << "set " << set << " slot " << slot;
            level.press(part);
            level.slideFinger(level.screenOf(place), 20, 0);
            for (int frame = 0; frame < 60 && level.canBePickedUp(part); ++frame) run.frame();
            // Fitted with the finger still down: the part is on the truck and done in the tray.
            EXPECT_FALSE(level.canBePickedUp(part));
            EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 1);
            EXPECT_EQ(m.SelectedReference, nullptr);
            EXPECT_EQ(M::truckItemsPlacingCounter, set * 3 + static_cast<int>(slot) + 1);
            if (slot == 2) {
                EXPECT_FALSE(level.shown(*sets[set])) << "set " << set << " stays after its last part";
                if (set < 2) {
                    EXPECT_TRUE(level.shown(*sets[set + 1]));
                }
            }
            level.release();
        }
    }
    EXPECT_EQ(M::truckItemsPlacingCounter, 9);
    EXPECT_TRUE(level.shown(*m.fourthSet));
    EXPECT_TRUE(level.shown(*m.truckShadow));
    EXPECT_TRUE(m.truckLights->get<pf::AnimationPlayer>()->enabled());
    EXPECT_TRUE(level.pulsing(level.awning(0)));
    level.expectNothingTouchableUnderTheBanner("with the awnings out");

    // 4. Two awnings: the first brings the done button, the second replaces its picture.
    pf::SceneObject& awningPlace = DecorationRun::placeOf(level.awning(0));
    level.dragOnto(level.awning(0), awningPlace);
    EXPECT_EQ(M::shedPlacedCounter, 1);
    EXPECT_TRUE(level.shown(*m.doneShedChangingButton));
    level.dragOnto(level.awning(2), awningPlace);
    EXPECT_EQ(M::shedPlacedCounter, 2);
    EXPECT_EQ(DecorationRun::pictureOf(awningPlace).sprite, level.awning(2).get<pf::Image>()->sprite);
    EXPECT_TRUE(level.canBePickedUp(level.awning(0)));  // options stay usable
    run.tap(*m.doneShedChangingButton);
    EXPECT_FALSE(level.shown(*m.fourthSet));
    EXPECT_FALSE(level.shown(*m.doneShedChangingButton));
    EXPECT_TRUE(level.shown(*m.fifthSet));
    EXPECT_TRUE(level.pulsing(level.sticker(0)));

    // 5. A sticker, then its done button ends the level.
    pf::SceneObject& stickerPlace = DecorationRun::placeOf(level.sticker(0));
    level.dragOnto(level.sticker(3), stickerPlace);
    EXPECT_EQ(M::tattoPlacedCounter, 1);
    EXPECT_EQ(DecorationRun::pictureOf(stickerPlace).sprite, level.sticker(3).get<pf::Image>()->sprite);
    EXPECT_TRUE(level.shown(*m.doneTattooChangingButton));
    EXPECT_EQ(run.settings().getInt(keys::levelUnlock(0)), 0);
    const int goodJobs = level.timesPlayed("goodJobSound");
    run.tap(*m.doneTattooChangingButton);
    EXPECT_EQ(run.settings().getInt(keys::levelUnlock(0)), 1);
    EXPECT_TRUE(level.engine().levelFinished());
    EXPECT_EQ(level.timesPlayed("goodJobSound"), goodJobs + 1);
    EXPECT_TRUE(level.shown(m.finalPs->object()));
    EXPECT_FALSE(level.shown(*m.grid));
    EXPECT_FALSE(level.shown(*m.doneTattooChangingButton));

    // The next button comes on screen, pulsing, and leads to the selection through the
    // loading panel; there the cooking card is open.
    run.seconds(1.6);
    const pf::Vec2 next = level.screenOf(*m.nextButton);
    EXPECT_GT(next.y, 0);
    EXPECT_TRUE(level.pulsing(*m.nextButton));
    level.expectNothingTouchableUnderTheBanner("at the end");
    const int clicks = level.timesPlayed("buttonClick");
    run.tap(*m.nextButton);
    EXPECT_EQ(level.timesPlayed("buttonClick"), clicks + 2);
    ASSERT_NE(Main::loadingPanel, nullptr);
    EXPECT_TRUE(Main::loadingPanel->activeSelf());
    run.seconds(2.6);
    EXPECT_EQ(level.engine().sceneName(), "1Selection");
    pf::SceneObject* cooking = run.object("Canvas/Page2/CookingCard");
    ASSERT_NE(cooking, nullptr);
    EXPECT_TRUE(cooking->get<pf::Button>()->interactable);
}

}  // namespace
}  // namespace ft::testing
