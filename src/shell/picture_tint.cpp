#include "shell/picture_tint.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace ft {

namespace {
bool isInside(const pf::SceneObject& object, const pf::SceneObject* ancestor) {
    // Starts at the object itself, so a picture on the badge's own object is left out too.
    for (const pf::SceneObject* o = &object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

void PictureTint::collect(const pf::SceneObject& root, const pf::SceneObject* badge) {
    std::vector<pf::Image*> images;
    root.collectInChildren(images);
    for (pf::Image* image : images)
        if (!badge || !isInside(image->object(), badge)) pictures_.push_back({image, image->color});
}

void PictureTint::apply(pf::Color tint) const {
    // An own red of 0.8 under a tint of 0.55 gives 0.44; white then gives 0.8 again.
    for (const Picture& p : pictures_) p.image->color = {p.own.r * tint.r, p.own.g * tint.g, p.own.b * tint.b, p.own.a * tint.a};
}

}  // namespace ft
