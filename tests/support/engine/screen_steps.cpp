/*
 * Turns the steps of a test into input events and runs frames so that the engine takes them in.
 * Steps that name a widget first wait until it can be reached, then work on pixels. A touch goes
 * through `PressAt`, perhaps `MoveFinger`, and `Lift`, which share the last position of each
 * finger in `fingerPositions`.
 */
#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/services/shell.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"
#include "support/engine/screen_test.h"

namespace corvadine {

void ScreenTest::Tap(std::string_view what) {
    Lift(Press(what));
}

void ScreenTest::Hold(std::string_view what, float seconds) {
    const Finger finger = Press(what);
    RunFor(seconds);
    Lift(finger);
}

void ScreenTest::Drag(std::string_view what, Vec2 pixels, float seconds) {
    const Finger finger = Press(what);
    MoveFinger(finger, pixels, seconds);
    Lift(finger);
}

void ScreenTest::Slide(std::string_view what, int value) {
    Reach(what);
    const Slider* slider = FindWidget(what)->object().GetInParents<Slider>();
    if (!slider) Abandon(fmt::format("\"{}\" is no slider", what));
    // The value's share of the range becomes the same share of the track. With a range of 0 to 100
    // and a track from -100 to 100, 40 gives a share of 0.4 and a tap at x = -20.
    const UiFrame track = slider->track->Frame();
    const float share = InverseLerp(slider->minValue, slider->maxValue, value);
    TapAt(track.ToScreen({Lerp(track.min.x, track.max.x, share), 0}));
}

void ScreenTest::Type(std::string_view field, std::string text) {
    Tap(field);
    const Ref<InputField> typedInto = FindWidget(field)->object().GetInParents<InputField>();
    if (!typedInto || !typedInto->IsFocused()) Abandon(fmt::format("\"{}\" does not take the keyboard", field));
    // The old length is read once, before the first Backspace is posted. The deletions and the new
    // text then share a single frame.
    for (std::size_t left = typedInto->Text().size(); left > 0; --left) Input::Post(KeyEvent{Key::Backspace, true});
    Input::Post(TextEvent{std::move(text)});
    RunFrames();
}

ScreenTest::Finger ScreenTest::PressAt(Vec2 pixel) {
    // A finger's number is its index here. Entries stay after `Lift`, so a number is not used
    // twice in one test.
    const auto finger = static_cast<Finger>(fingerPositions.size());
    fingerPositions.push_back(pixel);
    Input::Post(TouchEvent{TouchEvent::Phase::Down, finger, pixel});
    RunFrames();
    return finger;
}

void ScreenTest::MoveFinger(Finger finger, Vec2 pixels, float seconds) {
    // Even a move of 0 seconds takes one frame.
    const int frames = std::max(1, RoundToInt(seconds * Shell::FrameCap()));
    const Vec2 from = fingerPositions.at(finger);
    for (int frame = 1; frame <= frames; ++frame) {
        // Reckoned from the start and not from the last step, so that rounding does not pile up:
        // 100 pixels in 4 frames pass 25, 50 and 75 and end on 100.
        fingerPositions[finger] = from + pixels * frame / frames;
        Input::Post(TouchEvent{TouchEvent::Phase::Move, finger, fingerPositions[finger]});
        RunFrames();
    }
}

void ScreenTest::Lift(Finger finger) {
    Input::Post(TouchEvent{TouchEvent::Phase::Up, finger, fingerPositions.at(finger)});
    RunFrames();
}

void ScreenTest::PressKey(Key key) {
    Input::Post(KeyEvent{key, true});
    RunFrames();
}

void ScreenTest::ReleaseKey(Key key) {
    Input::Post(KeyEvent{key, false});
    RunFrames();
}

void ScreenTest::TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void ScreenTest::MoveMouse(Vec2 pixels) {
    Input::Post(MouseMotionEvent{{}, pixels});
    RunFrames();
}

void ScreenTest::ScrollTowards(const Widget& widget) {
    constexpr float restSeconds = 0.3f;
    const ScrollView* view = widget.object().GetInParents<ScrollView>();
    if (!view) return;
    const UiFrame frame = view->rect().Frame();
    const Vec2 target = widget.rect().Frame().ScreenCenter();
    // Only the widget's centre has to be in view.
    if (frame.Contains(target)) return;

    const Finger finger = PressAt(frame.ScreenCenter());
    // The list is dragged by what separates the two centres: with the view's at y = 300 and the
    // widget's at 100, the finger goes up by 200. It then rests before it lifts, so the release
    // does not come straight out of the motion.
    MoveFinger(finger, frame.ScreenCenter() - target, restSeconds);
    RunFor(restSeconds);
    Lift(finger);
}

}  // namespace corvadine
