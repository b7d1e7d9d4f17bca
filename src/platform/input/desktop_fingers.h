#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input/bindings.h"

namespace corvadine {

/// The fingers that stand in for the mouse and the keys.
class DesktopFingers {
public:
    void Add(DesktopBinding& binding);

    void OnKey(Key key, bool down);
    void MoveMouse(Vec2 position, Vec2 motion);
    void TurnWheel(float notches) const;
    /// Lifts every finger without clicking, real ones too.
    void LetGo();
    /// Once a frame: moves the fingers of held keys to the controls that show now.
    void Update();

    bool IsMouseCaptured() const { return lookPad; }

private:
    struct KeyFinger {
        bool wantsToPress = false;
        Ref<KeyBinding> control;
    };

    template <class Binding>
    Binding* FirstTouchable() const;
    KeyBinding* ControlFor(Key key) const;
    bool IsPointerNeeded() const;
    /// Whether a key may work it: it takes touches, and nothing that covers the game lies over it.
    bool Reaches(const DesktopBinding& control) const;

    void ClickMouse(bool down);
    void UpdateKey(Key key);
    void UpdateStick();
    void UpdateCapture();

    std::vector<Ref<DesktopBinding>> bindings;
    std::array<KeyFinger, static_cast<std::size_t>(Key::Count)> keys;
    Ref<StickBinding> stick;

    Vec2 mousePosition;
    /// The player has asked for the pointer with Tab or Escape.
    bool mouseFreed = false;
    /// The pad that has captured the mouse, and the finger on it, which lands with the first motion.
    Ref<MouseLookBinding> lookPad;
    std::optional<Vec2> lookPosition;
};

}  // namespace corvadine
