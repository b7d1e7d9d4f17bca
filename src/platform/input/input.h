#pragma once

#include <bitset>
#include <deque>
#include <memory>
#include <string>
#include <variant>

#include "platform/base/service.h"
#include "platform/input/key.h"
#include "platform/math/vec2.h"

namespace corvadine {

class DesktopBinding;
class DesktopFingers;

/// Positions and motions are pixels, y up.
struct TouchEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    /// Zero or more.
    int finger = 0;
    Vec2 position;
};

struct KeyEvent {
    Key key = Key::Count;
    bool down = false;
};

struct MouseMotionEvent {
    Vec2 position;
    Vec2 motion;
};

struct WheelEvent {
    float notches = 0;
};

struct TextEvent {
    std::string text;
};

struct FocusLostEvent {};

using InputEvent = std::variant<TouchEvent, KeyEvent, MouseMotionEvent, WheelEvent, TextEvent, FocusLostEvent>;

/// Turns what the player does into fingers on the screen: touches as they are, the mouse and the keys by their
/// bindings.
class Input : public Service<Input> {
public:
    Input();
    ~Input();

    /// Takes effect at the start of the next frame.
    static void Post(InputEvent event) { Current().queue.push_back(std::move(event)); }

    /// No key is held for the game while an input field has the keyboard.
    static bool IsHeld(Key key) { return Current().held[Index(key)]; }
    /// Went down in this frame.
    static bool WasPressed(Key key) { return Current().pressed[Index(key)]; }
    static float Axis(InputAxis axis);

    /// Whether the window should hide the mouse and report its motion without limit.
    static bool IsMouseCaptured();

    /// The engine calls this at the start of each frame.
    void Dispatch();

private:
    friend class DesktopBinding;

    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void On(const TouchEvent& event);
    void On(const KeyEvent& event);
    void On(const MouseMotionEvent& event);
    void On(const WheelEvent& event);
    void On(const TextEvent& event);
    void On(const FocusLostEvent& event);

    std::deque<InputEvent> queue;
    KeySet held;
    KeySet pressed;
    Vec2 mouseMotion;
    std::unique_ptr<DesktopFingers> desktop;
};

}  // namespace corvadine
