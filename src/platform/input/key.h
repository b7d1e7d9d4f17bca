#pragma once

namespace corvadine {

/// The keys that the game knows, by their place on a US keyboard, and the two mouse buttons.
// clang-format off
enum class Key {
    W, A, S, D, C, E, F, G, M, Q, R, T, Y,
    Digit1, Digit2, Digit3, Digit4,
    Shift, Control, Space, Tab, Escape, Enter, Backspace, Delete, Home, End,
    Left, Right, Up, Down,
    MouseLeft, MouseRight,
    Count,
};
// clang-format on

/// Horizontal and Vertical are -1, 0 or 1 from W A S D and the arrows; the mouse axes are this frame's motion, in
/// tens of pixels.
enum class InputAxis { Horizontal, Vertical, MouseX, MouseY };

}  // namespace corvadine
