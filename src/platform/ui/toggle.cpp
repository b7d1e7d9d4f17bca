/*
 * Keeps a switch's state and its two looks in step; a tap goes through `SetOn`, which raises
 * `changed` after both are updated.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/ui.h"

namespace corvadine {

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnSilently(value);
    changed.Raise(on);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (!IsInteractable()) return;
    SetOn(!on);
    Ui::Operated().Raise();
}

}  // namespace corvadine
