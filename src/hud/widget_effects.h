#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/label.h"

// What the screens of the city have in common in how they show and animate their widgets.
namespace corvadine {

/// Shows or hides a widget together with everything on it.
inline void SetShown(const Component& widget, bool shown) {
    widget.object().SetActive(shown);
}
inline bool IsShown(const Component& widget) {
    return widget.object().IsActiveSelf();
}

/// Switches the widgets off and on in turn, starting with off, and leaves them on.
Routine BlinkFor(float seconds, float interval, std::vector<Ref<Widget>> widgets);

/// Grows a panel from nothing to its full size.
Routine PopIn(Ref<UiRect> panel, float seconds);

/// Turns a marker or a ring on by a frame, or inside a physics step by a step.
void Spin(UiRect& marker);

/// The fill of a row of three stars that shows this many.
constexpr float StarsFill(int stars) {
    return static_cast<float>(stars) * 0.33f;
}

/// Shows `earned` full stars over `stars` empty ones, with their middle at `centre`. `pitch` is the width of a star.
void ShowStars(Image& emptyRow, Image& fullRow, int stars, int earned, Vec2 centre, float pitch);

/// "$2500"
std::string Dollars(int amount);

}  // namespace corvadine
