#pragma once

#include "platform/input/key.h"
#include "platform/ui/widget.h"

namespace corvadine {

/// Base of the marks by which content tells a desktop how to work the widget of their object.
class DesktopBinding : public Component {
public:
    Widget* Target() const { return object().Get<Widget>(); }
    bool IsTouchable() const { return IsLive() && Target()->IsTouchable(); }

private:
    void Validate(Wiring& wiring) const override { wiring.Require(Target(), "widget"); }
    void OnCreate() override;
};

/// A key puts a finger on the widget for as long as it is held, whatever lies over it.
/// The mouse buttons count as keys only while the mouse is captured.
class KeyBinding final : public DesktopBinding {
public:
    /// Of several controls that show with the same key, the lowest rank is pressed.
    explicit KeyBinding(Key key, int rank = 0) : key(key), rank(rank) {}

    const Key key;
    const int rank;
};

/// W A S D push a finger from the widget's centre as far as any stick goes.
class StickBinding final : public DesktopBinding {};

/// While this widget takes touches the mouse is captured, and its motion drags a finger across it.
class MouseLookBinding final : public DesktopBinding {};

/// The mouse is free while the widget of this object shows: for dialogs, panels and the like.
class NeedsPointer final : public DesktopBinding {};

/// While the widget of this object shows, the keys work only the controls of its own canvas: for what hides the whole
/// game, as an advert does.
class CoversTheGame final : public DesktopBinding {};

}  // namespace corvadine
