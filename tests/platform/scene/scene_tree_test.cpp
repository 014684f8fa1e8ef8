#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

// Records every hook the engine calls, in order, across all instances.
std::vector<std::string>* gHooks = nullptr;

class Hooks : public Component {
public:
    std::string label;
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override {
        if (updates++ == 0) note("update");
    }
    void onDestroy() override { note("destroy"); }
    int updates = 0;

private:
    void note(const char* hook) {
        if (gHooks) gHooks->push_back(label + ":" + hook);
    }
};

// Changes the tree from inside its own per-frame step.
class Mutator : public Component {
public:
    SceneObject* victim = nullptr;
    SceneObject* sleeper = nullptr;
    int frames = 0;
    void update() override {
        if (frames++ != 0) return;
        Engine& e = engine();
        for (int i = 0; i < 50; ++i) e.createObject("Spawned" + std::to_string(i), &object());
        if (victim) e.destroy(*victim);
        if (sleeper) sleeper->setActive(false);
    }
};

void registerTestComponents(Registry& r) {
    r.component<Hooks>("Hooks").field("label", &Hooks::label);
    r.component<Mutator>("Mutator").field("victim", &Mutator::victim).field("sleeper", &Mutator::sleeper);
}

const char* kScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Root", "tag": "Boss", "components": [{"type": "Hooks", "label": "root"}], "children": [
    {"name": "A", "children": [{"name": "A0"}, {"name": "A1", "children": [{"name": "A10"}]}]},
    {"name": "B", "active": false, "components": [{"type": "Hooks", "label": "b"}]}
  ]},
  {"name": "Mutator", "components": [{"type": "Mutator", "victim": "Root/A", "sleeper": "Root"}]}
]})";

struct TreeTest : ::testing::Test {
    std::vector<std::string> hooks;
    SceneFixture f{registerTestComponents};
    void SetUp() override {
        gHooks = &hooks;
        f.writeScene("Tree", kScene);
    }
    void TearDown() override { gHooks = nullptr; }
};

TEST_F(TreeTest, LookupsByPathTagAndComponent) {
    ASSERT_TRUE(f.engine().loadSceneNow("Tree"));  // no frame yet: the mutator has not run
    SceneObject* root = f.engine().findWithTag("Boss");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->childAtPath("0/1/0"), nullptr);
    EXPECT_EQ(root->childAtPath("0/1/0")->name(), "A10");
    EXPECT_EQ(root->childAtPath("0/5"), nullptr);
    EXPECT_EQ(root->childAtPath("x"), nullptr);
    EXPECT_EQ(f.engine().findComponents<Hooks>().size(), 2u);
}

TEST_F(TreeTest, HooksRunInTheirOrderAndInactiveObjectsWaitForActivation) {
    ASSERT_TRUE(f.start("Tree"));
    // The mutator switched Root off in its first update, so B never started.
    const std::vector<std::string> expected{"root:awake", "root:enable", "b:awake", "root:start", "root:update", "root:disable"};
    EXPECT_EQ(hooks, expected);
    hooks.clear();
    f.find("Root")->setActive(true);
    f.find("B")->setActive(true);
    f.run().frame();
    EXPECT_EQ(hooks, (std::vector<std::string>{"root:enable", "b:enable", "b:start", "b:update"}));
}

TEST_F(TreeTest, ChangingTheTreeInsideAStepIsSafeAndTakesEffectInOrder) {
    ASSERT_TRUE(f.start("Tree"));
    SceneObject* mutator = f.find("Mutator");
    EXPECT_EQ(mutator->childCount(), 50u);
    // Destroyed objects are gone after the frame; the destroy hook ran at once.
    EXPECT_EQ(f.engine().findByName("A"), nullptr);
    EXPECT_EQ(f.find("Root")->childCount(), 1u);
    EXPECT_FALSE(f.find("Root")->activeSelf());
    f.run().frames(3);  // and nothing dangles afterwards (checked by the sanitizers)
}

TEST_F(TreeTest, SceneLoadsHappenAtTheEndOfTheFrameAndKeepPersistentObjects) {
    f.writeScene("Other", R"({"objects": [{"name": "Newcomer", "components": [{"type": "Hooks", "label": "new"}]}]})");
    ASSERT_TRUE(f.start("Tree"));
    SceneObject& keeper = f.engine().createObject("Keeper");
    f.engine().dontDestroyOnLoad(keeper);
    f.engine().loadScene("Other");
    EXPECT_EQ(f.engine().sceneName(), "Tree");
    EXPECT_NE(f.find("Root"), nullptr);
    hooks.clear();
    f.run().frame();
    EXPECT_EQ(f.engine().sceneName(), "Other");
    EXPECT_EQ(f.find("Root"), nullptr);
    EXPECT_EQ(f.find("Keeper"), &keeper);
    EXPECT_NE(f.find("Newcomer"), nullptr);
    EXPECT_EQ(hooks.front(), "root:destroy");
}

// The settings routine of a level can freeze time in the frames between a scene
// change's request (which set the time scale to 1) and the load.
TEST_F(TreeTest, ALoadedSceneStartsWithTimeRunningAndAFailedLoadKeepsTheFreeze) {
    f.writeScene("Other", R"({"objects": [{"name": "Newcomer"}]})");
    ASSERT_TRUE(f.start("Tree"));
    f.engine().setTimeScale(1);
    f.engine().loadScene("Nowhere");
    f.engine().setTimeScale(0);
    f.run().frame();
    EXPECT_EQ(f.engine().timeScale(), 0);  // the frozen scene is still there
    f.engine().loadScene("Other");
    f.run().frame();
    ASSERT_EQ(f.engine().sceneName(), "Other");
    EXPECT_EQ(f.engine().timeScale(), 1);
}

TEST_F(TreeTest, AnUnknownOrBrokenSceneIsAnErrorAndTheCurrentSceneStays) {
    f.writeScene("Broken", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    ASSERT_TRUE(f.start("Tree"));
    for (const char* name : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(name);
        f.engine().loadScene(name);
        f.run().frame();
        EXPECT_EQ(f.engine().sceneName(), "Tree");
        EXPECT_NE(f.find("Root"), nullptr);
        ASSERT_FALSE(f.run().log().lines().empty());
        EXPECT_TRUE(f.run().log().lines().back().isError);
    }
}

TEST(Transforms, WorldAndLocalConvertBothWaysThroughRotationAndScale) {
    SceneFixture f;
    SceneObject& parent = f.engine().createObject("Parent");
    parent.setLocalPosition({2, 1, 0});
    parent.setLocalEuler({0, 0, 90});
    parent.setLocalScale({2, 3, 1});
    SceneObject& child = f.engine().createObject("Child", &parent);
    child.setLocalPosition({1, 0, -1});
    const Vec3 w = child.worldPosition();
    EXPECT_NEAR(w.x, 2, 1e-5);  // (1,0) scaled by 2 then turned 90 degrees: (0, 2)
    EXPECT_NEAR(w.y, 3, 1e-5);
    EXPECT_NEAR(w.z, -1, 1e-5);
    const Vec3 back = parent.worldToLocal(w);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    child.setWorldPosition({0, 0, 0});
    EXPECT_NEAR(child.worldPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.worldPosition().y, 0, 1e-5);
    EXPECT_NEAR(child.worldRotationZ(), 90, 1e-5);
}

TEST(Transforms, AnchoredPositionsFollowTheScreensAspect) {
    SceneFixture f;
    f.writeScene("Ui", R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera", "orthoSize": 5}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Corner", "ui": {"anchor": [1, 1], "position": [-1, -1], "size": [1, 1]}},
        {"name": "Cover", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}
      ]}]})");
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
        f.engine().setScreenSize(w, h);
        ASSERT_TRUE(f.start("Ui"));
        const float halfWidth = 5.0f * w / h;
        EXPECT_NEAR(f.find("Corner")->worldPosition().x, halfWidth - 1, 1e-4);
        EXPECT_NEAR(f.find("Corner")->worldPosition().y, 4, 1e-4);
        EXPECT_NEAR(f.find("Cover")->rectSize().x, 2 * halfWidth, 1e-4);
        EXPECT_NEAR(f.find("Cover")->rectSize().y, 10, 1e-4);
    }
}

}  // namespace
}  // namespace pf
