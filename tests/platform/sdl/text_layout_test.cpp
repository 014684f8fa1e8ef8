// Every grown-up text of every language fits its panel at 4:3, 16:9 and 20:9, and every
// character of it is in the font it is drawn with. The texts are laid out by the game's
// own text cache (SDL_ttf, shaped by HarfBuzz) at the pixel sizes a screen of that size
// draws them: the scenes' labels in the boxes their objects give them, the parental
// gate's and the rate prompt's in their overlay boxes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/content/utf8.h"
#include "platform/core/log.h"
#include "platform/desktop/folder_content.h"
#include "platform/rate/rate_prompt.h"
#include "platform/render/camera.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/text_cache.h"
#include "platform/ui/parental_gate.h"
#include "support/game_run.h"
#include "support/parental_gate_reader.h"

namespace ft::testing {
namespace {

struct Screen {
    int width, height;
};
constexpr Screen kScreens[] = {{1024, 768}, {1280, 720}, {2400, 1080}};  // 4:3, 16:9, 20:9

// One text as a screen of the case's size draws it, in pixels.
struct Placed {
    std::string where, text;
    bool bold = true;
    float fontPixels = 0, boxWidth = 0, boxHeight = 0;
    pf::Text::Align align = pf::Text::Align::Center;
};

// The labels of a scene that take their text from the table, shown or not yet: the box
// and the font in pixels at the panel's rest scale (a panel that zooms in scales both).
std::vector<Placed> sceneTexts(GameRun& run, const std::string& scene) {
    std::vector<Placed> out;
    const pf::Camera* camera = run.engine().mainCamera();
    const float ppu = camera ? camera->pixelsPerUnit() : 1;
    run.engine().forEachObject([&](pf::SceneObject& o) {
        const auto* text = o.get<pf::Text>();
        if (!text || text->key.empty()) return;
        const pf::Vec2 box = o.rectSize();
        out.push_back({scene + ": " + o.name() + " (" + text->key + ")", text->text, text->bold, text->fontSize * ppu, box.x * ppu,
                       box.y * ppu, text->align});
    });
    return out;
}

std::vector<Placed> overlayTexts(const pf::Overlay& overlay, const std::string& where, Screen screen) {
    std::vector<pf::OverlayBox> boxes;
    overlay.draw(boxes);
    std::vector<Placed> out;
    for (const pf::OverlayBox& b : boxes)
        if (!b.text.empty())
            out.push_back({where + ": \"" + b.text + "\"", b.text, true, b.textHeight * static_cast<float>(screen.height),
                           b.rect.width() * static_cast<float>(screen.width) * pf::OverlayBox::kTextWidthShare,
                           b.rect.height() * static_cast<float>(screen.height)});
    return out;
}

// Every text the case's language shows: the title's notice, consent question and quit
// question, the selection's and a level's questions, the gate asking and waiting, the
// rate prompt.
std::vector<Placed> everyText(const std::string& language, Screen screen) {
    std::vector<Placed> all;
    auto add = [&all](std::vector<Placed> more) { all.insert(all.end(), more.begin(), more.end()); };
    pf::MemorySettings settings;
    GameRunOptions options;
    options.settings = &settings;
    options.width = screen.width;
    options.height = screen.height;
    options.language = language;
    for (const char* scene : {"0Title", "1Selection", "2TruckExterior"}) {
        GameRun run(options);
        EXPECT_TRUE(run.load(scene)) << scene;
        add(sceneTexts(run, scene));
    }
    const pf::TextTable texts = pf::testing::contentTexts(language);
    pf::ParentalGate gate(3, texts);
    for (int i = 0; i < 20; ++i) {  // long and short number words
        gate.ask([] {});
        add(overlayTexts(gate, "gate", screen));
    }
    for (int wrong = 0; wrong < 3; ++wrong) {
        gate.ask([] {});
        gate.press(pf::ParentalGate::kFirstKeyPress + (gate.askedDigits()[0] + 1) % 10);
    }
    gate.ask([] {});
    EXPECT_TRUE(gate.waiting());
    add(overlayTexts(gate, "gate waiting", screen));

    pf::RecordingLog log;
    pf::RatePromptOptions rate;
    rate.packageId = "com.example";
    std::int64_t now = 1'800'000'000;
    rate.clock = [&now] { return now; };
    rate.texts = texts;
    pf::RatePrompt prompt(std::move(rate), log);
    // Played as often and as long as its rules ask before it shows.
    for (int i = 0; i < 3; ++i) prompt.startSession();
    prompt.incrementCustomEvent();
    now += 2 * 24 * 3600;
    if (prompt.show()) add(overlayTexts(prompt, "rate prompt", screen));
    else ADD_FAILURE() << "the rate prompt did not show";
    return all;
}

class TextLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(TextLayout, EveryTextFitsItsPanelWithEveryGlyphAtEveryAspect) {
    const std::string language = GetParam();
    pf::SdlSession session(pf::SdlSession::Video::None);
    ASSERT_TRUE(session.ok());
    std::string error;
    auto target = pf::OffscreenTarget::create(64, 64, &error);
    ASSERT_TRUE(target) << error;
    pf::FolderContent content(std::string(FOODTRUCK_SOURCE_DIR) + "/content");
    pf::RecordingLog log;
    pf::TextCache cache(target->renderer(), log, content);
    const pf::TextTable texts = pf::testing::contentTexts(language);
    cache.useLanguage(texts);

    for (const Screen screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const std::vector<Placed> placed = everyText(language, screen);
        ASSERT_GT(placed.size(), 20u);
        for (const Placed& p : placed) {
            // Digits and dashes on the gate's keys are drawn with the game's own font.
            const bool own = texts.font().empty() || p.text.find_first_not_of("0123456789– ") == std::string::npos;
            const std::string fontFile = own ? (p.bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf") : texts.font();
            TTF_Font* font = TTF_OpenFont((std::string(FOODTRUCK_SOURCE_DIR) + "/content/" + fontFile).c_str(), 24);
            ASSERT_TRUE(font) << fontFile;
            for (char32_t cp : pf::codePoints(p.text))
                EXPECT_TRUE(cp == '\n' || TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
                    << p.where << ": U+" << std::hex << static_cast<unsigned>(cp) << " is not in " << fontFile;
            TTF_CloseFont(font);

            const pf::TextCache::Block* block = cache.getFitted(p.text, p.bold, p.fontPixels, p.boxWidth, p.boxHeight, p.align, pf::Color::white());
            ASSERT_TRUE(block) << p.where;
            const float width = static_cast<float>(block->width) * block->scale, height = static_cast<float>(block->height) * block->scale;
            EXPECT_LE(width, p.boxWidth + 1) << p.where << " is wider than its box";
            EXPECT_LE(height, p.boxHeight + 1) << p.where << ": " << height << " px of lines in a box " << p.boxHeight << " px high";
        }
    }
}

std::vector<std::string> everyLanguage() {
    return pf::TextTable::languages(pf::FolderContent(std::string(FOODTRUCK_SOURCE_DIR) + "/content"));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextLayout, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace ft::testing
