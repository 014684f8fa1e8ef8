// The pictures of a UI element and its children, tinted all together over their own
// colours: how the locked cards and the tool icons show their state. A badge drawn on
// the element (a padlock, a tick) keeps its own colours.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace pf {
class Image;
class SceneObject;
}  // namespace pf

namespace ft {

class PictureTint {
public:
    // Remembers the own colours of every picture of `root` that is not inside `badge`.
    void collect(const pf::SceneObject& root, const pf::SceneObject* badge);
    // Every picture at its own colour multiplied by `tint` (white: its own colour).
    void apply(pf::Color tint) const;

private:
    struct Picture {
        pf::Image* image;
        pf::Color own;
    };
    std::vector<Picture> pictures_;
};

}  // namespace ft
