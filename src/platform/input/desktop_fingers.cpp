/*
 * Plays the mouse and keyboard as fingers on the pointer dispatcher, each under its own negative
 * finger number. Key and mouse events change the wanted state and act at once, while Update looks
 * again every frame at which bindings can be reached and moves, presses or cancels fingers to
 * match. Update settles the capture first, because lookPad decides whether mouse buttons count as
 * keys. A Lift ends a press as a real release would, a Cancel drops it without a click.
 */
#include "platform/input/desktop_fingers.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"

namespace corvadine {
namespace {

// Real fingers count from zero upwards.
constexpr int mouseFinger = -1;
constexpr int lookFinger = -2;
constexpr int stickFinger = -3;

// Key W, with value 0, gets finger -4 and A gets -5, so no key shares a number with the three
// above or with a real finger.
int FingerOf(Key key) {
    return stickFinger - 1 - static_cast<int>(key);
}

bool IsMouseButton(Key key) {
    return key == Key::MouseLeft || key == Key::MouseRight;
}

Vec2 CenterOf(const DesktopBinding& binding) {
    return binding.Target()->rect().Frame().ScreenCenter();
}

}  // namespace

void DesktopFingers::Add(DesktopBinding& binding) {
    // Entries can turn null between calls. The loops below cope, since dynamic_cast of a null
    // pointer gives null and is tested before anything else.
    std::erase(bindings, nullptr);
    bindings.emplace_back(binding);
}

template <class Binding>
Binding* DesktopFingers::FirstTouchable() const {
    // Bindings are tried in the order they were added, so the earliest one within reach wins.
    for (DesktopBinding* binding : bindings) {
        auto* match = dynamic_cast<Binding*>(binding);
        if (match && Reaches(*match)) return match;
    }
    return nullptr;
}

KeyBinding* DesktopFingers::ControlFor(Key key) const {
    KeyBinding* best = nullptr;
    for (DesktopBinding* binding : bindings) {
        auto* control = dynamic_cast<KeyBinding*>(binding);
        // The strict comparison keeps the earliest of equals: with ranks 1, 0, 0 the second is
        // chosen. Reaches comes last because it walks the whole list again.
        if (control && control->key == key && (!best || control->rank < best->rank) && Reaches(*control)) {
            best = control;
        }
    }
    return best;
}

bool DesktopFingers::Reaches(const DesktopBinding& control) const {
    if (!control.IsTouchable()) return false;
    return std::ranges::none_of(bindings, [&](DesktopBinding* binding) {
        if (!dynamic_cast<CoversTheGame*>(binding) || !binding->IsLive() || !binding->Target()->IsShowing())
            return false;
        const Canvas* canvas = binding->object().GetInParents<Canvas>();
        // A cover with no canvas above it leaves only the controls inside its own object within
        // reach.
        return !control.object().IsWithin(canvas ? canvas->object() : binding->object());
    });
}

bool DesktopFingers::IsPointerNeeded() const {
    return std::ranges::any_of(bindings, [](DesktopBinding* binding) {
        return dynamic_cast<NeedsPointer*>(binding) && binding->IsLive() && binding->Target()->IsShowing();
    });
}

void DesktopFingers::OnKey(Key key, bool down) {
    // Acts at once rather than in Update, so later events of the same frame already see a free
    // mouse. The key is used up here; with the mouse free, Tab and Escape work as ordinary keys.
    if (down && lookPad && (key == Key::Tab || key == Key::Escape)) {
        mouseFreed = true;
        return UpdateCapture();
    }
    if (key == Key::MouseLeft && (!down || !lookPad)) ClickMouse(down);

    KeyFinger& finger = keys[static_cast<std::size_t>(key)];
    finger.wantsToPress = down && (lookPad || !IsMouseButton(key));
    // The lift must come before UpdateKey, which cancels the finger of a released key and would
    // swallow the click. A control that has gone out of reach gets only the cancel.
    if (!down && finger.control && Reaches(*finger.control)) Ui::Dispatcher().Lift(FingerOf(key));
    UpdateKey(key);
}

void DesktopFingers::ClickMouse(bool down) {
    if (!down) return Ui::Dispatcher().Lift(mouseFinger);
    const Widget* widget = Ui::WidgetAt(mousePosition);
    // A click on nothing or on a look pad takes back the wish for a free pointer. The capture
    // itself starts at the next UpdateCapture, which also cancels the press made below.
    if (!widget || widget->object().Get<MouseLookBinding>()) mouseFreed = false;
    Ui::Dispatcher().Press(mouseFinger, mousePosition);
}

void DesktopFingers::MoveMouse(Vec2 position, Vec2 motion) {
    if (!lookPad) {
        mousePosition = position;
        return Ui::Dispatcher().Move(mouseFinger, position);
    }
    // The finger lands in the pad's centre and then adds up motion without limit: from (400, 300)
    // a motion of (4, -2) takes it to (404, 298).
    if (!lookPosition) {
        lookPosition = CenterOf(*lookPad);
        Ui::Dispatcher().PressOn(lookFinger, *lookPad->Target(), *lookPosition);
    }
    *lookPosition += motion;
    Ui::Dispatcher().Move(lookFinger, *lookPosition);
}

void DesktopFingers::TurnWheel(float notches) const {
    if (!lookPad) Ui::Dispatcher().TurnWheel(mousePosition, notches);
}

void DesktopFingers::LetGo() {
    Ui::Dispatcher().CancelAll();
    // Forgetting the presses means that a key must go down again before it works a control.
    keys.fill({});
    stick = nullptr;
    lookPosition.reset();
}

void DesktopFingers::Update() {
    UpdateCapture();
    UpdateStick();
    for (std::size_t key = 0; key < keys.size(); ++key) UpdateKey(static_cast<Key>(key));
}

void DesktopFingers::UpdateKey(Key key) {
    KeyFinger& finger = keys[static_cast<std::size_t>(key)];
    // Once false, this stays false until the next key down, so a mouse button held while the
    // capture ends does not press again when it returns.
    finger.wantsToPress = finger.wantsToPress && Input::IsHeld(key) && (lookPad || !IsMouseButton(key));
    // A finger already on a reachable control is left alone; pressing anew each frame would break
    // a hold. Otherwise a held key moves to whatever control now answers to it.
    if (finger.wantsToPress && finger.control && Reaches(*finger.control)) return;

    Ui::Dispatcher().Cancel(FingerOf(key));
    finger.control = finger.wantsToPress ? ControlFor(key) : nullptr;
    if (finger.control) Ui::Dispatcher().PressOn(FingerOf(key), *finger.control->Target(), CenterOf(*finger.control));
}

void DesktopFingers::UpdateStick() {
    const Vec2 push{Input::Axis(InputAxis::Horizontal), Input::Axis(InputAxis::Vertical)};
    // Opposite keys add up to zero, which lets go of the stick just as releasing them does.
    StickBinding* wanted = push == Vec2{} ? nullptr : FirstTouchable<StickBinding>();
    if (!wanted || wanted != stick) Ui::Dispatcher().Cancel(stickFinger);
    if (wanted) {
        // Measured from the pivot, a straight push leaves the other axis at exactly zero.
        const UiFrame frame = wanted->Target()->rect().Frame();
        // For a widget 100 wide, D and W together aim at (200, 200) from the pivot in the widget's
        // own units.
        const Vec2 pixel = frame.ToScreen(push * (2 * frame.Size().x));
        if (wanted != stick) Ui::Dispatcher().PressOn(stickFinger, *wanted->Target(), pixel);
        Ui::Dispatcher().Move(stickFinger, pixel);
    }
    stick = wanted;
}

void DesktopFingers::UpdateCapture() {
    MouseLookBinding* pad = mouseFreed ? nullptr : FirstTouchable<MouseLookBinding>();
    // mouseFreed is not touched here, so the capture comes back by itself once the field or dialog
    // is gone.
    if (pad && (Ui::FocusedField() || IsPointerNeeded())) pad = nullptr;
    if (!pad || pad != lookPad) {
        Ui::Dispatcher().Cancel(lookFinger);
        lookPosition.reset();
    }
    // A press begun with the free mouse must not stay down, since motion now goes to the look
    // finger.
    if (pad && !lookPad) Ui::Dispatcher().Cancel(mouseFinger);
    lookPad = pad;
}

}  // namespace corvadine
