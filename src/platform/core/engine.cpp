#include "platform/core/engine.h"

#include <algorithm>

#include "platform/particles/particles.h"
#include "platform/render/camera.h"
#include "platform/time/animation.h"

namespace pf {

Engine::Engine(EngineServices services)
    : registry_(services.registry),
      log_(services.log),
      settings_(services.settings),
      device_(services.device),
      mixer_(services.mixer),
      assets_(services.content),
      tweens_(*this),
      sequencer_(*this),
      physics_(*this),
      ui_(*this),
      colliderPointer_(*this),
      loader_(*this),
      content_(services.content) {
    registry_.resetRun();
    // A content folder without texts (a test's fixtures) shows every key as it is.
    if (auto english = TextTable::load(content_, TextTable::kFallbackLanguage, nullptr)) texts_ = std::move(*english);
}

bool Engine::useLanguage(std::string_view code) {
    std::string error;
    auto table = TextTable::load(content_, code, &error);
    if (!table) {
        log_.error("No texts for the language \"" + std::string(code) + "\": " + error);
        return false;
    }
    texts_ = std::move(*table);
    return true;
}

Engine::~Engine() {
    // Copied first: a destroy step may create objects.
    std::vector<SceneObject*> roots;
    for (auto& root : roots_) roots.push_back(root.get());
    for (SceneObject* root : roots) destroy(*root);
    roots_.clear();
    pendingDestroy_.clear();
    registry_.resetRun();
}

void Engine::setScreenSize(int width, int height) {
    screen_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Camera* Engine::mainCamera() const {
    if (cameraValid_) return cameraCache_;
    cameraValid_ = true;
    cameraCache_ = nullptr;
    Camera* found = nullptr;
    for (const auto& root : roots_) {
        if (root->destroyed() || !root->activeSelf()) continue;
        if (auto* c = root->get<Camera>(); c && c->enabled()) return cameraCache_ = c;
        if (!found) {
            std::vector<Camera*> nested;
            root->collectInChildren(nested, false);
            if (!nested.empty()) found = nested.front();
        }
    }
    return cameraCache_ = found;
}

Vec2 Engine::viewSize() const {
    if (const Camera* c = mainCamera()) return c->viewSize();
    return {10.0f * screen_.x / screen_.y, 10.0f};
}

bool Engine::isScreenCanvas(const SceneObject& object) const {
    const auto* canvas = object.get<Canvas>();
    return canvas && canvas->screen;
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

SceneObject* Engine::instantiate(const ObjectTemplate& objectTemplate) {
    LoadResult result = loader_.instantiate(objectTemplate);
    if (!result.error.empty()) {
        log_.error(result.error);
        return nullptr;
    }
    SceneObject* root = result.roots.front().get();
    adopt(std::move(result.roots));
    return root;
}

void Engine::adopt(std::vector<std::unique_ptr<SceneObject>> newRoots) {
    std::vector<SceneObject*> added;
    for (auto& r : newRoots) {
        added.push_back(r.get());
        roots_.push_back(std::move(r));
    }
    cameraValid_ = false;
    for (SceneObject* r : added) awaken(*r);
}

void Engine::awaken(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ || object.destroyed_) continue;
        c.awoken_ = true;
        c.awake();
        refreshComponent(c);
    }
    // Copied first: an awake step may create or destroy objects.
    std::vector<SceneObject*> children;
    for (auto& ch : object.children_) children.push_back(ch.get());
    for (SceneObject* ch : children) awaken(*ch);
}

void Engine::refreshActivation(SceneObject& object) {
    cameraValid_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) refreshComponent(*object.components_[i]);
    std::vector<SceneObject*> children;
    for (auto& ch : object.children_) children.push_back(ch.get());
    for (SceneObject* ch : children) refreshActivation(*ch);
}

void Engine::refreshComponent(Component& c) {
    if (!c.awoken_) return;
    cameraValid_ = false;
    const bool live = !c.object_->destroyed_ && c.isActiveAndEnabled();
    if (live == c.wasLive_) return;
    c.wasLive_ = live;
    if (live) c.onEnable();
    else c.onDisable();
}

void Engine::destroy(SceneObject& object) {
    if (object.destroyed_) return;
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& ch : subtree[i]->children_) subtree.push_back(ch.get());
    // Index loops and flags: a disable or destroy step may add components or destroy
    // objects of the same subtree.
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.wasLive_) {
                c.wasLive_ = false;
                c.onDisable();
            }
        }
        o->destroyed_ = true;
    }
    cameraValid_ = false;
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.awoken_ || c.destroyNotified_) continue;
            c.destroyNotified_ = true;
            c.onDestroy();
        }
        sequencer_.forget(*o);
        tweens_.cancelAll(*o);
        ui_.forget(*o);
        colliderPointer_.forget(*o);
    }
    dropBindingsToDestroyed();
    pendingDestroy_.push_back(&object);
}

// Buttons elsewhere must not keep calling into what is about to be freed.
void Engine::dropBindingsToDestroyed() {
    forEachObject([](SceneObject& o) {
        if (o.destroyed_) return;
        if (auto* button = o.get<Button>())
            std::erase_if(button->onClick, [](const Binding& b) { return b.component && b.component->object().destroyed(); });
    });
}

void Engine::dontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

bool Engine::isPersistent(const SceneObject& object) const {
    const SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void Engine::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    std::vector<SceneObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        fn(*o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && !o.destroyed_ && o.tag_ == tag) found = &o;
    });
    return found;
}

SceneObject* Engine::findByName(std::string_view name) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && !o.destroyed_ && o.name_ == name) found = &o;
    });
    return found;
}

void Engine::setSceneCatalogue(std::map<std::string, std::string, std::less<>> nameToFile) {
    catalogue_ = std::move(nameToFile);
}

bool Engine::hasScene(std::string_view name) const { return catalogue_.count(name) > 0; }

void Engine::loadScene(std::string_view name, std::function<void()> onFailure) {
    pendingScene_ = std::string(name);
    pendingSceneFailure_ = std::move(onFailure);
}

bool Engine::loadSceneNow(std::string_view name) { return buildScene(name); }

std::optional<std::vector<std::unique_ptr<SceneObject>>> Engine::readScene(std::string_view name) {
    auto it = catalogue_.find(name);
    if (it == catalogue_.end()) {
        lastLoadError_ = "Scene \"" + std::string(name) + "\" is not a known scene";
        return std::nullopt;
    }
    const std::string shown = "content/scenes/" + it->second;
    std::string error;
    auto full = assets_.resolve("scenes", it->second, &error);
    std::optional<nlohmann::json> json;
    if (full) json = assets_.readJson(*full, shown, &error);
    else error = "Scene \"" + std::string(name) + "\" cannot be loaded: " + error;
    if (!json) {
        lastLoadError_ = error;
        return std::nullopt;
    }
    LoadResult result = loader_.loadScene(*json, shown);
    if (!result.error.empty()) {
        lastLoadError_ = result.error;
        return std::nullopt;
    }
    return std::move(result.roots);
}

bool Engine::buildScene(std::string_view name) {
    auto roots = readScene(name);
    if (!roots) {
        log_.error(lastLoadError_);
        return false;
    }
    expected_.clear();
    unloadScene();
    sceneName_ = std::string(name);
    ++sceneLoads_;
    // Every scene starts with time running. A scene change sets this itself when it is
    // asked for, but what froze time in the leaving scene may still do so in the frames
    // (or the same frame) before the load; it ends with its scene, the freeze with it.
    timeScale_ = 1;
    adopt(std::move(*roots));
    return true;
}

void Engine::expectScene(std::string_view name) {
    const std::string error = lastLoadError_;
    auto roots = readScene(name);
    lastLoadError_ = error;  // (the load reports it, if it fails again)
    expected_ = roots ? std::move(*roots) : std::vector<std::unique_ptr<SceneObject>>{};
}

void Engine::unloadScene() {
    std::vector<SceneObject*> leaving;
    for (auto& root : roots_)
        if (!root->persistent_) leaving.push_back(root.get());
    for (SceneObject* r : leaving) destroy(*r);
    freeDestroyed();
    ui_.clearSelection();
    colliderPointer_.clear();
}

void Engine::freeDestroyed() {
    if (pendingDestroy_.empty()) return;
    std::vector<SceneObject*> tops;
    for (SceneObject* o : pendingDestroy_)
        if (!o->parent_ || !o->parent_->destroyed_) tops.push_back(o);
    pendingDestroy_.clear();
    cameraValid_ = false;
    for (SceneObject* o : tops) {
        auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [o](const auto& p) { return p.get() == o; });
        if (it != siblings.end()) siblings.erase(it);
    }
}

void Engine::collectLive(SceneObject& object, std::vector<Component*>& out) const {
    if (!object.active_ || object.destroyed_) return;
    for (auto& c : object.components_)
        if (c->enabled_ && c->awoken_) out.push_back(c.get());
    for (auto& ch : object.children_) collectLive(*ch, out);
}

void Engine::routeOverlayPress() {
    bool modalShown = false;
    for (Overlay* o : overlays_) modalShown = modalShown || (o->visible() && o->modal());

    if (input_.pointerWentDown) {
        const Vec2 p{input_.pointerDownPosition.x / screen_.x, input_.pointerDownPosition.y / screen_.y};
        for (auto it = overlays_.rbegin(); it != overlays_.rend() && !overlayGesture_; ++it) {
            Overlay& o = **it;
            if (!o.visible()) continue;
            std::vector<OverlayBox> boxes;
            o.draw(boxes);
            for (auto b = boxes.rbegin(); b != boxes.rend(); ++b) {
                if (b->pressId >= 0 && b->rect.contains(p)) {
                    o.press(b->pressId);
                    overlayGesture_ = true;
                    break;
                }
            }
            if (o.modal()) overlayGesture_ = true;
        }
    }
    const bool hide = overlayGesture_ || modalShown;
    if (input_.pointerWentUp || !input_.pointerHeld) overlayGesture_ = false;
    if (hide) {
        input_.pointerWentDown = input_.pointerHeld = input_.pointerWentUp = false;
        input_.backHeld = false;
    }
}

void Engine::step(double realSeconds) {
    ++frame_;
    unscaledDelta_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    gameTime_ += deltaTime_;

    for (auto& hook : frameStartHooks_) hook();
    for (Overlay* o : overlays_) o->update(realSeconds);
    routeOverlayPress();
    ui_.handlePointer(input_);
    // A collider is pressed where the finger went down, as a button is.
    colliderPointer_.handlePointer(input_.pointerWentDown, input_.pointerHeld, input_.pointerWentUp, input_.pointerDownPosition);

    std::vector<Component*> live;
    for (std::size_t i = 0; i < roots_.size(); ++i) collectLive(*roots_[i], live);
    for (Component* c : live) {
        if (!c->started_ && !c->object_->destroyed_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    for (Component* c : live)
        if (c->started_ && !c->object_->destroyed_ && c->isActiveAndEnabled()) c->update();

    sequencer_.update();
    tweens_.update(deltaTime_);
    advanceAnimations();

    freeDestroyed();
    if (!pendingScene_.empty()) {
        const std::string next = std::move(pendingScene_);
        auto onFailure = std::move(pendingSceneFailure_);
        pendingScene_.clear();
        pendingSceneFailure_ = nullptr;
        if (!buildScene(next) && onFailure) onFailure();
    }
}

void Engine::advanceAnimations() {
    const float dt = deltaTime();
    std::vector<Component*> live;
    for (std::size_t i = 0; i < roots_.size(); ++i) collectLive(*roots_[i], live);
    for (Component* c : live) {
        if (auto* ps = dynamic_cast<ParticleSystem*>(c)) ps->simulate(dt);
        else if (auto* anim = dynamic_cast<AnimationPlayer*>(c)) anim->advance(dt);
    }
}

// ---- Component helpers that need the engine ----

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) { return engine().sequences().start(*this, std::move(routine)); }

void Component::stopRoutine(RoutineId id) { engine().sequences().stop(id); }

void Component::invoke(std::string_view operation, float seconds) {
    const ComponentInfo* info = engine().registry().infoOf(*this);
    const OperationInfo* op = info ? info->findOperation(operation) : nullptr;
    if (!op) {
        engine().log().error("Cannot schedule \"" + std::string(operation) + "\": not an operation of " +
                             (info ? info->name : std::string("this component")));
        return;
    }
    engine().sequences().invoke(*this, *op, seconds);
}

}  // namespace pf
