/* Rasterises two SVG files with the game's rasteriser (SDL_image) at `scale` times their own
   width and says how far apart the pictures are: the largest difference of any alpha or
   alpha-weighted colour value (0-255) and how many pixels differ at all. Exit 0 when both load at the same size.
     gcc -O2 -o /tmp/svg_same svg_same.c $(pkg-config --cflags --libs sdl2 SDL2_image)
     /tmp/svg_same before.svg after.svg 2 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

static SDL_Surface* rasterise(const char* path, float scale) {
    SDL_RWops* probe = SDL_RWFromFile(path, "rb");
    if (!probe) return NULL;
    SDL_Surface* natural = IMG_LoadSVG_RW(probe);
    SDL_RWclose(probe);
    if (!natural) return NULL;
    const int width = (int)(natural->w * scale + 0.5f);
    SDL_FreeSurface(natural);
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!sized) return NULL;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(sized);
    return rgba;
}

int main(int argc, char** argv) {
    if (argc < 4) { fprintf(stderr, "usage: svg_same a.svg b.svg scale\n"); return 2; }
    SDL_Init(0);
    const float scale = (float)atof(argv[3]);
    SDL_Surface* a = rasterise(argv[1], scale);
    SDL_Surface* b = rasterise(argv[2], scale);
    if (!a || !b) { printf("%s: does not load (%s)\n", a ? argv[2] : argv[1], IMG_GetError()); return 1; }
    if (a->w != b->w || a->h != b->h) { printf("%s: %dx%d against %dx%d\n", argv[2], a->w, a->h, b->w, b->h); return 1; }
    int largest = 0;
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const Uint8* pa = (const Uint8*)a->pixels + y * a->pitch;
        const Uint8* pb = (const Uint8*)b->pixels + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            /* What reaches the screen: colours weighted by their alpha, and the alpha (the colour
               of an almost transparent pixel hardly matters, and the rasteriser rounds it freely) */
            const int alphaA = pa[4 * x + 3], alphaB = pb[4 * x + 3];
            int pixel = abs(alphaA - alphaB);
            for (int c = 0; c < 3; ++c) {
                const int d = abs(pa[4 * x + c] * alphaA / 255 - pb[4 * x + c] * alphaB / 255);
                if (d > pixel) pixel = d;
            }
            if (pixel > largest) largest = pixel;
            if (pixel) ++differing;
        }
    }
    printf("%s %dx%d largest %d differing %ld\n", argv[2], a->w, a->h, largest, differing);
    return 0;
}
