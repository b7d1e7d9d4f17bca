/*
 * Decides whether a control may react, from its own switch and the groups above it, and shades its
 * widget to match.
 */
#include "platform/ui/pointer_handler.h"

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace corvadine {

bool Interactive::IsInteractable() const {
    for (const Object* at = &object(); at; at = at->Parent()) {
        // The object's own group counts too, and one locked group anywhere up the chain is enough.
        const CanvasGroup* group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Interactive::SetInteractable(bool on) {
    interactable = on;
    ShowPressed(false);
}

void Interactive::ShowPressed(bool pressed) {
    constexpr float pressedShade = 0.72f;
    constexpr float lockedShade = 0.55f;
    if (Widget* face = object().Get<Widget>()) face->shade = !interactable ? lockedShade : pressed ? pressedShade : 1;
}

}  // namespace corvadine
