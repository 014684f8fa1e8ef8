/* Times how long the game's rasteriser (SDL_image) takes to turn each SVG file into pixels:
   reading the SVG and rasterising it, at 64 pixels wide and at twice the picture's own width.
   Each time is the fastest of several runs (the slower ones are the machine doing something
   else), in milliseconds; the last line adds them up over all the files.
     gcc -O2 -o /tmp/svg_time svg_time.c $(pkg-config --cflags --libs sdl2 SDL2_image)
     /tmp/svg_time $(find ../../content/art -name '*.svg') | sort -n -k2 | tail */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { FEWEST_RUNS = 5, MOST_RUNS = 200 };
static const double ENOUGH_SECONDS = 0.15; /* per file and size: stop repeating after this */

static double now_seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static SDL_Surface* rasterise(const void* svg, size_t size, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg, (int)size);
    SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return surface;
}

/* The fastest of the runs, in milliseconds, or a negative number if the file does not load. */
static double fastest_ms(const void* svg, size_t size, int width) {
    double best = -1.0, spent = 0.0;
    for (int run = 0; run < MOST_RUNS && (run < FEWEST_RUNS || spent < ENOUGH_SECONDS); ++run) {
        const double start = now_seconds();
        SDL_Surface* surface = rasterise(svg, size, width);
        const double seconds = now_seconds() - start;
        if (!surface) return -1.0;
        SDL_FreeSurface(surface);
        spent += seconds;
        if (best < 0.0 || seconds * 1000.0 < best) best = seconds * 1000.0;
    }
    return best;
}

static void* read_file(const char* path, size_t* size) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return NULL;
    const Sint64 length = SDL_RWsize(rw);
    void* data = length > 0 ? malloc((size_t)length) : NULL;
    if (data && SDL_RWread(rw, data, 1, (size_t)length) != (size_t)length) {
        free(data);
        data = NULL;
    }
    SDL_RWclose(rw);
    *size = (size_t)length;
    return data;
}

int main(int argc, char** argv) {
    if (argc < 2) { fprintf(stderr, "usage: svg_time file.svg ...\n"); return 2; }
    SDL_Init(0);
    double total64 = 0.0, total2x = 0.0;
    int failed = 0;
    printf("%-44s %9s %9s  %s\n", "file", "ms@64px", "ms@2x", "2x size");
    for (int i = 1; i < argc; ++i) {
        size_t size = 0;
        void* svg = read_file(argv[i], &size);
        SDL_Surface* natural = svg ? rasterise(svg, size, 0) : NULL;
        if (!natural) {
            printf("%s: does not load (%s)\n", argv[i], IMG_GetError());
            free(svg);
            ++failed;
            continue;
        }
        const int width2x = natural->w * 2, height2x = natural->h * 2;
        SDL_FreeSurface(natural);
        const double ms64 = fastest_ms(svg, size, 64);
        const double ms2x = fastest_ms(svg, size, width2x);
        free(svg);
        printf("%-44s %9.3f %9.3f  %dx%d\n", argv[i], ms64, ms2x, width2x, height2x);
        total64 += ms64;
        total2x += ms2x;
    }
    printf("%-44s %9.3f %9.3f  (%d files)\n", "total", total64, total2x, argc - 1 - failed);
    return failed ? 1 : 0;
}
