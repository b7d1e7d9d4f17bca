#pragma once

#include <map>

#include "platform/base/ref.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

class Widget;

/// Hands the fingers on the screen to the pointer handlers that they touch. Fingers are told apart by any number.
class PointerDispatcher final : public Tracked {
public:
    bool IsEnabled() const { return enabled; }
    /// While off, nothing takes touches; the fingers that are down lift with the next frame, without clicking.
    void SetEnabled(bool on) { enabled = on; }

    void Press(int finger, Vec2 pixel);
    /// Presses a widget whatever lies over it. This finger never slides off, and drags nothing above the widget.
    void PressOn(int finger, Widget& widget, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Lift(int finger);
    /// Lifts without clicking.
    void Cancel(int finger);
    void CancelAll();
    void TurnWheel(Vec2 pixel, float notches);

private:
    struct Finger {
        Pointer pointer;
        /// The object whose handlers hear the press, and the one that hears the drag.
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool pinned = false;
        bool dragging = false;
        bool exited = false;
    };

    void Begin(int finger, Widget* widget, Vec2 pixel, bool pinned);
    void End(int finger, bool mayClick);

    std::map<int, Finger> fingers;
    bool enabled = true;
};

}  // namespace corvadine
