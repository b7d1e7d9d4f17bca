/*
 * Opens an SDL window, visible or offscreen, with an OpenGL ES context, passes SDL events on as
 * signals and input, and puts frames on the screen one call late. Show leaves its picture pending,
 * and the next Show presents it before drawing anew. After a swap the window's size goes to
 * Screen, where the next drawing reads it.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include "platform/input/window_events.h"
#include "platform/scene/screen.h"
#include "platform/services/shell.h"

namespace corvadine {
namespace {

constexpr int smallestWidth = 480;
constexpr int smallestHeight = 320;

// Call this right after the failure, as another SDL call could change the error text.
Failure CannotDraw(std::string_view what) {
    return {fmt::format("cannot open {}: {}", what, SDL_GetError())};
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const EngineOptions& options) {
    // Made first, so that each early return below destroys it and closes whatever was opened so
    // far.
    std::unique_ptr<Window> opened(new Window);
    opened->shown = options.display == EngineOptions::Display::Window;
    if (!opened->shown) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt signal into a quit event; without its handlers the
        // signal keeps its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return CannotDraw("a display");
    // With no display at all SDL falls back on its offscreen driver, and the game would run where nobody can see it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        return Failure{"cannot open a window: there is no display"};
    }

    // SDL reads these when the window and context are made, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The last passes of a frame are drawn straight into the window, and smoothing edges marks them in its depths.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    opened->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!opened->window) return CannotDraw("a window");
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) return CannotDraw("an OpenGL ES 3.0 context");

    auto device = Device::Create();
    if (!device) return device.failure();
    opened->device = std::move(*device);
    if (opened->shown) {
        SDL_SetWindowMinimumSize(opened->window, smallestWidth, smallestHeight);
        // Waits for the monitor only while the game keeps up with it. Where that is not offered, the frame cap paces.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(0);
        opened->MeasureScreen();
    }
    return opened;
}

Window::~Window() {
    // The device must go while its context still exists; left to the member destructors, it would
    // go after it.
    device.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::PumpEvents() {
    ApplyInputModes();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL_Event is a union, so `window.event` has a meaning just for window events.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : SDL_WINDOWEVENT_NONE;
        if (event.type == SDL_QUIT) Shell::Quit();
        if (event.type == SDL_APP_LOWMEMORY) Shell::LowMemory().Raise();
        if (change == SDL_WINDOWEVENT_MINIMIZED) Shell::Paused().Raise(true);
        if (change == SDL_WINDOWEVENT_RESTORED) Shell::Paused().Raise(false);
        PostWindowEvent(event, *window);
    }
}

void Window::Show(const Frame& frame) {
    PresentLast();
    device->Draw(frame, Screen::Width(), Screen::Height(), Device::Pending::DrawWithout,
                 shown ? Device::Onto::Window : Device::Onto::Picture);
    device->Flush();
    presentPending = true;
}

void Window::PresentLast() {
    if (!std::exchange(presentPending, false)) return;
    // With no swap to hold it back, an offscreen run waits here for the driver to finish the last
    // picture.
    if (!shown) return device->Finish();
    SDL_GL_SwapWindow(window);
    MeasureScreen();
}

Bitmap Window::Capture(const Frame& frame) {
    // Leaves `presentPending` alone, so a present that Show still owes happens later.
    device->Draw(frame, Screen::Width(), Screen::Height(), Device::Pending::Wait);
    return device->ReadPicture();
}

void Window::MeasureScreen() const {
    int width = 0, height = 0;
    // Counts pixels, which can exceed the window's own units: 1280 by 720 at double scale gives
    // 2560 by 1440.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Current().Resize(width, height);
}

}  // namespace corvadine
