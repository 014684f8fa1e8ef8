// picture_diff A.png B.png SLACK: prints "DIFFERING TOTAL", the pixels in which a channel
// (red, green, blue or alpha) differs by more than SLACK, and all the pixels. Pictures of
// different sizes differ everywhere. Exit code 2 when a picture cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(const char* path) {
    Surface loaded(IMG_Load(path), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

long differingPixels(const SDL_Surface& a, const SDL_Surface& b, int slack) {
    long count = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            bool differs = false;
            for (int channel = 0; channel < 4; ++channel) differs |= std::abs(rowA[x + channel] - rowB[x + channel]) > slack;
            count += differs;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_diff A.png B.png SLACK\n");
        return 2;
    }
    const Surface a = load(argv[1]), b = load(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "picture_diff: cannot read %s: %s\n", a ? argv[2] : argv[1], IMG_GetError());
        return 2;
    }
    const long total = static_cast<long>(a->w) * a->h;
    const bool sameSize = a->w == b->w && a->h == b->h;
    std::printf("%ld %ld\n", sameSize ? differingPixels(*a, *b, std::atoi(argv[3])) : total, total);
    return 0;
}
