/*
 * Raises the Ui's shared signal, then the button's own, while interactable.
 */
#include "platform/ui/button.h"

#include "platform/ui/ui.h"

namespace corvadine {

void Button::OnPointerClick(const Pointer&) {
    if (!IsInteractable()) return;
    Ui::Operated().Raise();
    clicked.Raise();
}

}  // namespace corvadine
