/*
 * Marks the pad as pressed on a touch or drag, and adds up the drag steps for LookInput.
 */
#include "player/controls/fp_lookpad.h"

namespace corvadine {

void FP_Lookpad::OnPointerDown(const Pointer&) {
    isPressed = true;
}

void FP_Lookpad::OnDrag(const Pointer& pointer) {
    isPressed = true;
    drag.Add(pointer.delta);
}

void FP_Lookpad::OnDragEnd(const Pointer&) {
    isPressed = false;
}

}  // namespace corvadine
