// An entity of the scene tree: name, tag, layer, active flag, transform, UI rect,
// components and ordered children. Objects are owned by their parent (roots by the
// engine); a destroyed object leaves every engine system at once and is freed at the
// end of the frame (or when a scene is replaced outside a frame, at start-up and in tests).
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/math.h"

namespace pf {

class Component;
class Engine;

// 2D affine map with a separate depth: world = M * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a x + c y + tx ; y' = b x + d y + ty
    float tx = 0, ty = 0;
    float sz = 1, tz = 0;              // z' = sz z + tz
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Affine then(const Affine& inner) const;  // this * inner
    Affine inverse() const;
    // False when a scale of 0 flattens the map: nothing can be hit on such an object.
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12f; }
};

// Layout of a UI element inside its parent's rect (anchors are fractions of the parent's size).
struct UiRect {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 sizeDelta{1, 1};  // the size, plus whatever the anchors stretch
    Vec3 anchoredPosition;
    // Anchors measure only the part of the parent's rect below the banner's band
    // (see banner_area.h): "anchor": [0, 1] then means the safe area's top left.
    bool bannerSafe = false;
};

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // Activation: own flag and the effective state with every parent.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Tree.
    SceneObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // Child path such as "0/2/0": child 0 of child 2 of child 0 of this object.
    SceneObject* childAtPath(std::string_view path) const;
    SceneObject* findChild(std::string_view name) const;
    int siblingIndex() const;
    // Moves this object to the end of `newParent`'s children, keeping its place, turn and
    // size in the world. Refused (false) for a root object and for a new parent that is
    // this object or lies below it.
    bool moveUnderKeepingPlace(SceneObject& newParent);

    // Transform. Rotation is local Euler angles in degrees; only z turns a 2D picture.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 localEuler() const { return euler_; }
    void setLocalEuler(Vec3 e) { euler_ = e; }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotationZ() const;
    Vec3 lossyScale() const;
    Vec3 localToWorld(Vec3 local) const;
    Vec3 worldToLocal(Vec3 world) const;
    Affine worldMatrix() const;
    Affine localMatrix() const;

    // UI layout; objects without it are plain world objects.
    bool isUi() const { return ui_ != nullptr; }
    UiRect* uiRect() const { return ui_.get(); }
    void makeUi(const UiRect& rect);
    Vec3 anchoredPosition() const;
    void setAnchoredPosition(Vec3 p);
    // The rect size in the parent's units (before this object's own scale).
    Vec2 rectSize() const;

    // Components.
    template <class T> T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* getInParents() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !active_) return;
        if (auto* t = get<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->collectInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Takes ownership; the caller runs the creation steps (see Engine::addComponent).
    Component& attach(std::unique_ptr<Component> component);

    // Path of names from the root, for messages.
    std::string describe() const;

private:
    friend class Engine;
    friend class ContentLoader;

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_;
    Vec3 euler_;
    Vec3 scale_{1, 1, 1};
    std::unique_ptr<UiRect> ui_;
};

}  // namespace pf
