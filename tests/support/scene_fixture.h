// Engine tests on small scenes written inline: a temporary content folder holds the
// scenes and templates a test writes, beside links to the real art and sounds.
//
//     SceneFixture f;
//     f.writeScene("Probe", R"({"objects": [ ... ]})");
//     f.start("Probe");
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/headless_run.h"
#include "platform/scene/builtin_components.h"
#include "platform/scene/registry.h"

namespace pf::testing {

class SceneFixture {
public:
    // `registerExtra` adds the test's own component types.
    explicit SceneFixture(std::function<void(Registry&)> registerExtra = {}, int fps = 60);
    ~SceneFixture();

    void writeScene(const std::string& name, const std::string& json);
    void writeTemplate(const std::string& name, const std::string& json);
    void writeFile(const std::string& relativePath, const std::string& content);
    // Loads the scene at once (false when it is broken) and runs one frame.
    bool start(const std::string& name);

    HeadlessRun& run() { return *run_; }
    Engine& engine() { return run_->engine(); }
    Registry& registry() { return registry_; }
    const std::filesystem::path& contentRoot() const { return root_; }
    SceneObject* find(const std::string& name) { return engine().findByName(name); }

private:
    std::filesystem::path root_;
    Registry registry_;
    std::map<std::string, std::string, std::less<>> catalogue_;
    std::unique_ptr<HeadlessRun> run_;
    int fps_;
};

}  // namespace pf::testing
