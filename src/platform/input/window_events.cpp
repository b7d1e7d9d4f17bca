/*
 * Carries input between SDL and the game in both directions. PostWindowEvent translates one SDL
 * event at a time into the game's keys and pixel coordinates and queues it, so nothing takes
 * effect until Input dispatches. ApplyInputModes goes the other way: it reads whether the mouse is
 * captured and a field has focus, and switches SDL's modes only where they differ.
 */
#include "platform/input/window_events.h"

#include <SDL.h>

#include <utility>

#include "platform/input/input.h"
#include "platform/scene/screen.h"
#include "platform/ui/ui.h"

namespace corvadine {
namespace {

/// A hand moves a mouse through far more counts than a thumb crosses pixels, so one for one the view would whirl.
constexpr float pixelsPerMouseCount = 0.4f;

// Scancodes name places, not letters, so W A S D keep their shape on other layouts. Two places may
// share one key, as both Shifts do, and a place not listed posts nothing.
constexpr std::pair<SDL_Scancode, Key> keyPlaces[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
};

/// Window coordinates have y down, and on a dense screen are coarser than pixels.
Vec2 ToPixels(SDL_Window& window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // In an 800 x 600 window on a 1600 x 1200 pixel screen, the point (200, 150) becomes (400,
    // 900).
    return Screen::Size() * Vec2{static_cast<float>(x) / static_cast<float>(width),
                                 1 - static_cast<float>(y) / static_cast<float>(height)};
}

void PostKey(const SDL_KeyboardEvent& event) {
    // Only an input field wants a held key repeated.
    if (event.repeat && !Ui::FocusedField()) return;
    for (const auto& [place, key] : keyPlaces) {
        if (place == event.keysym.scancode) Input::Post(KeyEvent{key, event.state == SDL_PRESSED});
    }
}

void PostMotion(const SDL_MouseMotionEvent& event, SDL_Window& window) {
    // SDL also makes mouse events out of touches. Those arrive as finger events too, and would
    // otherwise count twice.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // SDL's motion has y down, so it is negated: counts of (10, 5) become a motion of (4, -2).
    Input::Post(
        MouseMotionEvent{ToPixels(window, event.x, event.y), Vec2(event.xrel, -event.yrel) * pixelsPerMouseCount});
}

void PostButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // The click lands at the last known mouse position, so that is brought up to date first. While
    // captured this is left out, since even an empty motion would put the look finger down.
    if (!Input::IsMouseCaptured()) Input::Post(MouseMotionEvent{ToPixels(window, event.x, event.y), {}});
    Input::Post(
        KeyEvent{event.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight, event.state == SDL_PRESSED});
}

void PostTouch(const SDL_TouchFingerEvent& event, TouchEvent::Phase phase) {
    // A laptop's touch pad reports fingers too, but those are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. Keeping the low 31 means the number is never negative, where
    // the fingers of the mouse and keys live; 4294967301 becomes 5.
    const int finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    // SDL gives touches as fractions of the window with y down, so they need only flipping and
    // scaling.
    Input::Post(TouchEvent{phase, finger, Screen::Size() * Vec2{event.x, 1 - event.y}});
}

/// Looking around has pushed the hidden pointer into some corner, where nobody would find it.
void CentrePointer() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    // With no focused window there is nothing to centre in, and the pointer stays where it is.
    if (!window) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_WarpMouseInWindow(window, width / 2, height / 2);
}

}  // namespace

void PostWindowEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    // The text is copied into a string, as the SDL event will not last until the queue is read.
    case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
    case SDL_MOUSEMOTION: return PostMotion(event.motion, window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostButton(event.button, window);
    // The precise value keeps the fractions of a notch that smooth wheels and touch pads report.
    case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN: return PostTouch(event.tfinger, TouchEvent::Phase::Down);
    case SDL_FINGERMOTION: return PostTouch(event.tfinger, TouchEvent::Phase::Move);
    case SDL_FINGERUP: return PostTouch(event.tfinger, TouchEvent::Phase::Up);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(FocusLostEvent{});
        return;
    default: return;
    }
}

void ApplyInputModes() {
    const SDL_bool captured = Input::IsMouseCaptured() ? SDL_TRUE : SDL_FALSE;
    // Comparing first means the pointer is centred once, on release, and not in every frame in
    // which the mouse is free.
    if (captured != SDL_GetRelativeMouseMode()) {
        SDL_SetRelativeMouseMode(captured);
        // Relative mode has to be off by now, since it is the visible pointer that should move.
        if (!captured) CentrePointer();
    }

    const bool typing = Ui::FocusedField() != nullptr;
    // On phones this can also bring up the on-screen keyboard, so it runs only when typing begins.
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace corvadine
