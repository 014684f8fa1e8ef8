#include "platform/sdl/turned_rasters.h"

#include <SDL.h>

#include <algorithm>
#include <array>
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

// A 32-bit picture (alpha in the top byte) read between its pixels, bilinear. It is
// held with its colours multiplied by their alpha, so that transparent pixels (whose
// colour means nothing) add nothing to an edge, and two channels are weighed in one
// multiplication. Positions are in 1/16 of a pixel (plenty for a picture's edge),
// with pixel (i, j)'s centre at (16 i, 16 j); outside the picture is transparent.
class Premultiplied {
public:
    static constexpr int kSubPixel = 16;

    Premultiplied(const Uint32* pixels, int pitch, int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2), 0) {
        // A transparent ring around the picture, so that reading never leaves the buffer.
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) + y * pitch);
            Uint32* out = &pixels_[static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(width + 2) + 1];
            for (int x = 0; x < width; ++x) out[x] = premultiplied(in[x]);
        }
    }

    // The premultiplied pixel at (sx, sy), in the same packing.
    Uint32 at(int sx, int sy) const {
        int x0 = sx >> 4, y0 = sy >> 4;  // floor, negatives too
        if (x0 < -1 || y0 < -1 || x0 >= width_ || y0 >= height_) return 0;
        const Uint32 fx = static_cast<Uint32>(sx & 15), fy = static_cast<Uint32>(sy & 15);
        const Uint32* top = &pixels_[static_cast<std::size_t>(y0 + 1) * static_cast<std::size_t>(width_ + 2) + static_cast<std::size_t>(x0 + 1)];
        const Uint32* below = top + width_ + 2;
        // Weights of 256 together: no channel can carry into the next.
        const Uint32 w00 = (16 - fx) * (16 - fy), w10 = fx * (16 - fy), w01 = (16 - fx) * fy, w11 = fx * fy;
        const Uint32 even = (top[0] & 0x00ff00ffu) * w00 + (top[1] & 0x00ff00ffu) * w10 + (below[0] & 0x00ff00ffu) * w01 +
                            (below[1] & 0x00ff00ffu) * w11;
        const Uint32 odd = ((top[0] >> 8) & 0x00ff00ffu) * w00 + ((top[1] >> 8) & 0x00ff00ffu) * w10 +
                           ((below[0] >> 8) & 0x00ff00ffu) * w01 + ((below[1] >> 8) & 0x00ff00ffu) * w11;
        return ((even >> 8) & 0x00ff00ffu) | (odd & 0xff00ff00u);
    }

    static Uint32 premultiplied(Uint32 p) {
        const Uint32 a = p >> 24;
        if (a == 255 || a == 0) return a ? p : 0;
        // Two channels at a time, each times a / 255, rounded.
        auto times = [a](Uint32 pair) {
            pair = pair * a + 0x00800080u;
            return ((pair + ((pair >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        };
        return times(p & 0x00ff00ffu) | times((p >> 8) & 0xffu) << 8 | a << 24;
    }
    // Back to straight colours.
    static Uint32 straight(Uint32 p) {
        const Uint32 a = p >> 24;
        if (a == 255 || a == 0) return a ? p : 0;
        static const auto kScales = [] {  // 255 / a in 16.16, without a division a pixel
            std::array<Uint32, 256> scales{};
            for (Uint32 i = 1; i < 256; ++i) scales[i] = (255u << 16) / i;
            return scales;
        }();
        const Uint32 scale = kScales[a];
        auto back = [scale](Uint32 c) { return std::min<Uint32>((c * scale + 0x8000) >> 16, 255); };
        return back(p & 0xff) | back((p >> 8) & 0xff) << 8 | back((p >> 16) & 0xff) << 16 | a << 24;
    }

private:
    int width_, height_;
    std::vector<Uint32> pixels_;
};

int fixed(float v) { return static_cast<int>(std::lround(v * Premultiplied::kSubPixel)); }

}  // namespace

SDL_Surface* turnedPixels(const Uint32* pixels, int pitch, int width, int height, float degrees, Uint32 format) {
    const float rad = degrees * 3.14159265f / 180;
    const float c = std::cos(rad), s = std::sin(rad);
    const int w = static_cast<int>(std::ceil(width * std::abs(c) + height * std::abs(s) - 1e-3f));
    const int h = static_cast<int>(std::ceil(width * std::abs(s) + height * std::abs(c) - 1e-3f));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, format);
    if (!out) return nullptr;
    const Premultiplied source(pixels, pitch, width, height);
    // Back from the turned picture (counter-clockwise on the screen, y down) to the
    // upright one, a step along the row at a time (in 1/65536 of a pixel, so that the
    // steps add up without drifting).
    auto precise = [](float v) { return static_cast<int>(std::lround(v * 65536)); };
    const int stepX = precise(c), stepY = precise(s);
    constexpr int kToSampler = 12;  // 65536 / 16 = 2^12
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        const float dx = 0.5f - out->w / 2.0f, dy = y + 0.5f - out->h / 2.0f;
        const float fx = dx * c - dy * s + width / 2.0f - 0.5f, fy = dx * s + dy * c + height / 2.0f - 0.5f;
        // Only the stretch of the row that falls on the picture (and a pixel around it) is read.
        float from = 0, to = static_cast<float>(out->w);
        auto within = [&](float start, float step, float size) {
            if (std::abs(step) < 1e-6f) {
                if (start < -1 || start > size) to = from;
                return;
            }
            float a = (-1 - start) / step, b = (size - start) / step;
            if (a > b) std::swap(a, b);
            from = std::max(from, std::floor(a)), to = std::min(to, std::ceil(b) + 1);
        };
        within(fx, c, static_cast<float>(width));
        within(fy, s, static_cast<float>(height));
        const int first = std::clamp(static_cast<int>(from), 0, out->w), last = std::clamp(static_cast<int>(to), first, out->w);
        std::fill(row, row + first, 0u);
        std::fill(row + last, row + out->w, 0u);
        int sx = precise(fx + first * c), sy = precise(fy + first * s);
        for (int x = first; x < last; ++x, sx += stepX, sy += stepY) row[x] = Premultiplied::straight(source.at(sx >> kToSampler, sy >> kToSampler));
    }
    return out;
}

SDL_Surface* resizedPixels(const Uint32* pixels, int pitch, int width, int height, int newWidth, int newHeight, Uint32 format) {
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, newWidth, newHeight, 32, format);
    if (!out) return nullptr;
    const Premultiplied source(pixels, pitch, width, height);
    const float scaleX = static_cast<float>(width) / newWidth, scaleY = static_cast<float>(height) / newHeight;
    // Shrinking to half or less, each output pixel is the mean of a few samples across
    // the pixels it covers (one bilinear sample reads all the pixels of a milder shrink).
    auto samplesFor = [](float scale) { return std::clamp(static_cast<int>(std::floor(scale + 0.01f)), 1, 4); };
    const int tapsX = samplesFor(scaleX), tapsY = samplesFor(scaleY), samples = tapsX * tapsY;
    std::vector<int> columns, rows(static_cast<std::size_t>(tapsY));
    for (int x = 0; x < newWidth; ++x)
        for (int i = 0; i < tapsX; ++i) columns.push_back(fixed((x + (i + 0.5f) / tapsX) * scaleX - 0.5f));
    const Uint32 toMean = 65536 / static_cast<Uint32>(samples);
    for (int y = 0; y < newHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int j = 0; j < tapsY; ++j) rows[static_cast<std::size_t>(j)] = fixed((y + (j + 0.5f) / tapsY) * scaleY - 0.5f);
        const int* column = columns.data();
        for (int x = 0; x < newWidth; ++x, column += tapsX) {
            if (samples == 1) {
                row[x] = Premultiplied::straight(source.at(column[0], rows[0]));
                continue;
            }
            Uint32 even = 0, odd = 0;  // at most 16 x 255 a channel
            for (const int sy : rows)
                for (int i = 0; i < tapsX; ++i) {
                    const Uint32 p = source.at(column[i], sy);
                    even += p & 0x00ff00ffu, odd += (p >> 8) & 0x00ff00ffu;
                }
            auto mean = [toMean](Uint32 sum) { return (sum * toMean + 0x8000) >> 16; };
            const Uint32 p = mean(even & 0xffff) | mean(odd & 0xffff) << 8 | mean(even >> 16) << 16 | mean(odd >> 16) << 24;
            row[x] = Premultiplied::straight(p);
        }
    }
    return out;
}

int rotationalOrder(const Uint32* pixels, int pitch, int width, int height, Uint32 format) {
    const Premultiplied upright(pixels, pitch, width, height);
    for (const int order : {12, 8, 6, 5, 4, 3, 2}) {
        if (order != 2 && width != height) continue;  // only a half turn keeps an oblong's canvas
        SDL_Surface* turned = turnedPixels(pixels, pitch, width, height, 360.0f / static_cast<float>(order), format);
        if (!turned) return 1;
        // The two centred on each other, compared by what shows: colour times alpha.
        const int dx = (turned->w - width) / 2, dy = (turned->h - height) / 2;
        double difference = 0, shown = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Uint32 a = upright.at(x * Premultiplied::kSubPixel, y * Premultiplied::kSubPixel);
                const int tx = x + dx, ty = y + dy;
                const Uint32 b = tx >= 0 && ty >= 0 && tx < turned->w && ty < turned->h
                                     ? Premultiplied::premultiplied(static_cast<const Uint32*>(turned->pixels)[ty * (turned->pitch / 4) + tx])
                                     : 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    difference += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
                    shown += static_cast<double>(std::max((a >> shift) & 0xff, (b >> shift) & 0xff));
                }
            }
        SDL_FreeSurface(turned);
        // (Turning resamples the edges a little: a few in a hundred.)
        if (shown > 0 && difference / shown < 0.05) return order;
    }
    return 1;
}

namespace {

// An SVG document's root tag, its content and the box its content is drawn in.
struct SvgParts {
    std::string content;
    std::vector<float> box;  // x, y, width, height
};

std::optional<SvgParts> partsOf(const std::string& svg) {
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
    if (box[2] <= 0 || box[3] <= 0) return std::nullopt;
    return SvgParts{svg.substr(openEnd + 1, close - openEnd - 1), box};
}

}  // namespace

std::optional<std::string> turnedSvg(const std::string& svg, int width, int height, float degrees) {
    const auto parts = partsOf(svg);
    if (!parts || width <= 0 || height <= 0) return std::nullopt;
    const std::vector<float>& box = parts->box;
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
    return std::string(head) + parts->content + "</g></svg>";
}

std::optional<int> svgHeightAt(const std::string& svg, int width) {
    const auto parts = partsOf(svg);
    if (!parts || width <= 0) return std::nullopt;
    return static_cast<int>(std::ceil(parts->box[3] * static_cast<float>(width) / parts->box[2]));
}

bool rasterisableAt(const std::string& svg, int width, int mostHeight) {
    const auto parts = partsOf(svg);
    return parts && width > 0 && parts->box[3] / parts->box[2] * static_cast<float>(width) <= static_cast<float>(mostHeight);
}

std::optional<std::string> svgRows(const std::string& svg, int width, int height, int top, int rows) {
    const auto parts = partsOf(svg);
    if (!parts || width <= 0 || height <= 0 || rows <= 0 || top < 0 || top + rows > height) return std::nullopt;
    const std::vector<float>& box = parts->box;
    // One scale for both sides, as the whole picture is rasterised fitted by its width.
    const double scale = static_cast<double>(width) / box[2];
    char head[512];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<g transform=\"translate(0 %d) scale(%.9g) translate(%g %g)\">",
                  width, rows, width, rows, -top, scale, -box[0], -box[1]);
    return std::string(head) + parts->content + "</g></svg>";
}

}  // namespace pf
