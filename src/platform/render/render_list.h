// What to draw this frame, back to front, in world units. Every renderer (the SDL one,
// the tests' checks of layer order) works from this list, so the order is decided once:
// world sprites and world particles by sorting order, then canvases by draw order, each
// canvas's images, texts and particles in tree order; nested canvases are their own group,
// and so is a sprite inside a canvas's tree, at its sorting order among the draw orders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace pf {

class Engine;
class SceneObject;

struct DrawItem {
    enum class Kind { Picture, Text, Tint } kind = Kind::Picture;
    const SceneObject* object = nullptr;
    const Sprite* sprite = nullptr;
    Vec2 center;         // world units
    Vec2 size;           // world units, signed: a negative scale mirrors
    float rotation = 0;  // degrees, counter-clockwise
    Color color;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool shine = false;
    std::string text;
    float fontSize = 0;  // world units
    Text::Align align = Text::Align::Center;
    bool bold = false;
};

std::vector<DrawItem> buildDrawList(const Engine& engine);
// The same for a tree of objects outside the engine's scene (the scene a scene change
// is about to load).
std::vector<DrawItem> buildDrawList(const std::vector<std::unique_ptr<SceneObject>>& roots);

// The pictures of objects that are not drawn now but may be later (switched off
// themselves or under a switched-off parent, with their picture component off, or
// clear, to fade in): a loading panel kept for the whole run, a tray that slides in at
// the next task, a door shut at the end. Sized as they stand now; in the tree's order.
std::vector<DrawItem> buildWaitingList(const std::vector<std::unique_ptr<SceneObject>>& roots);

// The UI objects that carry an Image, topmost last, as they are drawn.
std::vector<SceneObject*> uiImagesInDrawOrder(const Engine& engine);

}  // namespace pf
