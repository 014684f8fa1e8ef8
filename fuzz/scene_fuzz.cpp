// A scene file of any bytes: it loads or is refused with a load error naming the file,
// and either way the game goes on (the title scene stays when it is refused).
#include "content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeBytes(std::filesystem::path(fuzz::fuzzContentRoot()) / "scenes" / "Fuzz.json", data, size);
    fuzz::FuzzRun run;
    fuzz::require(run.load(ft::kTitleScene), "the title scene loads");
    if (run.engine().loadSceneNow("Fuzz")) {
        fuzz::require(run.engine().sceneName() == "Fuzz", "a loaded scene is the current one");
    } else {
        fuzz::require(run.engine().lastLoadError().rfind("content/scenes/Fuzz.json: ", 0) == 0, "a load error names the file");
        fuzz::require(run.engine().sceneName() == ft::kTitleScene, "a refused scene leaves the current one");
    }
    run.play();
    return 0;
}
