#pragma once

#include <memory>

#include "platform/host/engine.h"
#include "platform/render/device.h"

struct SDL_Window;

namespace corvadine {

/// The game's window and its OpenGL ES context. An offscreen one needs no display.
class Window {
public:
    static Result<std::unique_ptr<Window>> Open(const EngineOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// False for an offscreen window.
    bool IsShown() const { return shown; }

    /// Passes on what the player and the system have done since the last call.
    void PumpEvents();

    /// Draws a frame, and puts the one before it on the screen. The driver finishes a picture while the game works
    /// on the next frame, instead of the game waiting for it. `Screen` then has the window's size, for the next one.
    void Show(const Frame& frame);
    Bitmap Capture(const Frame& frame);
    Bitmap Capture(const Portrait& portrait, int width, int height) {
        return device->Photograph(portrait, width, height);
    }

private:
    Window() = default;

    void MeasureScreen() const;
    /// Puts the last picture that `Show` drew on the screen, once the driver has finished it.
    void PresentLast();

    bool shown = false;
    bool presentPending = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Device> device;
};

}  // namespace corvadine
