// Text labels as textures, rendered in their colour (a tint while copying would take
// the software renderer off its fast copy), faded by alpha when drawn. Fonts are opened
// per whole pixel size, so a label is copied at its own size; each block of text is
// word-wrapped at the width it is drawn in and cached until it has not been drawn
// for a while.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/content/text_table.h"
#include "platform/ui/ui.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace pf {

class ContentSource;
class Log;

class TextCache {
public:
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // raster pixels
        float scale = 1;            // drawn pixels per raster pixel
        double lastUsed = 0;  // game seconds
    };

    // The fonts are read from `content`: fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf
    // for Latin and Cyrillic, and the fonts the language names for its texts.
    TextCache(SDL_Renderer* renderer, Log& log, const ContentSource& content);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `pixelSize` is the font's em size on screen; lines wrap at `wrapWidth` pixels
    // (0: only at line breaks). nullptr when nothing can be drawn.
    // Only the red, green and blue of `colour` count.
    const Block* get(const std::string& text, bool bold, float pixelSize, float wrapWidth, Text::Align align, Color colour);
    // The same, made smaller step by step (down to kSmallestFit of `pixelSize`) until its
    // lines fit `boxHeight` and no word runs past `wrapWidth`: a language whose words are
    // longer still fits the panel. The smallest size when nothing fits.
    static constexpr float kSmallestFit = 0.7f;
    const Block* getFitted(const std::string& text, bool bold, float pixelSize, float wrapWidth, float boxHeight, Text::Align align,
                           Color colour);
    // Draws the texts that a language's font covers with it, in the language's direction
    // and script; any other text (a test ad's label) with the game's own font.
    void useLanguage(const TextTable& texts);
    // Drops every block's texture; each is made again when next asked for.
    void dropTextures();
    // Drops blocks not drawn in the last seconds of game time; once per rendered frame.
    void endFrame(double now);

private:
    // `thickened`: made bold by FreeType, for a font that has no bold of its own.
    TTF_Font* font(const std::string& file, int size, bool thickened = false);
    // The language's font when it has every glyph of `text`, else the game's own.
    TTF_Font* fontFor(const std::string& text, bool bold, int size);
    SDL_Texture* makeTexture(SDL_Surface* surface);
    using Key = std::tuple<std::string, bool, int, int, Text::Align, std::uint32_t>;

    SDL_Renderer* renderer_;
    Log& log_;
    const ContentSource& content_;
    std::map<std::string, std::string> fontFiles_;  // file: its bytes
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    std::set<std::string> brokenFonts_;
    std::string languageFont_;  // empty: the game's own
    bool rightToLeft_ = false;
    std::string script_;
    std::map<Key, Block> blocks_;
    using FitKey = std::tuple<std::string, bool, float, float, float>;
    std::map<FitKey, float> fittedSizes_;  // the size each text fitted at
    double now_ = 0, lastSweep_ = 0;
};

}  // namespace pf
