#pragma once

#include <span>

#include "content/kit/widgets.h"
#include "content/screens/controls/control_pictures.h"

namespace corvadine::content {

/// One on-screen control as it is until the player changes it. The editor and the city build theirs from the same.
struct ControlDesign {
    enum class Kind {
        LookPad,
        Stick,
        /// The game polls it.
        Held,
        /// It acts when it is tapped, and shows only when there is something for it to do.
        Tapped,
    };

    int id;
    const char* name;
    Kind kind;
    ControlPicture picture;
    /// Its middle, from the bottom left corner or, with a negative x, the bottom right one.
    Vec2 position;
    Vec2 size;
    Key key = Key::Count;
    /// What is printed on that key, for a reminder.
    const char* keyCap = nullptr;
};

/// Of a PlayerData::ControlSet, from the bottom to the top.
std::span<const ControlDesign> ControlsOf(int set);

/// A set's canvas at its default size.
Canvas& AddControlsCanvas(Under parent, std::string name);
/// The control's picture with its ControlInfo and a CanvasGroup. A stick's knob is the info's child.
Image& AddControl(Canvas& canvas, int set, const ControlDesign& design);

}  // namespace corvadine::content
