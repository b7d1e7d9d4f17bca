/*
 * Paints the button and switches whatever panel and highlight it has; unchoosing the other tabs is
 * up to the caller.
 */
#include "core/menu/tab.h"

#include "platform/ui/image.h"

namespace corvadine {

void Tab::Choose(bool chosen, float alpha) const {
    button->SetColor((chosen ? chosenColor : plainColor).WithAlpha(alpha));
    if (panel) panel->SetActive(chosen);
    if (highlight) highlight->SetActive(chosen);
}

}  // namespace corvadine
