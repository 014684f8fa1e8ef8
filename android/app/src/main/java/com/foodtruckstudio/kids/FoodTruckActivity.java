package com.foodtruckstudio.kids;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's own, told which native libraries to load. SDL then calls
 * SDL_main in libmain.so, which is the game's main() (src/main.cpp).
 */
public class FoodTruckActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
