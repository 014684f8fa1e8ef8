#include "platform/headless/headless_run.h"

#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"

namespace pf {

HeadlessRun::HeadlessRun(Options options) : fps_(options.fps), content_(options.contentRoot) {
    if (!options.settings) {
        ownedSettings_ = std::make_unique<MemorySettings>();
        options.settings = ownedSettings_.get();
    }
    settings_ = options.settings;
    device_.online = options.online;
    device_.seed(options.seed);
    // The registry has no fallback, unlike the settings, so the caller must supply one.
    engine_ = std::make_unique<Engine>(EngineServices{*options.registry, log_, *settings_, device_, mixer_, content_});
    engine_->setScreenSize(options.width, options.height);
}

HeadlessRun::~HeadlessRun() { engine_.reset(); }

void HeadlessRun::frame() {
    InputState& in = engine_->input();
    in.pointerWentDown = pendingDown_;
    in.pointerWentUp = pendingUp_;
    in.pointerHeld = held_;
    in.pointerPosition = pointer_;
    in.pointerDownPosition = downAt_;
    in.backHeld = backHeld_;
    // A press or release is reported for one frame only, while held_ persists until pointerUp().
    pendingDown_ = pendingUp_ = false;
    engine_->step(frameTime());
}

void HeadlessRun::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void HeadlessRun::seconds(double s) {
    // Rounds to the nearest frame: 0.26 s at 10 fps gives 2.6 + 0.5, so 3 frames.
    const int n = static_cast<int>(s * fps_ + 0.5);
    frames(n);
}

void HeadlessRun::pointerDown(Vec2 pixels) {
    pointer_ = downAt_ = pixels;
    held_ = true;
    pendingDown_ = true;
}

void HeadlessRun::pointerMove(Vec2 pixels) { pointer_ = pixels; }

void HeadlessRun::pointerUp() {
    held_ = false;
    pendingUp_ = true;
}

Vec2 HeadlessRun::screenPointOf(const SceneObject& object) const {
    const Camera* camera = engine_->mainCamera();
    return camera ? camera->worldToScreen(object.worldPosition()) : Vec2{};
}

void HeadlessRun::tap(Vec2 pixels) {
    pointerDown(pixels);
    frame();
    pointerUp();
    frame();
}

void HeadlessRun::dragTo(Vec2 from, Vec2 to, int steps) {
    pointerDown(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        // Starting at 1 makes the last move end at `to`: with 4 steps the fractions are 0.25, 0.5,
        // 0.75 and 1.
        pointerMove(lerp(Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0}, static_cast<float>(i) / steps).xy());
        frame();
    }
}

}  // namespace pf
