// A render device reset and a render targets reset in the middle of a level: the
// desktop build drops every texture and raster and makes them again, and the
// screen looks as it does in the same run without the resets.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_registry.h"
#include "game/scene_catalogue.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/picture_compare.h"
#include "support/game_run.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr int kResetFrame = 90;  // 1.5 s into the level, between the first two screenshots

// The exterior level headless for three seconds, a screenshot each second; with
// `reset`, both reset events arrive before frame kResetFrame.
void runLevel(const fs::path& shots, const fs::path& log, bool reset) {
    CommandLine o;
    o.scene = "2TruckExterior";
    o.headless = true;
    o.seconds = 3;
    o.screenshotDir = shots.string();
    o.screenshotEvery = 1;
    o.logFile = log.string();
    o.contentDir = ft::testing::contentRoot();
    DesktopApp app(o, {ft::gameRegistry(), ft::sceneCatalogue(), ft::kTitleScene});
    ASSERT_EQ(app.start(), 0);
    for (int frame = 0; app.frame(); ++frame) {
        if (!reset || frame + 1 != kResetFrame) continue;
        for (Uint32 type : {SDL_RENDER_DEVICE_RESET, SDL_RENDER_TARGETS_RESET}) {
            SDL_Event e{};
            e.type = type;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
    }
}

TEST(RenderReset, TexturesAreMadeAgainAndTheScreenLooksTheSame) {
    const fs::path dir = fs::temp_directory_path() / ("foodtruck-render-reset-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    runLevel(dir / "plain", dir / "plain.log", false);
    runLevel(dir / "reset", dir / "reset.log", true);

    std::ostringstream log;
    log << std::ifstream(dir / "reset.log").rdbuf();
    EXPECT_NE(log.str().find("Render device reset"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("Render targets reset"), std::string::npos);

    for (const char* shot : {"shot-0001.png", "shot-0002.png", "shot-0003.png"}) {
        SDL_Surface* plain = IMG_Load((dir / "plain" / shot).string().c_str());
        SDL_Surface* reset = IMG_Load((dir / "reset" / shot).string().c_str());
        ASSERT_TRUE(plain && reset) << shot;
        const testing::PictureDifference d = testing::comparePictures(plain, reset);
        EXPECT_TRUE(d.same()) << shot << ": " << d.shareOff << " of the blocks off, the worst by " << d.worstOff;
        SDL_FreeSurface(plain);
        SDL_FreeSurface(reset);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace pf
