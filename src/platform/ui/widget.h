#pragma once

#include "platform/math/color.h"
#include "platform/ui/ui_rect.h"

namespace corvadine {

class Brush;

/// Something that is drawn in its rectangle; an object has at most one. Disabling it leaves its children showing.
class Widget : public UiComponent {
public:
    /// Kept as given and clamped when drawn.
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether it would be drawn now, were it not clear, off the screen or masked.
    bool IsShowing() const;
    /// Showing, with every switch between it and the dispatcher open.
    bool IsTouchable() const;

    /// Stops touches, even when clear. They go to the nearest pointer handler on this object or above it.
    bool takesTouches = false;
    /// For trimmings, such as a button's caption: shows only while the widget of the parent object does.
    bool hidesWithParent = false;
    /// Darkens the colour without changing it: how a button looks pressed.
    float shade = 1;

    /// Enabled, and not hidden with its parent.
    bool IsSwitchedOn() const;
    virtual void Draw(Brush& brush) const = 0;

private:
    Color color = Color::white;
};

}  // namespace corvadine
