#include "platform/scene/scene_object.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/ui/banner_area.h"

namespace pf {

Affine Affine::then(const Affine& m) const {
    Affine r;
    r.a = a * m.a + c * m.b;
    r.b = b * m.a + d * m.b;
    r.c = a * m.c + c * m.d;
    r.d = b * m.c + d * m.d;
    r.tx = a * m.tx + c * m.ty + tx;
    r.ty = b * m.tx + d * m.ty + ty;
    r.sz = sz * m.sz;
    r.tz = sz * m.tz + tz;
    return r;
}

Affine Affine::inverse() const {
    Affine r;
    const float det = a * d - b * c;
    const float inv = det != 0 ? 1 / det : 0;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = sz != 0 ? 1 / sz : 0;
    r.tz = -tz * r.sz;
    return r;
}

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    engine_.refreshActivation(*this);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::childAtPath(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        std::size_t index = 0;
        const auto [end, err] = std::from_chars(part.data(), part.data() + part.size(), index);
        if (err != std::errc{} || end != part.data() + part.size()) return nullptr;
        current = current->child(index);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

int SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

namespace {
// The part of the parent's rect an element's anchors measure, in the parent's local
// units around its centre: all of it, or for a banner-safe element the part below
// the banner's band.
Rect anchorBox(const SceneObject& o, const SceneObject& parent) {
    const Vec2 size = parent.rectSize();
    Rect box{-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
    if (!o.uiRect()->bannerSafe) return box;
    const Camera* camera = o.engine().mainCamera();
    const Affine toWorld = parent.worldMatrix();
    if (!camera || !toWorld.invertible()) return box;
    const Vec2 screen = o.engine().screenSize();
    const float safeTopWorld = camera->screenToWorld({0, banner::kSafeArea.y1 * screen.y}).y;
    const float safeTop = toWorld.inverse().apply({toWorld.tx, safeTopWorld, 0}).y;
    box.y1 = std::clamp(safeTop, box.y0, box.y1);
    return box;
}

// Where the centre of the element's anchors sits, relative to the parent's centre.
Vec3 anchorOffset(const SceneObject& o) {
    const UiRect* r = o.uiRect();
    const SceneObject* p = o.parent();
    if (!r || !p || !p->isUi()) return {};
    const Rect box = anchorBox(o, *p);
    const float ax = (r->anchorMin.x + r->anchorMax.x) / 2;
    const float ay = (r->anchorMin.y + r->anchorMax.y) / 2;
    return {box.x0 + ax * box.width(), box.y0 + ay * box.height(), 0};
}
}  // namespace

bool SceneObject::moveUnderKeepingPlace(SceneObject& newParent) {
    if (!parent_) return false;
    for (const SceneObject* o = &newParent; o; o = o->parent_)
        if (o == this) return false;
    const Vec3 place = worldPosition();
    const float turn = worldRotationZ();
    const Vec3 size = lossyScale();

    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;

    const Vec3 parentSize = newParent.lossyScale();
    auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    scale_ = {ratio(size.x, parentSize.x), ratio(size.y, parentSize.y), ratio(size.z, parentSize.z)};
    euler_.z = turn - newParent.worldRotationZ();
    setWorldPosition(place);
    engine_.refreshActivation(*this);
    return true;
}

Vec3 SceneObject::localPosition() const {
    if (ui_) return anchorOffset(*this) + ui_->anchoredPosition;
    return position_;
}

void SceneObject::setLocalPosition(Vec3 p) {
    if (ui_) ui_->anchoredPosition = p - anchorOffset(*this);
    else position_ = p;
}

void SceneObject::makeUi(const UiRect& rect) {
    const Vec3 keep = localPosition();
    ui_ = std::make_unique<UiRect>(rect);
    if (rect.anchoredPosition == Vec3{}) setLocalPosition(keep);
}

Vec3 SceneObject::anchoredPosition() const { return ui_ ? ui_->anchoredPosition : position_; }

void SceneObject::setAnchoredPosition(Vec3 p) {
    if (ui_) ui_->anchoredPosition = p;
    else position_ = p;
}

Vec2 SceneObject::rectSize() const {
    if (engine_.isScreenCanvas(*this)) return engine_.viewSize();
    if (!ui_) return {0, 0};
    Vec2 size = ui_->sizeDelta;
    if (parent_ && parent_->isUi()) {
        const Rect box = anchorBox(*this, *parent_);
        size.x += (ui_->anchorMax.x - ui_->anchorMin.x) * box.width();
        size.y += (ui_->anchorMax.y - ui_->anchorMin.y) * box.height();
    }
    return size;
}

Affine SceneObject::localMatrix() const {
    const float rad = euler_.z * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec3 p = localPosition();
    Affine m;
    m.a = cs * scale_.x;
    m.b = sn * scale_.x;
    m.c = -sn * scale_.y;
    m.d = cs * scale_.y;
    m.tx = p.x;
    m.ty = p.y;
    m.sz = scale_.z;
    m.tz = p.z;
    return m;
}

Affine SceneObject::worldMatrix() const {
    return parent_ ? parent_->worldMatrix().then(localMatrix()) : localMatrix();
}

Vec3 SceneObject::worldPosition() const {
    return parent_ ? parent_->worldMatrix().apply(localPosition()) : localPosition();
}

void SceneObject::setWorldPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->worldMatrix().inverse().apply(p) : p);
}

float SceneObject::worldRotationZ() const {
    float z = 0;
    for (const SceneObject* o = this; o; o = o->parent_) z += o->euler_.z;
    return z;
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const SceneObject* o = this; o; o = o->parent_) s = {s.x * o->scale_.x, s.y * o->scale_.y, s.z * o->scale_.z};
    return s;
}

Vec3 SceneObject::localToWorld(Vec3 local) const { return worldMatrix().apply(local); }

Vec3 SceneObject::worldToLocal(Vec3 world) const { return worldMatrix().inverse().apply(world); }

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    return *components_.back();
}

std::string SceneObject::describe() const {
    return parent_ ? parent_->describe() + "/" + name_ : name_;
}

}  // namespace pf
