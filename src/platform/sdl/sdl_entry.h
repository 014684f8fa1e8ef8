// The program's entry as SDL expects it. Where SDL owns the real entry (Android, where
// SDL's Java activity loads libmain.so and calls SDL_main on its own thread), this
// header renames main() to SDL_main(); on a Linux desktop it changes nothing. Include it
// in the file that defines main, declared exactly `int main(int argc, char* argv[])`.
#pragma once

#include <SDL_main.h>
