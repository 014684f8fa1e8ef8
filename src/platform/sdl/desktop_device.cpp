#include "platform/sdl/desktop_device.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/ui/parental_gate.h"

namespace pf {

void DesktopDevice::keepScreenAwake(bool awake) {
    if (options_.headless) return;
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void DesktopDevice::openUrl(const std::string& url, std::function<void()> opened) {
    gate_.ask(url, [this, opened = std::move(opened)](const std::string& answered) {
        if (opened) opened();
        if (options_.headless) {
            log_.info("Open URL: " + answered);
            return;
        }
        if (SDL_OpenURL(answered.c_str()) != 0) log_.error("Cannot open " + answered + ": " + SDL_GetError());
    });
}

}  // namespace pf
