// An object template of any bytes, built during play: it is made or refused with an
// error naming the template's file, and the scene it was to join goes on.
#include "content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeBytes(std::filesystem::path(fuzz::fuzzContentRoot()) / "templates" / "Fuzz.json", data, size);
    fuzz::FuzzRun run;
    fuzz::require(run.load(ft::kTitleScene), "the title scene loads");
    std::string error;
    const pf::ObjectTemplate* objectTemplate = run.engine().assets().objectTemplate("Fuzz", &error);
    if (!objectTemplate) {
        fuzz::require(error.rfind("content/templates/Fuzz.json: ", 0) == 0, "a template that cannot be read is named");
    } else if (!run.engine().instantiate(*objectTemplate)) {
        fuzz::require(run.log().contains("content/templates/Fuzz.json: "), "a template that cannot be built is named");
    }
    fuzz::require(run.engine().sceneName() == ft::kTitleScene, "the scene stays");
    run.play();
    return 0;
}
