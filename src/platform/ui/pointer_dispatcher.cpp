/*
 * Turns presses, moves and lifts of fingers into events for the handlers on scene objects. Each
 * finger has an entry from Begin to End that remembers the object pressed, the one dragged and
 * whether the exit was told. Events go to those remembered objects, not to whatever lies under the
 * finger now; that is looked up only to decide on exits and clicks. Handlers may call back into
 * the dispatcher, so entries are copied or taken out before anyone is told.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <utility>

#include "platform/scene/screen.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"

namespace corvadine {
namespace {

using Drags = PointerHandler::Drags;

/// A share of the screen's height, so that a shaky tap is a tap on any screen.
constexpr float dragThreshold = 0.014f;

template <class Test>
bool HasHandler(const Object& object, Test test) {
    return std::ranges::any_of(object.GetAll<PointerHandler>(),
                               [&](const Ref<PointerHandler>& handler) { return handler->IsLive() && test(*handler); });
}

/// The nearest object, from `object` upwards, with a live handler that passes the test.
template <class Test>
Object* FindHandler(Object* object, Test test) {
    while (object && !HasHandler(*object, test)) object = object->Parent();
    return object;
}

Object* PressTarget(const Widget* widget) {
    return FindHandler(widget ? &widget->object() : nullptr, [](const PointerHandler&) { return true; });
}

bool DragsAtOnce(const Object& object) {
    return HasHandler(object, [](const PointerHandler& handler) { return handler.TakesDrags() == Drags::AtOnce; });
}

void Tell(Object* object, void (PointerHandler::*event)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    for (const Ref<PointerHandler>& handler : object->GetAll<PointerHandler>()) {
        // Checked for each handler just before its call, since an earlier one may have switched it
        // off.
        if (handler && handler->IsLive()) (handler.get()->*event)(pointer);
    }
}

}  // namespace

void PointerDispatcher::Press(int finger, Vec2 pixel) {
    Begin(finger, Ui::WidgetAt(pixel), pixel, false);
}

void PointerDispatcher::PressOn(int finger, Widget& widget, Vec2 pixel) {
    Begin(finger, &widget, pixel, true);
}

void PointerDispatcher::Begin(int id, Widget* widget, Vec2 pixel, bool pinned) {
    // A finger that is still down under this id is ended first, without a click.
    Cancel(id);
    if (!enabled) return;
    const Finger finger{.pointer = {pixel, pixel, {}}, .pressed = PressTarget(widget), .dragged = {}, .pinned = pinned};
    fingers[id] = finger;
    // A press on nothing also ends the edit; a press on the field itself does not.
    if (InputField* field = Ui::FocusedField(); field && &field->object() != finger.pressed) field->EndEdit();
    Tell(finger.pressed, &PointerHandler::OnPointerDown, finger.pointer);
}

void PointerDispatcher::Move(int id, Vec2 pixel) {
    const auto found = fingers.find(id);
    if (found == fingers.end() || !enabled || found->second.pointer.position == pixel) return;
    Finger& finger = found->second;
    finger.pointer.delta = pixel - std::exchange(finger.pointer.position, pixel);

    if (!finger.dragging) {
        Object* dragger =
            FindHandler(finger.pressed, [](const PointerHandler& h) { return h.TakesDrags() != Drags::Never; });
        // Measured from the press, not from the last move, so a slow drag adds up. On a screen
        // 1000 pixels high it takes more than 14.
        const bool far = Distance(pixel, finger.pointer.pressPosition) > dragThreshold * Screen::Size().y;
        // A pinned finger drags only the object it was put on, never a parent.
        finger.dragging = dragger && (far || DragsAtOnce(*dragger)) && (!finger.pinned || dragger == finger.pressed);
        if (finger.dragging) finger.dragged = dragger;
    }

    // A parent, such as a list around a button, has taken the drag. The pressed object then gets
    // its up and exit now and is forgotten, so lifting cannot click it.
    const bool takenAway = finger.dragging && finger.dragged != finger.pressed;
    const bool exits = finger.pressed && !finger.exited &&
                       (takenAway || (!finger.pinned && PressTarget(Ui::WidgetAt(pixel)) != finger.pressed));
    // Stays set when the finger returns, so the exit is told once. Lifting over the object still
    // clicks.
    finger.exited = finger.exited || exits;
    // A handler may cancel this finger, which would leave `finger` pointing at a removed entry.
    const Finger now = finger;
    if (takenAway) finger.pressed = nullptr;

    if (takenAway) Tell(now.pressed, &PointerHandler::OnPointerUp, now.pointer);
    if (exits) Tell(now.pressed, &PointerHandler::OnPointerExit, now.pointer);
    Tell(now.dragged, &PointerHandler::OnDrag, now.pointer);
}

void PointerDispatcher::Lift(int finger) {
    End(finger, enabled);
}

void PointerDispatcher::Cancel(int finger) {
    End(finger, false);
}

void PointerDispatcher::CancelAll() {
    while (!fingers.empty()) Cancel(fingers.begin()->first);
}

void PointerDispatcher::End(int id, bool mayClick) {
    // Taken out before the events, so a handler that cancels this finger again finds nothing,
    // while the node keeps the data alive.
    const auto node = fingers.extract(id);
    if (!node) return;
    const Finger& finger = node.mapped();
    const bool clicks =
        mayClick && (finger.pinned || PressTarget(Ui::WidgetAt(finger.pointer.position)) == finger.pressed);

    Tell(finger.pressed, &PointerHandler::OnPointerUp, finger.pointer);
    if (clicks) Tell(finger.pressed, &PointerHandler::OnPointerClick, finger.pointer);
    Tell(finger.dragged, &PointerHandler::OnDragEnd, finger.pointer);
    // Skipped if Move has told it already.
    if (!finger.exited) Tell(finger.pressed, &PointerHandler::OnPointerExit, finger.pointer);
}

void PointerDispatcher::TurnWheel(Vec2 pixel, float notches) {
    const Widget* widget = enabled ? Ui::WidgetAt(pixel) : nullptr;
    // The search is run for its effect: it climbs from handler to handler and stops at the first
    // that accepts the notches.
    FindHandler(PressTarget(widget), [&](PointerHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace corvadine
