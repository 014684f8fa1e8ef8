// The order things are drawn in: world sprites first by sorting order, then the canvases
// by draw order; a sprite carried inside a canvas's tree (the pieces in a bowl that is
// dragged) draws among the canvases at its own sorting order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/render_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

std::vector<std::string> drawnNames(const Engine& engine) {
    std::vector<std::string> out;
    for (const DrawItem& item : buildDrawList(engine))
        if (out.empty() || out.back() != item.object->name()) out.push_back(item.object->name());
    return out;
}

TEST(RenderList, ASpriteInsideTheUiDrawsAmongTheCanvasesAtItsSortingOrder) {
    testing::SceneFixture f;
    f.writeScene("Bowl", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthoSize": 5}]},
      {"name": "Floor", "components": [{"type": "SpriteRenderer", "sprite": "ui/white.svg", "sortingOrder": 50}]},
      {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas", "screen": true}], "children": [
        {"name": "Bowl", "ui": {"size": [2, 1]}, "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "Image", "sprite": "ui/white.svg"}],
         "children": [
          {"name": "Pieces", "children": [
            {"name": "Piece", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot.svg", "sortingOrder": 2}]}]},
          {"name": "Front", "ui": {"size": [2, 1]}, "components": [{"type": "Canvas", "sortingOrder": 4}, {"type": "Image", "sprite": "ui/white.svg"}]}]},
        {"name": "Jug", "ui": {"size": [1, 1]}, "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "Image", "sprite": "ui/white.svg"}]}]}]})");
    ASSERT_TRUE(f.start("Bowl")) << f.engine().lastLoadError();
    // The world sprite, however high its order, stays under the UI.
    EXPECT_EQ(drawnNames(f.engine()), (std::vector<std::string>{"Floor", "Bowl", "Piece", "Jug", "Front"}));

    // Carried: the bowl at 101, its pieces at 102 and its front at 104 draw above the jug.
    f.find("Bowl")->get<Canvas>()->sortingOrder = 101;
    f.find("Piece")->get<SpriteRenderer>()->sortingOrder = 102;
    f.find("Front")->get<Canvas>()->sortingOrder = 104;
    EXPECT_EQ(drawnNames(f.engine()), (std::vector<std::string>{"Floor", "Jug", "Bowl", "Piece", "Front"}));
}

}  // namespace
}  // namespace pf
