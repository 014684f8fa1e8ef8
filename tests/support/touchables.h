// What a child can touch on the screen right now, and where, for layout checks
// such as "nothing touchable lies under the banner":
//
//     for (const Touchable& t : touchables(run.engine()))
//         if (overlaps(t.screen, reservedBannerBand(run.engine()))) ...
//
// Touchable are: UI images that receive presses and lead to an enabled, interactable
// button or belong to a "SelectAble" element (what the level frame picks up), and box
// colliders of "SelectAble" objects (tools dragged by their own collider). Only what is
// active in the scene counts. Rectangles are in screen pixels, origin bottom left.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace ft::testing {

struct Touchable {
    std::string path;  // names from the scene root, e.g. "Canvas/PlayButton"
    std::string kind;  // "button", "draggable" or "collider"
    pf::Rect screen;   // pixels
    const pf::SceneObject* object = nullptr;  // several may share a path
};

std::vector<Touchable> touchables(const pf::Engine& engine);

// An object's path as Touchable::path gives it.
std::string pathOf(const pf::SceneObject& object);

// The screen rectangle a UI element covers (its rect, with every scale and position
// of its parents), or a box collider's box.
pf::Rect screenRectOfUi(const pf::Engine& engine, const pf::SceneObject& element);
pf::Rect screenRectOfCollider(const pf::Engine& engine, const pf::SceneObject& object);

// The banner's strip and the band the layout keeps free, in pixels of the engine's screen.
pf::Rect bannerStrip(const pf::Engine& engine);
pf::Rect reservedBannerBand(const pf::Engine& engine);

// Whether two rectangles share more than a sliver (half a pixel each way).
bool overlaps(const pf::Rect& a, const pf::Rect& b);

// "Canvas/PlayButton at x 40-60 %, y 85-95 %", for failure messages.
std::string describe(const Touchable& touchable, pf::Vec2 screen);

}  // namespace ft::testing
