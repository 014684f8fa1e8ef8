// The engine: owns the scene tree and every platform service, and runs one frame at a
// time in a fixed order:
//   1. frame-start hooks (ad events), overlays; the backend has set the input state
//   2. UI press / selection / click, then presses, drags and releases on colliders
//   3. first-frame steps of newly active components
//   4. per-frame steps of every active component
//   5. due sequences and delayed calls, tweens, particles, animation players
//   6. end of frame: destroyed objects are freed, a requested scene is loaded
// Game time advances by frame time x time scale; at time scale 0 steps and buttons
// still run and everything on game time stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/content/assets.h"
#include "platform/content/content_loader.h"
#include "platform/content/text_table.h"
#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/physics/collider_pointer.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/time/sequencer.h"
#include "platform/time/tween.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui.h"

namespace pf {

class Camera;
class Settings;

struct EngineServices {
    Registry& registry;
    Log& log;
    Settings& settings;
    Device& device;
    Mixer& mixer;
    const ContentSource& content;  // where scenes, templates, pictures and sounds are read
};

class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Registry& registry() const { return registry_; }
    Log& log() const { return log_; }
    Settings& settings() const { return settings_; }
    Device& device() const { return device_; }
    Mixer& mixer() const { return mixer_; }
    Assets& assets() { return assets_; }
    Tweens& tweens() { return tweens_; }
    Sequencer& sequences() { return sequencer_; }
    Physics& physics() { return physics_; }
    UISystem& ui() { return ui_; }
    ColliderPointer& colliderPointer() { return colliderPointer_; }
    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    // The grown-ups' texts in the parent's language (English until one is chosen).
    const TextTable& texts() const { return texts_; }
    // Switches to the language `code` (a file texts/<code>.json); false, logged, and the
    // texts unchanged when it cannot be read. Scenes loaded afterwards show it.
    bool useLanguage(std::string_view code);

    // Time.
    float deltaTime() const { return static_cast<float>(deltaTime_); }  // game time of this frame
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return gameTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::uint64_t frameCount() const { return frame_; }

    // Screen.
    void setScreenSize(int width, int height);
    Vec2 screenSize() const { return screen_; }
    Camera* mainCamera() const;
    Vec2 viewSize() const;  // world units shown by the main camera
    bool isScreenCanvas(const SceneObject& object) const;

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    template <class T>
    T& addComponent(SceneObject& object, std::string typeName = {});
    // Builds a template as a new root; nullptr (and an error line in the log) when it is broken.
    SceneObject* instantiate(const ObjectTemplate& objectTemplate);
    void destroy(SceneObject& object);
    void dontDestroyOnLoad(SceneObject& object);
    bool isPersistent(const SceneObject& object) const;
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    SceneObject* findWithTag(std::string_view tag) const;
    SceneObject* findByName(std::string_view name) const;
    template <class T> T* findComponent() const;
    template <class T> std::vector<T*> findComponents() const;
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;

    // Scenes, looked up in the catalogue by name; the load happens at the end of the frame
    // and sets the time scale back to 1.
    void setSceneCatalogue(std::map<std::string, std::string, std::less<>> nameToFile);
    bool hasScene(std::string_view name) const;
    // `onFailure` runs at the end of the frame when the scene turns out to be missing or
    // broken (the current scene then stays), so a caller can take away what it put up.
    void loadScene(std::string_view name, std::function<void()> onFailure = {});
    // Loads at once (start-up, tests); false with an error line when the scene is missing or broken.
    bool loadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    // The scene a scene change will load once its loading panel has been up a while:
    // its objects are made from its file now but never awoken, stepped or shown, so
    // that the renderer can make its pictures meanwhile. Replaced by the next call,
    // dropped at every scene load; a scene that cannot be read is left to the load to
    // report.
    void expectScene(std::string_view name);
    const std::vector<std::unique_ptr<SceneObject>>& expectedScene() const { return expected_; }
    // How many scenes have been loaded so far (a scene loaded again counts again).
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    std::string lastLoadError() const { return lastLoadError_; }

    // Platform layers above the game and hooks run at the start of every frame.
    void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
    const std::vector<Overlay*>& overlays() const { return overlays_; }
    void addFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

    // Platform services that only some parts of the game use (the ad service, ...),
    // provided by the backend: engine.provide<AdService>(ads); engine.service<AdService>().
    template <class T> void provide(T& service) { services_[std::type_index(typeid(T))] = &service; }
    template <class T> T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The game reports that the player finished the level in play (the desktop
    // build's autoplay ends its run on it).
    void markLevelFinished() { levelFinished_ = true; }
    bool levelFinished() const { return levelFinished_; }

    // One frame of `realSeconds` wall-clock time.
    void step(double realSeconds);

    // Called by SceneObject::setActive and Component::setEnabled.
    void refreshActivation(SceneObject& object);
    void refreshComponent(Component& component);

private:
    void adopt(std::vector<std::unique_ptr<SceneObject>> newRoots);
    void awaken(SceneObject& object);
    void routeOverlayPress();
    void advanceAnimations();
    void freeDestroyed();
    void unloadScene();
    void collectLive(SceneObject& object, std::vector<Component*>& out) const;
    void dropBindingsToDestroyed();
    bool buildScene(std::string_view name);
    // The scene's objects from its file, not yet part of the tree (nullopt with the
    // error in lastLoadError_).
    std::optional<std::vector<std::unique_ptr<SceneObject>>> readScene(std::string_view name);

    Registry& registry_;
    Log& log_;
    Settings& settings_;
    Device& device_;
    Mixer& mixer_;
    Assets assets_;
    Tweens tweens_;
    Sequencer sequencer_;
    Physics physics_;
    UISystem ui_;
    ColliderPointer colliderPointer_;
    InputState input_;
    ContentLoader loader_;
    const ContentSource& content_;
    TextTable texts_;

    double deltaTime_ = 0, unscaledDelta_ = 0, gameTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;
    Vec2 screen_{1280, 720};

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> expected_;
    std::vector<SceneObject*> pendingDestroy_;
    std::map<std::string, std::string, std::less<>> catalogue_;
    std::string sceneName_;
    std::uint64_t sceneLoads_ = 0;
    std::string pendingScene_;
    std::function<void()> pendingSceneFailure_;
    std::string lastLoadError_;
    std::vector<Overlay*> overlays_;
    std::vector<std::function<void()>> frameStartHooks_;
    std::map<std::type_index, void*> services_;
    bool levelFinished_ = false;
    bool overlayGesture_ = false;  // the current press began on an overlay
    mutable Camera* cameraCache_ = nullptr;
    mutable bool cameraValid_ = false;
};

template <class T>
T& Engine::addComponent(SceneObject& object, std::string typeName) {
    auto component = std::make_unique<T>();
    T& ref = *component;
    ref.typeName_ = std::move(typeName);
    object.attach(std::move(component));
    cameraValid_ = false;
    ref.awoken_ = true;
    ref.awake();
    refreshComponent(ref);
    return ref;
}

template <class T>
T* Engine::findComponent() const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && !o.destroyed()) found = o.get<T>();
    });
    return found;
}

template <class T>
std::vector<T*> Engine::findComponents() const {
    std::vector<T*> out;
    forEachObject([&](SceneObject& o) {
        if (o.destroyed()) return;
        for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

}  // namespace pf
