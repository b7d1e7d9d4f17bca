#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "support/engine/engine_test.h"

namespace corvadine {

class Widget;

/// Works the screen as a player does, with fingers and keys, and reads what it shows.
///
/// `what` names a widget by its object's name or by its whole text without tags. "Dialog/Close" is a "Close" anywhere
/// below an object called "Dialog". Of several, the topmost is meant. A step that cannot be done ends the test.
class ScreenTest : public EngineTest {
protected:
    using Finger = int;

    /// These wait a few seconds for the widget to be within reach, scrolling its list if need be.
    void Tap(std::string_view what);
    void Hold(std::string_view what, float seconds);
    void Drag(std::string_view what, Vec2 pixels, float seconds = 0.2f);
    void Slide(std::string_view slider, int value);
    /// Taps an input field and replaces its text. It keeps the keyboard: follow with `TapKey(Key::Enter)` or a tap.
    void Type(std::string_view field, std::string text);

    /// For several fingers at once. Each takes effect with a frame of its own. Positions are pixels, y up.
    Finger Press(std::string_view what) { return PressAt(Reach(what)); }
    Finger PressAt(Vec2 pixel);
    void MoveFinger(Finger finger, Vec2 pixels, float seconds = 0);
    void Lift(Finger finger);
    void TapAt(Vec2 pixel) { Lift(PressAt(pixel)); }

    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TapKey(Key key);
    /// Turns the view while the mouse is captured.
    void MoveMouse(Vec2 pixels);

    /// Null unless it shows. `FindWidget("Fire")->rect()`
    static Widget* FindWidget(std::string_view what);
    /// Whether a finger would land on it now.
    static bool CanTap(std::string_view what);

    /// Every text that is neither clear nor behind a solid backdrop, without its tags.
    static std::vector<std::string> Texts();
    /// Whether one of them contains `text`. `EXPECT_TRUE(Shows("Volume: 40"))`
    static ::testing::AssertionResult Shows(std::string_view text);
    void WaitForText(std::string_view text, float timeoutSeconds = 30);
    void WaitForTextToGo(std::string_view text, float timeoutSeconds = 30);

    /// Whether every text fits its label and the screen, on screens from 4:3 to 21:9.
    static ::testing::AssertionResult TextsFit();

    /// Whether the name of each showing key touches the control that it names, and no other.
    static ::testing::AssertionResult KeyCapsStandByTheirControls();

    /// Fails the test and leaves it.
    [[noreturn]] static void Abandon(const std::string& reason);

private:
    /// Where to put a finger on it.
    Vec2 Reach(std::string_view what);
    void ScrollTowards(const Widget& widget);

    std::vector<Vec2> fingerPositions;
};

}  // namespace corvadine
