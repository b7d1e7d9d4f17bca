#pragma once

#include "platform/ui/ui_rect.h"

namespace corvadine {

/// One finger. Positions are pixels, y up.
struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
};

/// Hears the fingers that land on the widgets of its object, or on widgets below that have no handler of their own.
/// Every event of a finger goes to the object that it pressed, wherever it is by then, and only to live handlers.
class PointerHandler : public UiComponent {
public:
    enum class Drags {
        /// A drag is left to a handler further up, such as a scroll view, which takes the finger away.
        Never,
        /// Once the finger has clearly moved.
        PastThreshold,
        AtOnce,
    };

    virtual Drags TakesDrags() const { return Drags::Never; }

    virtual void OnPointerDown(const Pointer&) {}
    /// The finger has lifted or was taken away.
    virtual void OnPointerUp(const Pointer&) {}
    /// The finger has lifted from the object that it pressed.
    virtual void OnPointerClick(const Pointer&) {}
    /// Once for each press: the finger has slid off, lifted or was taken away.
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// A finger that dragged has lifted.
    virtual void OnDragEnd(const Pointer&) {}
    /// The mouse wheel has turned, positive away from the player. False passes it further up.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// A handler that can be locked, alone or by a group above it. Locked, it still stops touches.
class Interactive : public PointerHandler {
public:
    bool IsInteractable() const;
    void SetInteractable(bool on);

protected:
    /// Darkens the widget of this object while it is held or locked.
    void ShowPressed(bool pressed);

private:
    bool interactable = true;
};

}  // namespace corvadine
