#include "platform/content/content_loader.h"

#include <cmath>

#include "platform/content/field_codec.h"
#include "platform/core/engine.h"
#include "platform/core/readable_text.h"

namespace pf {
namespace {

constexpr int kMaxObjectDepth = 32;

// The largest value a position, rotation, scale or UI rectangle may hold (the scenes use a
// few hundred at most): beyond it a picture would only be a mistake, and its pixels past
// what the renderer's integer arithmetic holds.
constexpr float kMaxTransformValue = 1e5f;

void checkDrawable(std::initializer_list<float> values, LoadContext& ctx) {
    for (const float x : values)
        if (!(std::fabs(x) <= kMaxTransformValue)) return ctx.fail("expected values of at most 100000, a transform beyond cannot be drawn");
}

// Keys an object entry may have besides those of its components.
bool isObjectKey(const std::string& key) {
    static const char* const keys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                       "ui", "components", "children", "template", "params"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

LoadContext::LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

Assets& LoadContext::assets() const { return engine_.assets(); }

Registry& LoadContext::registry() const { return engine_.registry(); }

std::string LoadContext::path() const {
    std::string out;
    for (const auto& p : path_) out += "/" + p;
    return out.empty() ? "/" : out;
}

// The path and the problem each cut to a readable length: either may echo what the file holds.
void LoadContext::fail(const std::string& what) { errors_.push_back(file_ + ": " + cutToReadable(path()) + ": " + cutToReadable(what)); }

void LoadContext::failOnException(const std::exception& e) {
    errors_.push_back(file_ + ": " + cutToReadable(thrownAt_.empty() ? path() : thrownAt_) + ": " + cutToReadable(e.what()));
    thrownAt_.clear();
}

void LoadContext::defer(std::function<std::string(const LoadContext&)> resolve) {
    deferred_.push_back({fieldComponent_, fieldName_, file_, path(), std::move(resolve)});
}

void LoadContext::beginField(const void* component, const std::string& field) {
    if (component)
        std::erase_if(deferred_, [&](const Deferred& d) { return d.component == component && d.field == field; });
    fieldComponent_ = component;
    fieldName_ = field;
}

SceneObject* LoadContext::findObject(const std::string& path, SceneObject* base) const {
    if (path == ".") return base;
    if (!path.empty() && path[0] == '@') {
        const std::string tag = path.substr(1);
        auto search = [&](SceneObject* root) -> SceneObject* {
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                if (o->tag() == tag && !o->destroyed()) return o;
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
            }
            return nullptr;
        };
        for (SceneObject* r : roots_)
            if (SceneObject* found = search(r)) return found;
        // Run-long objects kept from earlier scenes.
        for (const auto& r : engine_.roots())
            if (engine_.isPersistent(*r))
                if (SceneObject* found = search(r.get())) return found;
        // A template made during play may point into the scene it joins; a scene being
        // loaded never points into the one it replaces.
        return loadingScene_ ? nullptr : engine_.findWithTag(tag);
    }
    std::size_t start = 0;
    SceneObject* current = base;
    bool first = true;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        if (first && !base) {
            for (SceneObject* r : roots_)
                if (r->name() == part) {
                    next = r;
                    break;
                }
        } else if (current) {
            next = current->findChild(part);
        }
        if (!next) return nullptr;
        current = next;
        first = false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

std::string LoadContext::substitute(const std::string& text) const {
    if (params_.empty() || text.find("${") == std::string::npos) return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto open = text.find("${", i);
        if (open == std::string::npos) {
            out += text.substr(i);
            break;
        }
        const auto close = text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        const std::string key = text.substr(open + 2, close - open - 2);
        auto it = params_.find(key);
        out += it != params_.end() ? it->second : text.substr(open, close - open + 1);
        i = close + 1;
    }
    return out;
}

LoadResult ContentLoader::loadScene(const nlohmann::json& scene, const std::string& file) {
    LoadContext ctx(engine_, file);
    return guarded(ctx, [&] { return buildScene(scene, ctx); });
}

LoadResult ContentLoader::buildScene(const nlohmann::json& scene, LoadContext& ctx) {
    ctx.loadingScene_ = true;
    LoadResult result;
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        ctx.fail("expected { \"objects\": [ ... ] }");
        result.error = ctx.errors().front();
        return result;
    }
    for (const auto& [key, value] : scene.items()) {
        if (key != "objects") {
            PathScope scope(ctx, key);
            ctx.fail("unknown field");
        }
    }
    PathScope objects(ctx, "objects");
    const auto& list = scene["objects"];
    for (std::size_t i = 0; i < list.size() && !ctx.failed(); ++i) {
        PathScope scope(ctx, std::to_string(i));
        auto object = buildObject(list[i], nullptr, ctx, 0);
        if (object) {
            ctx.roots_.push_back(object.get());
            result.roots.push_back(std::move(object));
        }
    }
    finish(ctx, result);
    return result;
}

LoadResult ContentLoader::instantiate(const ObjectTemplate& objectTemplate) {
    LoadContext ctx(engine_, objectTemplate.filePath);
    return guarded(ctx, [&] { return buildTemplate(objectTemplate, ctx); });
}

// Whatever a conversion throws (the JSON library's own errors, a failed allocation for
// absurd content, ...) is an error of this file at the path being read, never the end
// of the game: the objects built so far go, the current scene stays.
LoadResult ContentLoader::guarded(LoadContext& ctx, const std::function<LoadResult()>& build) {
    try {
        return build();
    } catch (const std::exception& e) {
        ctx.failOnException(e);
        LoadResult failed;
        failed.error = ctx.errors().back();
        return failed;
    }
}

LoadResult ContentLoader::buildTemplate(const ObjectTemplate& objectTemplate, LoadContext& ctx) {
    LoadResult result;
    auto object = buildObject(objectTemplate.root, nullptr, ctx, 0);
    if (object) {
        ctx.roots_.push_back(object.get());
        result.roots.push_back(std::move(object));
    }
    finish(ctx, result);
    return result;
}

void ContentLoader::finish(LoadContext& ctx, LoadResult& result) {
    if (!ctx.failed()) {
        for (auto& d : ctx.deferred_) {
            std::string error;
            try {
                error = d.resolve(ctx);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!error.empty()) {
                result.error = d.file + ": " + d.path + ": " + error;
                break;
            }
        }
    } else {
        result.error = ctx.errors().front();
    }
    if (!result.error.empty()) result.roots.clear();
}

std::unique_ptr<SceneObject> ContentLoader::buildObject(const nlohmann::json& entry, SceneObject* parent, LoadContext& ctx, int depth) {
    if (!entry.is_object()) {
        ctx.fail("expected an object entry, got " + codec::describeType(entry));
        return nullptr;
    }
    if (depth > kMaxObjectDepth) {
        ctx.fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    auto object = std::make_unique<SceneObject>(engine_, "Object");
    object->parent_ = parent;

    if (entry.contains("template")) {
        PathScope scope(ctx, "template");
        if (!entry["template"].is_string()) {
            ctx.fail("expected a template name");
            return nullptr;
        }
        std::string error;
        const ObjectTemplate* t = ctx.assets().objectTemplate(entry["template"].get<std::string>(), &error);
        if (!t) {
            ctx.fail(error);
            return nullptr;
        }
        // The template's own references resolve inside it, with its parameters.
        LoadContext inner(engine_, t->filePath);
        inner.base_ = object.get();
        inner.params_ = ctx.params_;
        if (entry.contains("params")) {
            PathScope params(ctx, "params");
            if (!entry["params"].is_object()) {
                ctx.fail("expected an object of texts");
                return nullptr;
            }
            for (const auto& [key, value] : entry["params"].items()) {
                if (!value.is_string()) {
                    PathScope p(ctx, key);
                    ctx.fail("expected a text");
                    return nullptr;
                }
                inner.params_[key] = ctx.substitute(value.get<std::string>());
            }
        }
        inner.roots_ = ctx.roots_;
        inner.loadingScene_ = ctx.loadingScene_;
        try {
            buildInto(*object, t->root, inner, depth);
        } catch (const std::exception& e) {
            inner.failOnException(e);  // named in the template's own file
        }
        for (const auto& e : inner.errors_) ctx.errors_.push_back(e);
        for (auto& d : inner.deferred_) ctx.deferred_.push_back(std::move(d));
        if (ctx.failed()) return nullptr;
    }
    buildInto(*object, entry, ctx, depth);
    if (ctx.failed()) return nullptr;
    return object;
}

void ContentLoader::buildInto(SceneObject& object, const nlohmann::json& entry, LoadContext& ctx, int depth) {
    if (!entry.is_object()) {
        ctx.fail("expected an object entry, got " + codec::describeType(entry));
        return;
    }
    for (const auto& [key, value] : entry.items()) {
        if (!isObjectKey(key)) {
            PathScope scope(ctx, key);
            ctx.fail("unknown field (an object has name, tag, layer, active, position, rotation, scale, ui, components, children, template, params)");
            return;
        }
    }
    auto readField = [&](const char* key, auto& value) {
        if (!entry.contains(key)) return;
        PathScope scope(ctx, key);
        FieldCodec<std::decay_t<decltype(value)>>::read(entry[key], value, ctx);
    };
    std::string name = object.name();
    readField("name", name);
    object.setName(name);
    std::string tag = object.tag();
    readField("tag", tag);
    object.setTag(tag);
    int layer = object.layer();
    readField("layer", layer);
    if (layer < 0 || layer > 31) {
        PathScope scope(ctx, "layer");
        ctx.fail("expected a layer number 0..31");
    }
    object.setLayer(layer);
    bool active = object.activeSelf();
    readField("active", active);
    object.active_ = active;

    if (entry.contains("ui")) {
        PathScope scope(ctx, "ui");
        const auto& ui = entry["ui"];
        if (!ui.is_object()) return ctx.fail("expected an object");
        UiRect rect = object.uiRect() ? *object.uiRect() : UiRect{};
        for (const auto& [key, value] : ui.items()) {
            PathScope field(ctx, key);
            if (key == "anchor") {
                Vec2 a;
                FieldCodec<Vec2>::read(value, a, ctx);
                rect.anchorMin = rect.anchorMax = a;
            } else if (key == "anchorMin") {
                FieldCodec<Vec2>::read(value, rect.anchorMin, ctx);
            } else if (key == "anchorMax") {
                FieldCodec<Vec2>::read(value, rect.anchorMax, ctx);
            } else if (key == "size") {
                FieldCodec<Vec2>::read(value, rect.sizeDelta, ctx);
            } else if (key == "position") {
                FieldCodec<Vec3>::read(value, rect.anchoredPosition, ctx);
            } else if (key == "bannerSafe") {
                FieldCodec<bool>::read(value, rect.bannerSafe, ctx);
            } else {
                ctx.fail("unknown field (ui has anchor, anchorMin, anchorMax, size, position, bannerSafe)");
            }
            // (every field again: those read before were drawable, so the path is this one's)
            checkDrawable({rect.anchorMin.x, rect.anchorMin.y, rect.anchorMax.x, rect.anchorMax.y, rect.sizeDelta.x, rect.sizeDelta.y,
                           rect.anchoredPosition.x, rect.anchoredPosition.y}, ctx);
            if (ctx.failed()) return;
        }
        object.ui_ = std::make_unique<UiRect>(rect);
    }
    if (entry.contains("position")) {
        Vec3 p = object.position_;
        readField("position", p);
        PathScope scope(ctx, "position");
        checkDrawable({p.x, p.y, p.z}, ctx);
        if (object.ui_) object.ui_->anchoredPosition = p;
        else object.position_ = p;
    }
    if (entry.contains("rotation")) {
        PathScope scope(ctx, "rotation");
        const auto& r = entry["rotation"];
        if (r.is_number()) {
            float z = 0;
            FieldCodec<float>::read(r, z, ctx);
            object.euler_ = {0, 0, z};
        } else {
            FieldCodec<Vec3>::read(r, object.euler_, ctx);
        }
        checkDrawable({object.euler_.x, object.euler_.y, object.euler_.z}, ctx);
    }
    if (entry.contains("scale")) {
        PathScope scope(ctx, "scale");
        const auto& s = entry["scale"];
        if (s.is_number()) {
            float k = 1;
            FieldCodec<float>::read(s, k, ctx);
            object.scale_ = Vec3::uniform(k);
        } else {
            FieldCodec<Vec3>::read(s, object.scale_, ctx);
        }
        checkDrawable({object.scale_.x, object.scale_.y, object.scale_.z}, ctx);
    }
    if (ctx.failed()) return;

    if (entry.contains("components")) {
        PathScope scope(ctx, "components");
        const auto& list = entry["components"];
        if (!list.is_array()) return ctx.fail("expected a list of components");
        for (std::size_t i = 0; i < list.size() && !ctx.failed(); ++i) {
            PathScope item(ctx, std::to_string(i));
            readComponent(object, list[i], ctx);
        }
    }
    if (entry.contains("children")) {
        PathScope scope(ctx, "children");
        const auto& list = entry["children"];
        if (!list.is_array()) return ctx.fail("expected a list of objects");
        for (std::size_t i = 0; i < list.size() && !ctx.failed(); ++i) {
            PathScope item(ctx, std::to_string(i));
            auto child = buildObject(list[i], &object, ctx, depth + 1);
            if (child) object.children_.push_back(std::move(child));
        }
    }
}

void ContentLoader::readComponent(SceneObject& object, const nlohmann::json& entry, LoadContext& ctx) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        return ctx.fail("expected { \"type\": component name, fields... }");
    const std::string type = entry["type"].get<std::string>();
    const ComponentInfo* info = ctx.registry().find(type);
    if (!info) {
        PathScope scope(ctx, "type");
        return ctx.fail("unknown component type \"" + type + "\"");
    }
    // A template's component of the same type is configured further, not added twice.
    Component* component = nullptr;
    for (const auto& c : object.components())
        if (c->typeName() == type) component = c.get();
    if (!component) {
        auto created = info->create();
        created->typeName_ = type;
        component = &object.attach(std::move(created));
    }
    for (const auto& [key, value] : entry.items()) {
        if (key == "type") continue;
        PathScope scope(ctx, key);
        if (key == "enabled") {
            if (!value.is_boolean()) return ctx.fail("expected true or false");
            component->enabled_ = value.get<bool>();
            continue;
        }
        const FieldInfo* field = info->findField(key);
        if (!field) return ctx.fail("unknown field of " + type);
        ctx.beginField(component, key);
        field->load(*component, value, ctx);
        ctx.beginField(nullptr, {});
        if (ctx.failed()) return;
    }
}

}  // namespace pf
