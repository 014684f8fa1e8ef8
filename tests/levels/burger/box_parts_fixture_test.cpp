// The two packing routes on small fixture scenes: the box closed from its parts
// (BoxUpperPartsPlacer), which the burger's own scene does not offer, and the drop of
// the food into the box, whose first item stacks its layers in child order.
#include <string>

#include <gtest/gtest.h>

#include "levels/burger/burger_making_manager.h"
#include "levels/burger/burger_registry.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/time/tween.h"
#include "platform/ui/ui.h"
#include "support/scene_fixture.h"

namespace ft {
// These are declared by hand instead of through a header, so name and parameter type must stay in
// step with the definitions, or the test stops linking.
void registerShellComponents(pf::Registry& registry);
void registerFrameworkComponents(pf::Registry& registry);
}  // namespace ft

namespace ft::testing {
namespace {

// Passed to the scene fixture as its registration callback. The fixture scenes name their
// components by type string, so the shell, framework and burger types have to be registered before
// such a scene is loaded.
void registerGame(pf::Registry& registry) {
    registerShellComponents(registry);
    registerFrameworkComponents(registry);
    registerBurgerComponents(registry);
}

// The kitchen both routes share: the manager, the open box, a burst, the two kids and
// the closed box that is handed over; `refs` adds manager fields, `extra` the route's
// own objects, `canvas` its UI.
std::string kitchen(const std::string& refs, const std::string& extra, const std::string& canvas) {
    // Template for one kid, with NAME, X and IN as placeholders. Tween 0 walks the kid in to IN
    // and tween 1 takes it back out to X. Receiver must stay the first child, because calledKid()
    // reads its collider through child(0), and that collider starts disabled so that no kid counts
    // as called at the start.
    const std::string kid = R"({"name": "NAME", "ui": {"position": [X, 0], "size": [0.02, 0.03]}, "scale": 100,
        "components": [{"type": "Canvas", "sortingOrder": 4}, {"type": "Image", "sprite": "cooking/boy.svg"},
                       {"type": "UIAnimator", "tweenProperties": [
                           {"tweenType": "position", "finalVector": [IN, 0, 0], "time": 0.5},
                           {"tweenType": "position", "finalVector": [X, 0, 0], "time": 0.5}]}],
        "children": [{"name": "Receiver", "layer": 17, "components": [{"type": "BoxCollider", "size": [0.02, 0.03], "enabled": false}]},
                     {"name": "Eyes", "active": false, "ui": {"size": [0.02, 0.03]}, "components": [{"type": "Image", "sprite": "cooking/boy-eyes-closed.svg"}]}]})";
    // Fills the template for one kid: the boy waits at x -12 and walks in to -5, the girl mirrors
    // him from 12 to 5. Each search starts again from the front of the text, so a value containing
    // its own placeholder would loop forever, and a capital X or IN added elsewhere in the
    // template would be replaced too.
    auto kidAt = [&](const char* name, const char* x, const char* in) {
        std::string k = kid;
        for (auto [from, to] : {std::pair{"NAME", name}, std::pair{"X", x}, std::pair{"IN", in}})
            for (std::size_t at; (at = k.find(from)) != std::string::npos;) k.replace(at, std::string(from).size(), to);
        return k;
    };
    // The arguments are spliced into the middle of JSON lists, so refs, extra and canvas must each
    // be empty or end with a comma. Layers tie the pieces together: the open box is on 16, where
    // food is dropped, and the kids' receivers are on 17, the layer listed by TempBox. Sprite
    // sizes are tiny because the scale is 100: 0.026 by 0.02 gives a box of 2.6 by 2 units.
    return R"({"objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthoSize": 5}]},
        {"name": "Manager", "tag": "Manager", "components": [{"type": "BurgerMakingManager",
            "box": "Box", "boy": "Canvas/Boy", "girl": "Canvas/Girl", "tempBox": "Canvas/TempBox", "tempBox2": "Canvas/TempBox2",
            "boxUpperRibben": "Canvas/Ribbon", "buggerUpperLayerPlate": "Canvas/TopPlate", )" + refs + R"(
            "burgerEnv": "Env", "burgerPackingEnv": "PackingEnv", "itemPlacingPs": ["Burst"]}]},
        {"name": "Env"}, {"name": "PackingEnv", "active": false},
        {"name": "Box", "layer": 16, "position": [-3, -2, 0], "scale": 100, "components": [
            {"type": "SpriteRenderer", "sprite": "cooking/box-open.svg", "size": [0.026, 0.02]},
            {"type": "BoxCollider", "size": [0.026, 0.02]}]},
        {"name": "Burst", "components": [{"type": "ParticleSystem", "sprite": "particles/star.svg", "burst": 5, "playOnAwake": false}]},
        )" + extra + R"(
        {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
            )" + canvas + R"(
            {"name": "Ribbon", "ui": {"position": [9, 3], "size": [1, 1]}, "components": [{"type": "Image", "sprite": "particles/star.svg"},
                {"type": "UIAnimator", "tweenProperties": [{"tweenType": "position", "finalVector": [0, 3, 0], "time": 0.5}]}]},
            {"name": "TopPlate", "ui": {"position": [9, -3], "size": [1, 1]}, "components": [{"type": "Image", "sprite": "cooking/plate.svg"},
                {"type": "UIAnimator", "tweenProperties": [{"tweenType": "position", "finalVector": [4, -3, 0], "time": 0.5},
                                                          {"tweenType": "position", "finalVector": [9, -3, 0], "time": 0.5}]}]},
            {"name": "TempBox2", "active": false, "ui": {"position": [-3, -2], "size": [2, 1.5]}, "components": [{"type": "Image", "sprite": "cooking/box-closed.svg"}]},
            {"name": "TempBox", "tag": "SelectAble", "active": false, "ui": {"position": [0, -2], "size": [2, 1.5]}, "components": [
                {"type": "Canvas", "sortingOrder": 1}, {"type": "Image", "sprite": "cooking/box-closed.svg"}, {"type": "Button"},
                {"type": "FinlBoxDeleverController", "CurrentlySelectedLayer": [17]}]},
            )" + kidAt("Boy", "-12", "-5") + "," + kidAt("Girl", "12", "5") + R"(
        ]}]})";
}

// A draggable UI piece of the fixture.
std::string piece(const std::string& name, const std::string& pos, const std::string& picture, const std::string& controller,
                  int layer, const std::string& children) {
    // The position is text such as "0, -3.5", pasted between brackets, and the layer is the one
    // whose places the piece looks for. Children are comma-separated objects without a trailing
    // comma, or nothing. The result has no trailing comma either, so the caller adds one when more
    // objects follow.
    return R"({"name": ")" + name + R"(", "tag": "SelectAble", "ui": {"position": [)" + pos + R"(], "size": [1.6, 1]}, "components": [
        {"type": "Canvas", "sortingOrder": 1}, {"type": "Image", "sprite": ")" + picture + R"("}, {"type": "Button"},
        {"type": ")" + controller + R"(", "CurrentlySelectedLayer": [)" + std::to_string(layer) + R"(]}], "children": [)" + children + "]}";
}

class PackingFixture : public ::testing::Test {
protected:
    PackingFixture() : fixture(registerGame) {}

    pf::testing::SceneFixture fixture;

    // Walks a path such as Canvas/Plate/Burger one name at a time: the first is looked up in the
    // scene, each later one among the children of the object just found. A missing name throws
    // with the whole path, so the test fails with a readable message instead of dereferencing
    // null.
    pf::SceneObject& at(const std::string& path) {
        pf::SceneObject* o = nullptr;
        std::size_t start = 0;
        while (true) {
            const auto slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            o = o ? o->findChild(part) : fixture.find(part);
            if (!o) throw std::runtime_error("no object " + path);
            if (slash == std::string::npos) return *o;
            start = slash + 1;
        }
    }
    // Needs a started scene, since neither the tagged object nor its component is checked for
    // null.
    BurgerMakingManager& level() { return *fixture.engine().findWithTag("Manager")->get<BurgerMakingManager>(); }
    pf::HeadlessRun& run() { return fixture.run(); }
    // Reads world sprites only; a UI object carries its colour in pf::Image and has to be read
    // through that, as the plate is further down.
    float alpha(const std::string& path) { return at(path).get<pf::SpriteRenderer>()->color.a; }
    bool colliderOn(pf::SceneObject& o) { return o.get<pf::BoxCollider>()->enabled(); }
    // A kid counts as called once the collider of its Receiver is enabled. The boy is looked at
    // first, and null means that nobody has been called yet. Tests take whichever kid is returned,
    // so they don't depend on which one comes.
    pf::SceneObject* calledKid() {
        for (pf::SceneObject* kid : {level().boy, level().girl})
            if (colliderOn(*kid->child(0))) return kid;
        return nullptr;
    }
    // Picks `object` up and holds the finger over `target` until it has caught up.
    void carry(const pf::SceneObject& object, const pf::SceneObject& target) {
        run().pointerDown(run().screenPointOf(object));
        run().frame();
        // The target's screen point is taken anew every frame, so a moving target is followed. The
        // finger is still down at the end, and the caller has to release it.
        for (int i = 0; i < 30; ++i) {
            run().pointerMove(run().screenPointOf(target));
            run().frame();
        }
    }
    void drop(const pf::SceneObject& object, const pf::SceneObject& target) {
        carry(object, target);
        run().pointerUp();
        // One more frame lets the engine handle the release before the caller checks anything.
        run().frame();
    }
};

TEST_F(PackingFixture, TheBoxClosedFromItsPartsSlidesToTheMiddleAndOneKidComesForIt) {
    // Both places and both parts use layer 18, so the layer alone can't tell the lid from the bow.
    // The places start with alpha 0, which makes a filled place recognisable by its alpha of 1.
    const std::string places = R"(
        {"name": "LidPlace", "layer": 18, "position": [-3, 1, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "cooking/box-closed.svg", "size": [2, 1], "color": "#ffffff00"}, {"type": "BoxCollider", "size": [2, 1]}]},
        {"name": "BowPlace", "layer": 18, "position": [3, 1, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "particles/star.svg", "size": [1, 1], "color": "#ffffff00"}, {"type": "BoxCollider", "size": [2, 1]}]},)";
    const std::string parts = piece("Lid", "0, -3.5", "cooking/box-closed.svg", "BoxUpperPartsPlacer", 18, R"({"name": "boxParts"})") + "," +
                              piece("Bow", "4, -3.5", "particles/star.svg", "BoxUpperPartsPlacer", 18, R"({"name": "boxParts"})") + ",";
    fixture.writeScene("Parts", kitchen("", places, parts));
    ASSERT_TRUE(fixture.start("Parts")) << fixture.engine().lastLoadError();
    BurgerMakingManager& m = level();
    pf::SceneObject& lid = at("Canvas/Lid");
    pf::SceneObject& bow = at("Canvas/Bow");

    // Each part is refused by the other's place.
    carry(lid, at("BowPlace"));
    EXPECT_TRUE(lid.activeSelf());
    EXPECT_EQ(BurgerMakingManager::boxPartsCounter, 0);
    EXPECT_EQ(alpha("BowPlace"), 0);
    run().pointerUp();
    run().frame();

    // The lid on its place: the ribbon comes in, packing opens.
    drop(lid, at("LidPlace"));
    EXPECT_EQ(BurgerMakingManager::boxPartsCounter, 1);
    EXPECT_FALSE(lid.activeSelf());
    EXPECT_EQ(alpha("LidPlace"), 1);
    EXPECT_FALSE(colliderOn(at("LidPlace")));
    EXPECT_FALSE(m.burgerEnv->activeSelf());
    EXPECT_TRUE(m.burgerPackingEnv->activeSelf());
    // Slightly longer than the ribbon's 0.5 s tween, which brings it from x 9 to 0.
    run().seconds(0.6);
    EXPECT_NEAR(m.boxUpperRibben->anchoredPosition().x, 0, 1e-3);
    EXPECT_EQ(calledKid(), nullptr);

    // The bow: the box slides to the middle in 1.0 s, a kid comes, and 1.1 s after the
    // bow the box is swapped for the closed box that pulses to be handed over.
    carry(bow, at("LidPlace"));
    EXPECT_TRUE(bow.activeSelf());
    // The finger is still down from the carry, and the part is taken without a release. Stopping
    // at the very frame the counter reaches 2 keeps the times below measured from the placement; a
    // drop() here would go on for its fixed number of frames and blur them.
    for (int i = 0; i < 60 && BurgerMakingManager::boxPartsCounter < 2; ++i) {
        run().pointerMove(run().screenPointOf(at("BowPlace")));
        run().frame();
    }
    run().pointerUp();
    EXPECT_EQ(BurgerMakingManager::boxPartsCounter, 2);
    pf::SceneObject* kid = calledKid();
    ASSERT_NE(kid, nullptr);
    run().seconds(1.0);
    EXPECT_NEAR(m.box->worldPosition().x, 0, 1e-3);
    EXPECT_NEAR(m.box->worldPosition().y, -2, 1e-3);
    // At 1.0 s the slide from x -3 to 0 is done but the swap at 1.1 s is still ahead; the next 0.2
    // s lead to 1.2 s, just past it.
    EXPECT_FALSE(m.tempBox->activeSelf());
    run().seconds(0.2);
    EXPECT_FALSE(m.box->activeSelf());
    EXPECT_TRUE(m.tempBox->activeSelf());
    EXPECT_TRUE(fixture.engine().tweens().isPulsing(*m.tempBox));

    // Handed to the kid who came: the level is over and the rotation moves on.
    run().seconds(0.5);
    drop(*m.tempBox, *kid);
    EXPECT_FALSE(m.tempBox->activeSelf());
    EXPECT_TRUE(fixture.engine().levelFinished());
    // The key is spelled out here, so this also pins the name under which the rotation is stored.
    EXPECT_EQ(fixture.engine().settings().getInt("CurrentlyLoadedScene"), 1);
}

TEST_F(PackingFixture, TheFirstItemInTheBoxStacksItsLayersInChildOrder) {
    // Three layers that share one sorting order, 10 for the burger and 20 for the fries, so that
    // any restacking shows up as a changed number.
    auto layers = [](int order) {
        std::string out;
        for (int k = 0; k < 3; ++k) {
            if (k) out += ",";
            out += R"({"name": "Layer)" + std::to_string(k) + R"(", "components": [{"type": "SpriteRenderer", "sprite": "burger/cheese.svg", "size": [1, 0.3], "sortingOrder": )" +
                   std::to_string(order) + "}]}";
        }
        return out;
    };
    // The burger is a child of the plate, so its position is relative to it and packing has to
    // move it to another parent. The fries lie directly on the canvas.
    const std::string food =
        R"({"name": "Plate", "ui": {"position": [3, -2], "size": [2, 0.6]}, "components": [{"type": "Image", "sprite": "cooking/plate.svg"}], "children": [)" +
        piece("Burger", "0, 0.6", "burger/burger.svg", "FinalBurgerPlacerController", 16, layers(10)) + "]}," +
        piece("Fries", "5, -2", "cooking/fries.svg", "FinalBurgerPlacerController", 16, layers(20)) + ",";
    fixture.writeScene("Packing", kitchen(R"("fries": "Canvas/Fries", "finalBurger": "Canvas/Plate/Burger",)", "", food));
    ASSERT_TRUE(fixture.start("Packing"));
    BurgerMakingManager& m = level();
    pf::SceneObject& burger = *m.finalBurger;
    pf::SceneObject& fries = *m.fries;
    // With equal names, only the order of packing can tell the two apart: the first must be
    // restacked and the second left alone. The references were taken before, so the renaming
    // doesn't disturb them.
    fries.setName("Burger");  // both items go by the burger's name

    drop(burger, *m.box);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 1);
    run().seconds(0.8);
    // The shared order 10 becomes 1, 2 and 3 for children 0, 1 and 2.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(burger.child(k)->get<pf::SpriteRenderer>()->sortingOrder, static_cast<int>(k) + 1);
    EXPECT_EQ(burger.get<pf::Canvas>()->sortingOrder, 2);
    EXPECT_EQ(burger.parent(), m.box);
    EXPECT_NEAR(burger.worldPosition().x, m.box->worldPosition().x, 1e-3);
    // With the box at scale 100, the burger's local scale has to be a hundredth of kBurgerRest for
    // this to hold.
    EXPECT_NEAR(burger.lossyScale().x, BurgerMakingManager::kBurgerRest, 1e-6);  // its size on screen kept under the box
    EXPECT_EQ(at("Canvas/Plate").get<pf::Image>()->color.a, 0);

    drop(fries, *m.box);
    EXPECT_EQ(BurgerMakingManager::finalBurgerCounter, 2);
    EXPECT_FALSE(colliderOn(*m.box));
    run().seconds(0.8);
    // The second item keeps its order of 20 on every layer, although it now bears the burger's
    // name.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(fries.child(k)->get<pf::SpriteRenderer>()->sortingOrder, 20);
    EXPECT_EQ(fries.parent(), m.box);
    // Both items are children of the box by now, so hiding it hides them as well. TempBox2, set at
    // the same coordinates of -3 and -2, shows the closed box in its place.
    EXPECT_FALSE(m.box->activeSelf());
    EXPECT_TRUE(m.tempBox2->activeSelf());
    EXPECT_NE(calledKid(), nullptr);
}

}  // namespace
}  // namespace ft::testing
