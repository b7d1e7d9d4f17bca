#pragma once

union SDL_Event;
struct SDL_Window;

namespace corvadine {

/// Posts what the player did in a window as input. Events of other kinds are ignored.
void PostWindowEvent(const SDL_Event& event, SDL_Window& window);

/// Captures or frees the mouse, and starts or stops text input, as the last frame wants it.
void ApplyInputModes();

}  // namespace corvadine
