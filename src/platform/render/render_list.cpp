#include "platform/render/render_list.h"

#include <algorithm>
#include <functional>

#include "platform/core/engine.h"
#include "platform/particles/particles.h"
#include "platform/render/sprite_renderer.h"

namespace pf {
namespace {

struct Group {
    int order;
    std::size_t sequence;
    std::vector<SceneObject*> members;  // in tree order
};

struct Ordered {
    std::vector<std::pair<int, SceneObject*>> world;  // sorting order, object (tree order kept by stable sort)
    std::vector<Group> canvases;
};

// `group` is the index of the canvas the object draws with, or -1 for the world.
void walk(SceneObject& o, long group, Ordered& out) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (const auto* c = o.get<Canvas>(); c && c->enabled()) {
        out.canvases.push_back({c->sortingOrder, out.canvases.size(), {}});
        group = static_cast<long>(out.canvases.size()) - 1;
    }
    const auto* sprite = o.get<SpriteRenderer>();
    if (group >= 0 && sprite && sprite->enabled() && !o.get<Canvas>()) {
        // A world picture carried inside the UI (the pieces in a bowl that is dragged)
        // draws with the UI, among the canvases at its own sorting order.
        out.canvases.push_back({sprite->sortingOrder, out.canvases.size(), {&o}});
    } else if (group >= 0) {
        out.canvases[group].members.push_back(&o);
    } else if (sprite && sprite->enabled()) {
        out.world.push_back({sprite->sortingOrder, &o});
    } else if (const auto* p = o.get<ParticleSystem>(); p && p->enabled() && p->canvasOrder < 0) {
        out.world.push_back({p->sortingOrder, &o});
    }
    for (auto& ch : o.children()) walk(*ch, group, out);
}

using Roots = std::vector<std::unique_ptr<SceneObject>>;

Ordered order(const Roots& roots) {
    Ordered out;
    for (const auto& root : roots) walk(*root, -1, out);
    std::stable_sort(out.world.begin(), out.world.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(out.canvases.begin(), out.canvases.end(), [](const Group& a, const Group& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    return out;
}

Vec2 signedSize(const SceneObject& o, Vec2 local) {
    const Vec3 s = o.lossyScale();
    return {local.x * s.x, local.y * s.y};
}

void addParticles(const ParticleSystem& ps, const SceneObject& o, std::vector<DrawItem>& out) {
    if (!ps.sprite) return;
    for (const auto& p : ps.particles()) {
        DrawItem item;
        item.object = &o;
        item.sprite = ps.sprite;
        item.center = p.position.xy();
        const float size = ps.sizeAt(p);
        item.size = {size, size};
        item.rotation = p.rotation;
        item.color = ps.colorAt(p);
        out.push_back(item);
    }
}

void addUiObject(const SceneObject& o, std::vector<DrawItem>& out) {
    if (!o.activeInHierarchy()) return;
    const Vec3 centre = o.worldPosition();
    if (const auto* sprite = o.get<SpriteRenderer>(); sprite && sprite->enabled() && sprite->sprite && !o.get<Image>()) {
        DrawItem item;
        item.object = &o;
        item.sprite = sprite->sprite;
        item.center = centre.xy();
        item.size = signedSize(o, sprite->size);
        item.rotation = o.worldRotationZ();
        item.color = sprite->color;
        item.shine = sprite->shine;
        out.push_back(item);
    }
    if (const auto* image = o.get<Image>(); image && image->enabled()) {
        DrawItem item;
        item.kind = image->sprite ? DrawItem::Kind::Picture : DrawItem::Kind::Tint;
        item.object = &o;
        item.sprite = image->sprite;
        item.center = centre.xy();
        item.size = signedSize(o, o.rectSize());
        item.rotation = o.worldRotationZ();
        item.color = image->color;
        if (const auto* b = o.get<Button>(); b && b->pressed() && b->interactable)
            item.color = {item.color.r * 0.8f, item.color.g * 0.8f, item.color.b * 0.8f, item.color.a};
        item.fill = image->fillMethod;
        item.fillAmount = image->fillAmount;
        item.fillOrigin = image->fillOrigin;
        out.push_back(item);
    }
    if (const auto* text = o.get<Text>(); text && text->enabled() && !text->text.empty()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.object = &o;
        item.center = centre.xy();
        item.size = signedSize(o, o.rectSize());
        item.rotation = o.worldRotationZ();
        item.color = text->color;
        item.text = text->text;
        item.fontSize = text->fontSize * std::abs(o.lossyScale().y);
        item.align = text->align;
        item.bold = text->bold;
        out.push_back(item);
    }
    if (const auto* ps = o.get<ParticleSystem>(); ps && ps->enabled()) addParticles(*ps, o, out);
}

// Every object under `roots`, each before its children.
void forEachObject(const Roots& roots, const std::function<void(const SceneObject&)>& visit) {
    std::vector<const SceneObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        visit(*o);
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
}

}  // namespace

std::vector<DrawItem> buildDrawList(const Engine& engine) { return buildDrawList(engine.roots()); }

std::vector<DrawItem> buildDrawList(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    const Ordered ordered = order(roots);
    std::vector<DrawItem> out;
    for (const auto& [sorting, o] : ordered.world) {
        if (const auto* s = o->get<SpriteRenderer>(); s && s->enabled()) {
            if (!s->sprite) continue;
            DrawItem item;
            item.object = o;
            item.sprite = s->sprite;
            item.center = o->worldPosition().xy();
            item.size = signedSize(*o, s->size);
            item.rotation = o->worldRotationZ();
            item.color = s->color;
            item.shine = s->shine;
            out.push_back(item);
        } else if (const auto* p = o->get<ParticleSystem>()) {
            addParticles(*p, *o, out);
        }
    }
    // Particle systems drawn with the UI at their own canvas order.
    std::vector<std::pair<int, const SceneObject*>> uiParticles;
    forEachObject(roots, [&](const SceneObject& o) {
        if (const auto* p = o.get<ParticleSystem>(); p && p->enabled() && p->canvasOrder >= 0 && o.activeInHierarchy())
            uiParticles.push_back({p->canvasOrder, &o});
    });
    std::stable_sort(uiParticles.begin(), uiParticles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t nextParticles = 0;
    for (const Group& g : ordered.canvases) {
        while (nextParticles < uiParticles.size() && uiParticles[nextParticles].first < g.order) {
            addParticles(*uiParticles[nextParticles].second->get<ParticleSystem>(), *uiParticles[nextParticles].second, out);
            ++nextParticles;
        }
        for (const SceneObject* o : g.members)
            if (!o->get<ParticleSystem>() || o->get<ParticleSystem>()->canvasOrder < 0) addUiObject(*o, out);
    }
    for (; nextParticles < uiParticles.size(); ++nextParticles)
        addParticles(*uiParticles[nextParticles].second->get<ParticleSystem>(), *uiParticles[nextParticles].second, out);
    return out;
}

std::vector<DrawItem> buildWaitingList(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    std::vector<DrawItem> out;
    forEachObject(roots, [&](const SceneObject& o) {
        if (o.destroyed()) return;
        const bool objectOn = o.activeInHierarchy();
        DrawItem item;
        item.object = &o;
        // (a picture that is drawn but clear will fade in)
        if (const auto* image = o.get<Image>(); image && image->sprite && (!objectOn || !image->enabled() || image->color.a <= 0)) {
            item.sprite = image->sprite;
            item.size = signedSize(o, o.rectSize());
            item.color = image->color;
        } else if (const auto* sprite = o.get<SpriteRenderer>(); sprite && sprite->sprite && (!objectOn || !sprite->enabled() || sprite->color.a <= 0)) {
            item.sprite = sprite->sprite;
            item.size = signedSize(o, sprite->size);
            item.color = sprite->color;
        } else {
            return;
        }
        item.center = o.worldPosition().xy();
        item.rotation = o.worldRotationZ();
        item.color = item.color.withAlpha(1);  // one that fades in is drawn at full strength in the end
        out.push_back(item);
    });
    return out;
}

std::vector<SceneObject*> uiImagesInDrawOrder(const Engine& engine) {
    const Ordered ordered = order(engine.roots());
    std::vector<SceneObject*> out;
    for (const Group& g : ordered.canvases)
        for (SceneObject* o : g.members)
            if (o->get<Image>() && o->activeInHierarchy()) out.push_back(o);
    return out;
}

}  // namespace pf
