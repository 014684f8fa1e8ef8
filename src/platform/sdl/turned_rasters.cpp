#include "platform/sdl/turned_rasters.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace pf {
namespace {

// The numbers of the attribute `name` in `tag`, e.g. width="800" or viewBox="0 0 800 550".
std::optional<std::vector<float>> numbersOf(const std::string& tag, const std::string& name) {
    const auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return std::nullopt;
    const auto start = at + name.size() + 3, end = tag.find('"', start);
    if (end == std::string::npos) return std::nullopt;
    std::string text = tag.substr(start, end - start);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<float> numbers;
    const char* p = text.c_str();
    char* next = nullptr;
    for (float v = std::strtof(p, &next); next != p; v = std::strtof(p, &next)) numbers.push_back(v), p = next;
    return numbers;
}

}  // namespace

SDL_Surface* turnedPixels(const Uint32* pixels, int pitch, int width, int height, float degrees, Uint32 format) {
    const float rad = degrees * 3.14159265f / 180;
    const float c = std::cos(rad), s = std::sin(rad);
    const int w = static_cast<int>(std::ceil(width * std::abs(c) + height * std::abs(s) - 1e-3f));
    const int h = static_cast<int>(std::ceil(width * std::abs(s) + height * std::abs(c) - 1e-3f));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, format);
    if (!out) return nullptr;
    auto at = [&](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) + y * pitch)[x];
    };
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            // Back from the turned picture (counter-clockwise on the screen, y down) to the upright one.
            const float dx = x + 0.5f - out->w / 2.0f, dy = y + 0.5f - out->h / 2.0f;
            const float sx = dx * c - dy * s + width / 2.0f - 0.5f, sy = dx * s + dy * c + height / 2.0f - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            // Bilinear, weighted by alpha, so that transparent neighbours do not darken the edge.
            float sum[4] = {0, 0, 0, 0};
            const std::pair<Uint32, float> taps[4] = {{at(x0, y0), (1 - fx) * (1 - fy)}, {at(x0 + 1, y0), fx * (1 - fy)},
                                                      {at(x0, y0 + 1), (1 - fx) * fy}, {at(x0 + 1, y0 + 1), fx * fy}};
            for (const auto& [p, weight] : taps) {
                const float a = static_cast<float>(p >> 24) * weight;
                sum[0] += static_cast<float>(p & 0xff) * a, sum[1] += static_cast<float>((p >> 8) & 0xff) * a;
                sum[2] += static_cast<float>((p >> 16) & 0xff) * a, sum[3] += a;
            }
            if (sum[3] <= 0) {
                row[x] = 0;
                continue;
            }
            auto channel = [&](float v) { return static_cast<Uint32>(std::clamp(std::lround(v / sum[3]), 0L, 255L)); };
            row[x] = channel(sum[0]) | channel(sum[1]) << 8 | channel(sum[2]) << 16 | static_cast<Uint32>(std::lround(std::min(sum[3], 255.0f))) << 24;
        }
    }
    return out;
}

std::optional<std::string> turnedSvg(const std::string& svg, int width, int height, float degrees) {
    const auto open = svg.find("<svg");
    const auto openEnd = open == std::string::npos ? open : svg.find('>', open);
    const auto close = svg.rfind("</svg>");
    if (openEnd == std::string::npos || close == std::string::npos || close < openEnd) return std::nullopt;
    const std::string tag = svg.substr(open, openEnd - open);
    std::vector<float> box{0, 0, 0, 0};
    if (auto viewBox = numbersOf(tag, "viewBox"); viewBox && viewBox->size() == 4) {
        box = *viewBox;
    } else {
        const auto w = numbersOf(tag, "width"), h = numbersOf(tag, "height");
        if (!w || !h || w->empty() || h->empty()) return std::nullopt;
        box = {0, 0, w->front(), h->front()};
    }
    if (box[2] <= 0 || box[3] <= 0 || width <= 0 || height <= 0) return std::nullopt;
    const float rad = degrees * 3.14159265f / 180;
    const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // (Less a little: the sine of a right angle is not quite 0 in floats.)
    const int turnedW = static_cast<int>(std::ceil(width * c + height * s - 1e-3f));
    const int turnedH = static_cast<int>(std::ceil(width * s + height * c - 1e-3f));
    // Counter-clockwise on the screen is a negative turn in SVG's y-down frame.
    char head[512];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<g transform=\"translate(%g %g) rotate(%g) scale(%g %g) translate(%g %g)\">",
                  turnedW, turnedH, turnedW, turnedH, turnedW / 2.0, turnedH / 2.0, -degrees, width / box[2], height / box[3],
                  -(box[0] + box[2] / 2), -(box[1] + box[3] / 2));
    return std::string(head) + svg.substr(openEnd + 1, close - openEnd - 1) + "</g></svg>";
}

}  // namespace pf
