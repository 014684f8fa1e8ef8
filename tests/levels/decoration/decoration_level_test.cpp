// The decoration level's rules one at a time, through the real pointer: what fits where,
// what a fitted part still does, the cheers, the pulses and previews of the two choices,
// the rate prompt's call at the start, the unlock key, and the autoplay getting through.
#include <gtest/gtest.h>

#include <string>

#include "decoration_run.h"
#include "platform/autoplay/autoplay_bot.h"
#include "platform/physics/physics.h"
#include "platform/rate/rate_prompt.h"

namespace ft::testing {
namespace {

using M = AssemblingManager;

TEST(DecorationLevel, APartFitsOnlyOntoItsOwnPlaceAndAtOnce) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& wheel = level.part(0, 2);  // the front wheel, whose way to the door misses its own place
    pf::SceneObject& doorPlace = DecorationRun::placeOf(level.part(0, 1));

    // Held over the door's place the wheel is not fitted: the drag goes on.
    level.press(wheel);
    EXPECT_FLOAT_EQ(level.scaleOf(wheel), 3);
    level.slideFinger(level.screenOf(doorPlace));
    EXPECT_EQ(level.level().SelectedReference, &wheel);
    EXPECT_EQ(M::truckItemsPlacingCounter, 0);
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(doorPlace).color.a, 0);

    // Over its own place it is fitted before the finger is lifted.
    level.slideFinger(level.screenOf(DecorationRun::placeOf(wheel)));
    EXPECT_EQ(M::truckItemsPlacingCounter, 1);
    EXPECT_EQ(level.level().SelectedReference, nullptr);
    EXPECT_FLOAT_EQ(level.scaleOf(wheel), 1);
    level.release();
}

TEST(DecorationLevel, AFittedPartIsDoneInTheTrayAndItsPlaceTakesNothing) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& wheel = level.part(0, 0);
    pf::SceneObject& place = DecorationRun::placeOf(wheel);
    const pf::Vec3 inTheTray = wheel.worldPosition();
    level.fit(wheel);

    EXPECT_EQ(wheel.worldPosition(), inTheTray);
    EXPECT_FALSE(level.canBePickedUp(wheel));
    EXPECT_FALSE(level.pulsing(wheel));
    EXPECT_TRUE(level.shown(*wheel.findChild("Tick")));
    EXPECT_EQ(wheel.get<pf::Canvas>()->sortingOrder, 1);  // among the slots again, not above every panel
    EXPECT_FALSE(level.pulsing(place));
    EXPECT_FALSE(place.get<pf::BoxCollider>()->enabled());

    // Pressed again it stays where it is; nothing is dragged.
    level.press(wheel);
    level.slideFinger(level.screenOf(place));
    EXPECT_EQ(level.level().SelectedReference, nullptr);
    EXPECT_EQ(wheel.worldPosition(), inTheTray);
    level.release();
    EXPECT_EQ(M::truckItemsPlacingCounter, 1);
}

TEST(DecorationLevel, APartLetGoAwayFromTheTruckGoesBackAndInvitesAgain) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    pf::SceneObject& door = level.part(0, 1);
    pf::SceneObject& place = DecorationRun::placeOf(door);
    const pf::Vec3 inTheTray = door.worldPosition();

    // Held: the other parts stop pulsing, the part's place previews it and pulses.
    level.press(door);
    for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_FALSE(level.pulsing(level.part(0, slot)));
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 0.5f);
    EXPECT_TRUE(level.pulsing(place));
    level.slideFinger(level.screenOf(level.part(0, 2)) + pf::Vec2{0, 200});
    level.release();

    EXPECT_EQ(door.worldPosition(), inTheTray);
    EXPECT_FLOAT_EQ(level.scaleOf(door), 1);
    EXPECT_EQ(door.get<pf::Canvas>()->sortingOrder, 1);
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 0);
    EXPECT_FALSE(level.pulsing(place));
    for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_TRUE(level.pulsing(level.part(0, slot)));
    EXPECT_EQ(M::truckItemsPlacingCounter, 0);
}

TEST(DecorationLevel, TheFirstTwoFittingsHaveTheirOwnCheer) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    for (int fitted = 1; fitted <= 9; ++fitted) {
        const int first = level.timesPlayed("CongratsSound1"), later = level.timesPlayed("CongratsSound");
        level.fit(level.part((fitted - 1) / 3, static_cast<std::size_t>((fitted - 1) % 3)));
        ASSERT_EQ(M::truckItemsPlacingCounter, fitted);
        const bool own = fitted <= 2;
        EXPECT_EQ(level.timesPlayed("CongratsSound1"), first + (own ? 1 : 0)) << "fitting " << fitted;
        EXPECT_EQ(level.timesPlayed("CongratsSound"), later + (own ? 0 : 1)) << "fitting " << fitted;
    }
}

TEST(DecorationLevel, EachSetPulsesWhileItIsOnShowAndOnlyThen) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    level.fitSet(0);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(level.pulsing(level.part(1, slot))) << slot;
        EXPECT_FALSE(level.pulsing(level.part(0, slot))) << slot;
    }
    level.fitSet(1);
    for (std::size_t slot = 0; slot < 3; ++slot) EXPECT_TRUE(level.pulsing(level.part(2, slot))) << slot;
}

// The two choices: awning (after the nine parts) and sticker (after the awning's done button).
struct ChoiceCase {
    const char* name;
    bool sticker;
    float dragScale;
};

class DecorationChoice : public ::testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.loaded);
        level.fitAllParts();
        if (GetParam().sticker) {
            level.dragOnto(level.awning(1), DecorationRun::placeOf(level.awning(1)));
            level.run->tap(*level.level().doneShedChangingButton);
        }
    }
    pf::SceneObject& option(std::size_t slot) { return GetParam().sticker ? level.sticker(slot) : level.awning(slot); }
    pf::SceneObject& doneButton() {
        return GetParam().sticker ? *level.level().doneTattooChangingButton : *level.level().doneShedChangingButton;
    }
    std::int32_t placed() const { return GetParam().sticker ? M::tattoPlacedCounter : M::shedPlacedCounter; }

    DecorationRun level;
};

TEST_P(DecorationChoice, TheFirstOptionAndThePreviewInviteOnlyUntilTheFirstPlacement) {
    pf::SceneObject& first = option(0);
    pf::SceneObject& place = DecorationRun::placeOf(first);
    EXPECT_TRUE(level.pulsing(first));
    EXPECT_FALSE(level.shown(doneButton()));

    // Before the first placement: any option held shows itself on the place, the first
    // option's pulse rests meanwhile and comes back when the option is let go.
    level.press(option(2));
    EXPECT_FALSE(level.pulsing(first));
    EXPECT_FLOAT_EQ(level.scaleOf(option(2)), GetParam().dragScale);
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 0.5f);
    EXPECT_EQ(DecorationRun::pictureOf(place).sprite, option(2).get<pf::Image>()->sprite);
    EXPECT_TRUE(level.pulsing(place));
    level.release();
    EXPECT_TRUE(level.pulsing(first));
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 0);
    EXPECT_FALSE(level.pulsing(place));

    // The first option itself is held at the same size as the others.
    level.press(first);
    EXPECT_FLOAT_EQ(level.scaleOf(first), GetParam().dragScale);
    level.release();

    // The first placement brings the done button; from then on nothing invites to drag.
    level.dragOnto(option(1), place);
    EXPECT_EQ(placed(), 1);
    EXPECT_TRUE(level.shown(doneButton()));
    EXPECT_TRUE(level.pulsing(doneButton()));
    EXPECT_FALSE(level.pulsing(first));
    EXPECT_FALSE(level.pulsing(place));
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 1);

    level.press(option(3));
    EXPECT_EQ(DecorationRun::pictureOf(place).sprite, option(1).get<pf::Image>()->sprite);  // no preview
    EXPECT_FALSE(level.pulsing(place));
    level.slideFinger(level.screenOf(option(3)) + pf::Vec2{0, 150});
    level.release();
    EXPECT_FALSE(level.pulsing(first));
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 1);

    // A second option replaces the picture, bursts and cheers again; the done button stays.
    const int cheers = level.timesPlayed("CongratsSound");
    level.dragOnto(option(3), place);
    EXPECT_EQ(placed(), 2);
    EXPECT_EQ(DecorationRun::pictureOf(place).sprite, option(3).get<pf::Image>()->sprite);
    EXPECT_EQ(level.timesPlayed("CongratsSound"), cheers + 1);
    EXPECT_TRUE(level.shown(doneButton()));
    EXPECT_TRUE(place.get<pf::BoxCollider>()->enabled());
    EXPECT_TRUE(level.canBePickedUp(option(3)));
}

INSTANTIATE_TEST_SUITE_P(Decoration, DecorationChoice,
                         ::testing::Values(ChoiceCase{"Awning", false, 3}, ChoiceCase{"Sticker", true, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

// Nothing on the truck's side shows where a sticker goes until the stickers come: then
// its spot is marked like the parts' places, and the sticker put there covers the mark.
TEST(DecorationLevel, TheStickersSpotIsMarkedOnceTheStickersCome) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    ASSERT_NE(level.level().stickerSpot, nullptr);
    const pf::SceneObject& spot = *level.level().stickerSpot;
    EXPECT_FALSE(level.shown(spot));
    level.fitAllParts();
    level.dragOnto(level.awning(0), DecorationRun::placeOf(level.awning(0)));
    EXPECT_FALSE(level.shown(spot)) << "the awning is being chosen";

    level.run->tap(*level.level().doneShedChangingButton);
    EXPECT_TRUE(level.shown(spot));
    pf::SceneObject& place = DecorationRun::placeOf(level.sticker(0));
    EXPECT_EQ(spot.parent(), &place) << "the mark is on the sticker's own place";
    EXPECT_GT(spot.get<pf::SpriteRenderer>()->color.a, 0.5f);

    level.dragOnto(level.sticker(2), place);
    EXPECT_FLOAT_EQ(DecorationRun::pictureOf(place).color.a, 1);
    EXPECT_GT(DecorationRun::pictureOf(place).sortingOrder, spot.get<pf::SpriteRenderer>()->sortingOrder) << "the sticker covers the mark";
}

void finishTheLevel(DecorationRun& level) {
    level.fitAllParts();
    level.dragOnto(level.awning(0), DecorationRun::placeOf(level.awning(0)));
    level.run->tap(*level.level().doneShedChangingButton);
    level.dragOnto(level.sticker(0), DecorationRun::placeOf(level.sticker(0)));
    level.run->tap(*level.level().doneTattooChangingButton);
}

TEST(DecorationLevel, EveryCompletionStoresTheCookingUnlockAndEveryStartBeginsAfresh) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    finishTheLevel(level);
    EXPECT_EQ(level.run->settings().getInt(keys::levelUnlock(0)), 1);

    level.run->settings().setInt(keys::levelUnlock(0), 0);
    ASSERT_TRUE(level.startLevel());
    EXPECT_EQ(M::truckItemsPlacingCounter, 0);
    EXPECT_EQ(M::shedPlacedCounter, 0);
    EXPECT_EQ(M::tattoPlacedCounter, 0);
    EXPECT_TRUE(level.shown(*level.level().firstSet));
    finishTheLevel(level);
    EXPECT_EQ(level.run->settings().getInt(keys::levelUnlock(0)), 1);
}

TEST(DecorationLevel, EachStartCountsOneEventOnTheRatePromptThatStaysAwayOnAFirstRun) {
    DecorationRun level;
    ASSERT_TRUE(level.loaded);
    EXPECT_EQ(level.rateEventsCounted(), 1);
    EXPECT_FALSE(level.run->ratePrompt().visible());
    for (int frame = 0; frame < 120; ++frame) level.run->frame();
    EXPECT_EQ(level.rateEventsCounted(), 1);
    ASSERT_TRUE(level.startLevel());
    EXPECT_EQ(level.rateEventsCounted(), 2);
}

TEST(DecorationLevel, ADueRatePromptComesUpOverTheLevelAndLaterLetsThePlayGoOn) {
    DecorationRun level(1280, 720, RatePromptDue::Yes);
    ASSERT_TRUE(level.loaded);
    EXPECT_EQ(level.rateEventsCounted(), 2);
    ASSERT_TRUE(level.run->ratePrompt().visible());
    EXPECT_TRUE(level.pulsing(level.part(0, 0)));  // the level has started behind it

    // While it is up the level takes no press; "Later" closes it without the store.
    level.press(level.part(0, 0));
    EXPECT_EQ(level.level().SelectedReference, nullptr);
    level.release();
    ASSERT_TRUE(level.run->tapOverlay(level.run->ratePrompt(), "Later"));
    EXPECT_FALSE(level.run->ratePrompt().visible());
    EXPECT_TRUE(level.run->device().openedUrls.empty());
    level.fit(level.part(0, 0));
    EXPECT_EQ(M::truckItemsPlacingCounter, 1);

    // The next start counts again but the prompt waits after "Later".
    ASSERT_TRUE(level.startLevel());
    EXPECT_EQ(level.rateEventsCounted(), 3);
    EXPECT_FALSE(level.run->ratePrompt().visible());
}

struct AutoplayCase {
    int width, height;
    RatePromptDue due;
};

class DecorationAutoplay : public ::testing::TestWithParam<AutoplayCase> {};

TEST_P(DecorationAutoplay, FinishesTheLevelByFollowingThePulsesWithoutRatingAndNothingTouchableUnderTheBanner) {
    DecorationRun level(GetParam().width, GetParam().height, GetParam().due);
    ASSERT_TRUE(level.loaded);
    pf::AutoplayBot bot(1);
    const int maxFrames = 120 * 60;
    int frame = 0;
    for (; frame < maxFrames && !level.engine().levelFinished(); ++frame) {
        bot.fill(level.engine().input(), level.engine());
        level.engine().step(level.run->frameTime());
        if (frame % 30 == 0) level.expectNothingTouchableUnderTheBanner("at frame " + std::to_string(frame));
    }
    EXPECT_TRUE(level.engine().levelFinished()) << "after " << frame / 60 << " s";
    EXPECT_EQ(M::truckItemsPlacingCounter, 9);
    EXPECT_GE(M::shedPlacedCounter, 1);
    EXPECT_GE(M::tattoPlacedCounter, 1);
    EXPECT_EQ(level.run->settings().getInt(keys::levelUnlock(0)), 1);
    EXPECT_FALSE(level.run->ratePrompt().visible());
    EXPECT_TRUE(level.run->device().openedUrls.empty());  // never rated, never at the store
}

INSTANTIATE_TEST_SUITE_P(Decoration, DecorationAutoplay,
                         ::testing::Values(AutoplayCase{1024, 768, RatePromptDue::No}, AutoplayCase{1280, 720, RatePromptDue::No},
                                           AutoplayCase{2400, 1080, RatePromptDue::No},
                                           AutoplayCase{1024, 768, RatePromptDue::Yes}, AutoplayCase{1280, 720, RatePromptDue::Yes},
                                           AutoplayCase{2400, 1080, RatePromptDue::Yes}),
                         [](const auto& c) {
                             return std::to_string(c.param.width) + "x" + std::to_string(c.param.height) +
                                    (c.param.due == RatePromptDue::Yes ? "WithTheRatePrompt" : "");
                         });

}  // namespace
}  // namespace ft::testing
