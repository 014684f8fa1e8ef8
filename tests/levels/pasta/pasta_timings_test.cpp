// The pasta level's waits, each a frame before and a frame after its end (support/timed_waits.h).
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "pasta_run.h"
#include "support/test_name.h"
#include "support/timed_waits.h"

namespace ft::testing {
namespace {

using Wait = TimedWait<PastaRun>;

// Plays every task before `task`.
std::function<void(PastaRun&)> upTo(PastaTask task) {
    return [task](PastaRun& l) { l.doTasksUpTo(task); };
}

double pourIntoThePot(PastaRun& level, const pf::SceneObject& object) { return level.carryUntilTaken(object, level.pot()); }
double serve(PastaRun& l) { return l.carryUntilTaken(*l.level().finalPasta, *l.level().finalPastaPlate); }
pf::SceneObject& heap(PastaRun& l) { return *l.level().finalPastaPlate->child(1); }

// Everything up to the pan emptied: the frame the cooking area goes and the plate moves aside.
void serveThePasta(PastaRun& l) {
    l.doTasksUpTo(PastaTask::Serve);
    serve(l);
}
double stoveGoes(PastaRun& l) { return frameWhen(l, [&] { return !l.shown(*l.level().stoveEnv); }); }
bool plateAside(PastaRun& l) {
    const pf::Vec3 to = l.level().finalPastaPlatePos->worldPosition(), at = l.level().finalPastaPlate->worldPosition();
    return arrived(at.x, to.x) && arrived(at.y, to.y);
}

double packTheFries(PastaRun& l) { return l.carryUntilTaken(l.fries(), *l.level().box); }
// Everything up to the closed box coming out.
void packAll(PastaRun& l) {
    l.doTasksUpTo(PastaTask::PackFries);
    packTheFries(l);
}
double closedBoxShows(PastaRun& l) { return frameWhen(l, [&] { return l.shown(*l.level().closeBox); }); }

std::vector<Wait> waits() {
    return {
        {"the water jug comes 0.5 s after the raw pasta is tipped in", upTo(PastaTask::RawPasta),
         [](PastaRun& l) { return pourIntoThePot(l, *l.level().pastaPlate); }, 0.5,
         [](PastaRun& l) { return l.pulsing(*l.level().waterJug); }},
        {"the water layer grows to its full size in 3 s", upTo(PastaTask::Water),
         [](PastaRun& l) { return pourIntoThePot(l, *l.level().waterJug); }, 3.0,
         [](PastaRun& l) { return arrived(l.scaleOf(l.waterLayer()), 1); }},
        {"the oil layer grows to its full size in 3 s", upTo(PastaTask::Oil),
         [](PastaRun& l) { return pourIntoThePot(l, *l.level().oilBottle); }, 3.0,
         [](PastaRun& l) { return arrived(l.scaleOf(l.oilLayer()), 1); }},
        {"the ingredients come 3.1 s after the oil reaches the pot", upTo(PastaTask::Oil),
         [](PastaRun& l) { return pourIntoThePot(l, *l.level().oilBottle); }, 3.1,
         [](PastaRun& l) { return l.shown(l.ingredient(1)); }},
        {"the pasta heap on the plate grows in 0.8 s", upTo(PastaTask::Serve), serve, 0.8,
         [](PastaRun& l) { return arrived(l.scaleOf(heap(l)), 1); }},
        {"the pan empties and the cooking area goes 2.8 s after serving", upTo(PastaTask::Serve), serve,
         2.8, [](PastaRun& l) { return !l.shown(*l.level().stoveEnv); }},
        {"the plate moves aside in 1 s", serveThePasta, stoveGoes, 1.0, plateAside},
        {"the served pasta can be taken 1.1 s after the plate starts aside", serveThePasta, stoveGoes, 1.1,
         [](PastaRun& l) { return l.interactable(l.servedPasta()); }},
        {"the fries come 0.6 s after the served pasta is taken, once it has dropped in",
         upTo(PastaTask::PackPasta),
         [](PastaRun& l) { return l.carryUntilTaken(l.servedPasta(), *l.level().box); }, 0.6,
         [](PastaRun& l) { return l.pulsing(l.fries()); }},
        {"the closed box comes 1.6 s after the fries are taken, their drop and a second",
         upTo(PastaTask::PackFries), packTheFries, 1.6,
         [](PastaRun& l) { return l.shown(*l.level().closeBox); }},
        {"the closed box slides to the middle in 1 s", packAll, closedBoxShows, 1.0,
         [](PastaRun& l) { return arrived(l.level().closeBox->localPosition().x, 0); }},
        {"the stove switch takes a press 3 s after the water starts pouring", upTo(PastaTask::Water),
         [](PastaRun& l) { return pourIntoThePot(l, *l.level().waterJug); }, 3.0,
         [](PastaRun& l) { return l.interactable(*l.level().stoveOnButton); }},
        {"the other ingredients unlock 0.3 s after one is poured", upTo(PastaTask::Ingredients),
         [](PastaRun& l) { return pourIntoThePot(l, l.ingredient(1)); }, 0.3,
         [](PastaRun& l) { return l.interactable(l.ingredient(2)); }},
        {"the mixing spoon comes 0.3 s after the fourth ingredient",
         [](PastaRun& l) {
             l.doTasksUpTo(PastaTask::Ingredients);
             for (int k = 1; k <= 3; ++k) {
                 pourIntoThePot(l, l.ingredient(k));
                 l.run->seconds(0.4);
             }
         },
         [](PastaRun& l) { return pourIntoThePot(l, l.ingredient(4)); }, 0.3,
         [](PastaRun& l) { return l.pulsing(*l.level().spoonForPastaMixing); }},
    };
}

class PastaWaits : public ::testing::TestWithParam<Wait> {};

TEST_P(PastaWaits, HoldBackUntilTheirEndAndNoLonger) { expectEndsOnTime(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Level, PastaWaits, ::testing::ValuesIn(waits()), ft::testing::nameFromWhat<Wait>);

}  // namespace
}  // namespace ft::testing
