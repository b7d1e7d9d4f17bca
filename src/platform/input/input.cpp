/*
 * Collects posted events in a queue and works through them once a frame. Dispatch clears what
 * lasts a single frame, hands each event to its On overload, then lets the desktop fingers catch
 * up with the widgets. Touches go straight to the pointer dispatcher, the mouse and keys through
 * DesktopFingers, and a focused input field takes key presses before the game does.
 */
#include "platform/input/input.h"

#include <optional>

#include "platform/input/desktop_fingers.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui.h"

namespace corvadine {
namespace {

constexpr float pixelsPerMouseUnit = 10;

// Keys without an edit give nothing; the characters themselves arrive as TextEvent.
std::optional<InputField::Edit> EditFor(Key key) {
    using enum InputField::Edit;
    switch (key) {
    case Key::Backspace: return Backspace;
    case Key::Delete: return Delete;
    case Key::Left: return Left;
    case Key::Right: return Right;
    case Key::Home: return Home;
    case Key::End: return End;
    case Key::Enter: return Submit;
    case Key::Escape: return Cancel;
    default: return std::nullopt;
    }
}

float Either(Key a, Key b) {
    return Input::IsHeld(a) || Input::IsHeld(b) ? 1 : 0;
}

}  // namespace

void DesktopBinding::OnCreate() {
    Input::Current().desktop->Add(*this);
}

Input::Input() : desktop(std::make_unique<DesktopFingers>()) {}
// Defined here because unique_ptr needs the whole of DesktopFingers to destroy it, and the header
// only declares it.
Input::~Input() = default;

float Input::Axis(InputAxis axis) {
    switch (axis) {
    // D and Right together still give 1, and with A held as well the result is 0.
    case InputAxis::Horizontal: return Either(Key::D, Key::Right) - Either(Key::A, Key::Left);
    case InputAxis::Vertical: return Either(Key::W, Key::Up) - Either(Key::S, Key::Down);
    case InputAxis::MouseX: return Current().mouseMotion.x / pixelsPerMouseUnit;
    case InputAxis::MouseY: return Current().mouseMotion.y / pixelsPerMouseUnit;
    }
    return 0;
}

bool Input::IsMouseCaptured() {
    return Current().desktop->IsMouseCaptured();
}

void Input::Dispatch() {
    pressed.reset();
    mouseMotion = {};
    if (!Ui::Dispatcher().IsEnabled()) Ui::Dispatcher().CancelAll();

    while (!queue.empty()) {
        // However slow the frames, a key is seen held in at least one.
        const auto* key = std::get_if<KeyEvent>(&queue.front());
        // The release and all events behind it wait for the next Dispatch, which clears `pressed`
        // and so lets them through.
        if (key && !key->down && WasPressed(key->key)) break;

        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        std::visit([this](const auto& happened) { On(happened); }, event);
    }
    // Must come before the update, so that key fingers let go in the same frame in which a field
    // takes the keyboard.
    if (Ui::FocusedField()) held.reset();
    desktop->Update();
}

void Input::On(const TouchEvent& event) {
    PointerDispatcher& dispatcher = Ui::Dispatcher();
    if (event.phase == TouchEvent::Phase::Down) return dispatcher.Press(event.finger, event.position);
    // Moving first makes the finger lift at its final position.
    dispatcher.Move(event.finger, event.position);
    if (event.phase == TouchEvent::Phase::Up) dispatcher.Lift(event.finger);
}

void Input::On(const KeyEvent& event) {
    const bool isMouseButton = event.key == Key::MouseLeft || event.key == Key::MouseRight;
    // Releases pass even while a field has focus, so no key stays held; mouse buttons pass so that
    // clicks still work.
    if (InputField* field = Ui::FocusedField(); field && event.down && !isMouseButton) {
        if (const auto edit = EditFor(event.key)) field->Apply(*edit);
        return;
    }
    if (event.down && IsHeld(event.key)) return;
    // Set before OnKey, because the desktop fingers ask IsHeld while they handle the key.
    held[Index(event.key)] = event.down;
    if (event.down) pressed[Index(event.key)] = true;
    desktop->OnKey(event.key, event.down);
}

void Input::On(const MouseMotionEvent& event) {
    mouseMotion += event.motion;
    desktop->MoveMouse(event.position, event.motion);
}

void Input::On(const WheelEvent& event) {
    desktop->TurnWheel(event.notches);
}

void Input::On(const TextEvent& event) {
    if (InputField* field = Ui::FocusedField()) field->Type(event.text);
}

void Input::On(const FocusLostEvent&) {
    held.reset();
    desktop->LetGo();
}

}  // namespace corvadine
