// Builds scene objects from JSON content in two phases: first the whole tree with its
// components and plain fields, then every reference between objects by path. Only
// when both phases succeed do the objects join the engine and get their creation
// steps; a broken file is rejected whole with "<file>: <json path>: <what>".
//
// Object entries:
//   { "name": "Grid", "tag": "Manager", "layer": 8, "active": true,
//     "position": [x, y, z], "rotation": z or [x, y, z], "scale": k or [x, y, z],
//     "ui": { "anchor": [ax, ay] | "anchorMin"/"anchorMax", "size": [w, h], "position": [x, y] },
//     "components": [ { "type": "Image", "sprite": "ui/setting.svg", ... } ],
//     "children": [ ... ] }
//   { "template": "LevelFrame", "params": { "Level": "2TruckExterior" }, "name": ..., ... }
// Object references are paths of names: from the scene's roots in a scene, from the
// template's root in a template ("." is the root itself), or "@Tag" for the first
// object with that tag.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pf {

class Assets;
class Engine;
class Registry;
class SceneObject;
struct ObjectTemplate;

class LoadContext {
public:
    LoadContext(Engine& engine, std::string file);

    Engine& engine() const { return engine_; }
    Assets& assets() const;
    Registry& registry() const;
    const std::string& file() const { return file_; }

    // The JSON path of the value being read, e.g. "/objects/3/components/1/grid".
    std::string path() const;
    void push(std::string segment) { path_.push_back(std::move(segment)); }
    void pop() { path_.pop_back(); }
    void noteThrow() {
        if (thrownAt_.empty()) thrownAt_ = path();
    }
    // Records an exception that left the reading as a problem where it was thrown.
    void failOnException(const std::exception& e);

    // Records a problem at the current path; the first one is what the load reports.
    void fail(const std::string& what);
    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

    // Runs `resolve` once the whole tree is built; it returns an error text or "".
    void defer(std::function<std::string(const LoadContext&)> resolve);
    // The component field being read: a field read again (a scene entry configuring a
    // template's component further) replaces the references its earlier value queued.
    void beginField(const void* component, const std::string& field);
    SceneObject* findObject(const std::string& path, SceneObject* base) const;
    SceneObject* referenceBase() const { return base_; }

    // Template parameters: "${Name}" in any text of a template is replaced.
    std::string substitute(const std::string& text) const;

private:
    friend class ContentLoader;
    Engine& engine_;
    std::string file_;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
    struct Deferred {
        const void* component;
        std::string field;
        std::string file;
        std::string path;
        std::function<std::string(const LoadContext&)> resolve;
    };
    std::vector<Deferred> deferred_;
    std::vector<SceneObject*> roots_;
    SceneObject* base_ = nullptr;
    std::map<std::string, std::string> params_;
    std::string thrownAt_;  // the path being read when an exception left the loader
    const void* fieldComponent_ = nullptr;
    std::string fieldName_;
    bool loadingScene_ = false;  // "@Tag" then never reaches the scene being replaced
};

// One segment of the JSON path for as long as it lives. Left by an exception, the
// innermost scope keeps the path it was at, so the error can name it.
class PathScope {
public:
    PathScope(LoadContext& ctx, std::string segment) : ctx_(ctx), exceptions_(std::uncaught_exceptions()) { ctx_.push(std::move(segment)); }
    ~PathScope() {
        if (std::uncaught_exceptions() > exceptions_) ctx_.noteThrow();
        ctx_.pop();
    }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    LoadContext& ctx_;
    int exceptions_;
};

struct LoadResult {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::string error;  // empty on success
};

class ContentLoader {
public:
    explicit ContentLoader(Engine& engine) : engine_(engine) {}

    // A scene file: { "objects": [ ... ] }.
    LoadResult loadScene(const nlohmann::json& scene, const std::string& file);
    // One object from a template, as a new root.
    LoadResult instantiate(const ObjectTemplate& objectTemplate);

private:
    LoadResult guarded(LoadContext& ctx, const std::function<LoadResult()>& build);
    LoadResult buildScene(const nlohmann::json& scene, LoadContext& ctx);
    LoadResult buildTemplate(const ObjectTemplate& objectTemplate, LoadContext& ctx);
    std::unique_ptr<SceneObject> buildObject(const nlohmann::json& entry, SceneObject* parent, LoadContext& ctx, int depth);
    void buildInto(SceneObject& object, const nlohmann::json& entry, LoadContext& ctx, int depth);
    void readComponent(SceneObject& object, const nlohmann::json& entry, LoadContext& ctx);
    void finish(LoadContext& ctx, LoadResult& result);

    Engine& engine_;
};

}  // namespace pf
