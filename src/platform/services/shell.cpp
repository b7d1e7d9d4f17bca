#include "platform/services/shell.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "platform/base/workers.h"

namespace corvadine {

bool Shell::OpenAddress(std::string_view address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        LogWarning("only web addresses can be opened");
        return false;
    }
    Shell& shell = Current();
    const std::string& opened = shell.openedAddresses.emplace_back(address);
    if (!shell.hasDesktop || SDL_OpenURL(opened.c_str()) == 0) return true;
    LogWarning("could not open a browser: {}", SDL_GetError());
    return false;
}

void Shell::SetFrameCap(int framesPerSecond) {
    Current().frameCap = std::max(framesPerSecond, 1);
}

void Shell::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Shell::ReleaseUnusedAssets() {
    // Assets are reference counted and already gone; what is left to do takes too long for a frame.
    const BackgroundJob trim([] { malloc_trim(0); });
}

}  // namespace corvadine
