/*
 * Builds a throwaway content folder for one test and runs a headless engine on it. The constructor
 * makes the folder, fills the registry, then starts the run with both; the write methods add files
 * there, and start() loads a scene by the name writeScene() entered in the catalogue. A scene
 * therefore has to be written before it is started.
 */
#include "support/scene_fixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace pf::testing {
namespace {
std::filesystem::path freshFolder() {
    // Process id plus counter keeps folders apart, both between test processes running at once and
    // between fixtures within one.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("foodtruck-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    const std::filesystem::path real = std::filesystem::path(FOODTRUCK_SOURCE_DIR) / "content";
    std::filesystem::create_directory_symlink(real / "art", dir / "art");
    std::filesystem::create_directory_symlink(real / "sounds", dir / "sounds");
    return dir;
}
}  // namespace

SceneFixture::SceneFixture(std::function<void(Registry&)> registerExtra, int fps) : root_(freshFolder()), fps_(fps) {
    registerBuiltinComponents(registry_);
    if (registerExtra) registerExtra(registry_);
    HeadlessRun::Options options;
    options.contentRoot = root_.string();
    options.registry = &registry_;
    options.fps = fps_;
    run_ = std::make_unique<HeadlessRun>(options);
}

SceneFixture::~SceneFixture() {
    // The run goes first, while its content folder and registry still exist. The error code keeps
    // a failed removal from throwing out of the destructor.
    run_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void SceneFixture::writeFile(const std::string& relativePath, const std::string& content) {
    const auto path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void SceneFixture::writeScene(const std::string& name, const std::string& json) {
    writeFile("scenes/" + name + ".json", json);
    catalogue_[name] = name + ".json";
    // The whole catalogue is handed over each time, so scenes written earlier stay in it.
    engine().setSceneCatalogue(catalogue_);
}

void SceneFixture::writeTemplate(const std::string& name, const std::string& json) { writeFile("templates/" + name + ".json", json); }

bool SceneFixture::start(const std::string& name) {
    if (!engine().loadSceneNow(name)) return false;
    run_->frame();
    return true;
}

}  // namespace pf::testing
