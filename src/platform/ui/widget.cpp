/*
 * Answers whether a widget is switched on, showing or touchable, each test building on the one
 * before. They look upwards from the widget, where one closed canvas or group is enough to say no.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"

namespace corvadine {

bool Widget::IsSwitchedOn() const {
    if (!IsLive()) return false;
    // Only the direct parent object is asked, but its widget may hide with its own parent in turn,
    // so the answer can pass up a chain of trimmings.
    const Widget* parent = hidesWithParent && object().Parent() ? object().Parent()->Get<Widget>() : nullptr;
    return !parent || parent->IsSwitchedOn();
}

bool Widget::IsShowing() const {
    if (!IsSwitchedOn()) return false;
    bool onCanvas = false;
    for (const Object* at = &object(); at; at = at->Parent()) {
        const Canvas* canvas = at->Get<Canvas>();
        if (canvas && !canvas->IsShowing()) return false;
        onCanvas = onCanvas || canvas;
    }
    // A widget with no canvas above it or on its object never shows.
    return onCanvas;
}

bool Widget::IsTouchable() const {
    if (!takesTouches || !Ui::Dispatcher().IsEnabled() || !IsShowing()) return false;
    for (const Object* at = &object(); at; at = at->Parent()) {
        const Canvas* canvas = at->Get<Canvas>();
        const CanvasGroup* group = at->Get<CanvasGroup>();
        if ((canvas && !canvas->takesTouches) || (group && group->IsEnabled() && !group->takesTouches)) return false;
    }
    return true;
}

}  // namespace corvadine
