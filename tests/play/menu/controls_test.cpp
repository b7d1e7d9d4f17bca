/*
 * Moves and resizes the touch controls in the settings editor, then checks that the layout
 * survives a restart and acts in the city, and that each reset clears only what it should. The
 * last test presses several fingers at once and reads what the input component reports. Stored
 * settings carry over from one start of the game to the next, so the order of editing, quitting
 * and starting matters.
 */
#include "core/profile/player_data.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/widget.h"
#include "player/controls/fp_input.h"
#include "support/play.h"

namespace corvadine {
namespace {

class Controls : public Play {
protected:
    static const UiRect& RectOf(std::string_view name) { return FindWidget(name)->rect(); }
    // Size times scale, so a change made through either one shows.
    static float WidthOf(std::string_view name) { return RectOf(name).Size().x * RectOf(name).Scale().x; }

    void OpenControlsPage() {
        OpenMenu();
        Tap("Settings");
        Tap("Controls");
    }

    void Edit(std::string_view set, std::string_view title) {
        Tap(set);
        WaitForText(title);
        Tap("Start");
    }

    void LeaveEditor() {
        Tap("Exit");
        Tap("Leave");
    }

    // Drag wants a distance, so the control's present position is taken off the target.
    void DragTo(std::string_view control, Vec2 pixel) { Drag(control, pixel - RectOf(control).ScreenPosition()); }

    // The half second lets the turn finish. DeltaAngle copes with passing 360: from 350 to 10 is a
    // turn of 20.
    float TurnOfAHundredPixels() {
        const float before = Game().Player->transform().EulerAngles().y;
        Drag("LookPad", {100, 0});
        RunFor(0.5f);
        return DeltaAngle(before, Game().Player->transform().EulerAngles().y);
    }
};

TEST_F(Controls, AnEditedLayoutIsThereInTheCityAfterARestartUntilItIsReset) {
    OpenControlsPage();
    EXPECT_TRUE(TextsFit());
    Shot("settings-controls");
    Edit("On foot", "Customize FP Controls");
    const Vec2 home = RectOf("Fire").ScreenPosition();
    const float width = WidthOf("Fire");
    DragTo("Fire", {400.6f, 299.4f});
    // The tap selects the control that the size slider then changes.
    Tap("Fire");
    Slide("Size", 15);
    EXPECT_TRUE(Shows("Size multiplication: 1.5"));
    EXPECT_TRUE(TextsFit());
    Shot("editor-on-foot");
    Tap("PadHandle");
    Slide("Sensitivity", 80);
    EXPECT_TRUE(Shows("Look sensitivity: 80"));

    Quit();
    StartAs(Robber);
    DrawWeapon(4);
    // Dropped at 400.6, 299.4, the button has snapped to 400, 300.
    EXPECT_LT(Distance(RectOf("Fire").ScreenPosition(), {400, 300}), 0.01f);
    EXPECT_EQ(RectOf("Fire").AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(WidthOf("Fire"), 1.5f * width);
    // At sensitivity 80 this is 0.33 degrees for each unit. The 19.8 measured after the reset
    // therefore stands for 60.
    EXPECT_NEAR(TurnOfAHundredPixels(), 26.4f, 0.05f);
    Shot("edited-layout");

    Quit();
    OpenControlsPage();
    Edit("On foot", "Customize FP Controls");
    Tap("Options");
    Tap("Reset all FP Controls");
    LeaveEditor();
    StartAs(Robber);
    DrawWeapon(4);
    EXPECT_EQ(RectOf("Fire").ScreenPosition(), home);
    EXPECT_NEAR(TurnOfAHundredPixels(), 19.8f, 0.05f);
}

TEST_F(Controls, EachSetHasItsOwnSizeSnappingAndReset) {
    OpenControlsPage();
    Edit("Helicopter", "Customize Helicopter Controls");
    const float padWidth = WidthOf("LookPad");
    Drag("PadHandle", {160, 0});
    EXPECT_NEAR(WidthOf("LookPad"), padWidth - 90, 0.01f);
    Tap("PadHandle");
    Slide("Sensitivity", 80);
    Shot("editor-helicopter");
    LeaveEditor();

    Edit("Car", "Customize Car Controls");
    Tap("Options");
    Slide("SetSize", 10);
    // A step of 0 turns snapping off, which is why 641.5 is kept below.
    Slide("SnapStep", 0);
    EXPECT_TRUE(Shows("Size multiplication for all controls: 1.1"));
    EXPECT_TRUE(TextsFit());
    Shot("editor-options");
    Tap("Close");
    // The stored number falls as the set grows: size 1.1 is kept as 0.8, and the reset further
    // down brings back 0.9.
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("controlsResolutionCar"), 0.8f);
    DragTo("SteerLeft", {641.5f, 400});
    EXPECT_NEAR(RectOf("SteerLeft").ScreenPosition().x, 641.5f, 0.01f);
    // A control is tied to the side it lies nearer to: here the right one, while the button at 400
    // in the test above got the left.
    EXPECT_EQ(RectOf("SteerLeft").AnchorMin().x, 1);
    Drag("SteerRight", {-5000, 0});
    EXPECT_NEAR(RectOf("SteerRight").ScreenPosition().x, 0, 0.01f) << "it stays within reach";
    const float gasWidth = WidthOf("Gas");
    Tap("Gas");
    Slide("Size", 15);

    Quit();
    OpenControlsPage();
    Edit("Car", "Customize Car Controls");
    EXPECT_FLOAT_EQ(WidthOf("Gas"), 1.5f * gasWidth);
    Shot("editor-car");
    Tap("Options");
    Tap("Reset all Car Controls");
    // The width was first taken with the set at 1.1, yet it matches after the reset too, so this
    // measure leaves the size of the set out.
    EXPECT_FLOAT_EQ(WidthOf("Gas"), gasWidth);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("controlsResolutionCar"), 0.9f);
    EXPECT_EQ(Stored("heliLookSensitivity"), 80);

    LeaveEditor();
    Tap("Reset controls");
    EXPECT_TRUE(Shows("The controls have been reset to default!"));
    EXPECT_EQ(Stored("heliLookSensitivity"), 60);
    EXPECT_EQ(KeyValueStore::GetText("controlsData"), WriteControlsLayout({}));
}

TEST_F(Controls, ReportWhatSeveralFingersDo) {
    StartAs(Robber);
    DrawWeapon(4);
    const FP_Input& input = *Game().Player->Get<FP_Input>();
    // Turns the stick's own units into pixels, so the drags do not depend on the window's size.
    const float pixelsPerUnit = RectOf("Stick").Frame().xAxis.x;

    FP_Joystick& stick = *input.mobileInputs.moveJoystick;
    Vec2 announced;
    stick.OnJoystickMovement.Connect(stick, [&](FP_Joystick&, Vec2 coordinates) { announced = coordinates; });

    const Finger thumb = Press("Stick");
    MoveFinger(thumb, {0, 32.5f * pixelsPerUnit});
    // 32.5 units give one half, so full travel is 65. The stick's upward axis becomes z.
    EXPECT_TRUE(Near(input.MoveInput(), {0, 0, 0.5f}));
    // Moves add up: this one brings the finger back to height 0 and 100 units to the right, which
    // is past 65 and is cut to 1.
    MoveFinger(thumb, Vec2{100, -32.5f} * pixelsPerUnit);
    const Finger trigger = Press("Fire");
    MoveFinger(trigger, {12, -5});
    EXPECT_TRUE(Near(input.MoveInput(), {1, 0, 0}));
    EXPECT_EQ(announced, stick.Coordinates());
    EXPECT_TRUE(input.Shoot());
    EXPECT_LT(Distance(input.ShotInput(), {12, -5}), 0.001f);
    RunFrames();
    // The drag of the trigger counts only for the frame in which it happens.
    EXPECT_EQ(input.ShotInput(), Vec2{});

    Transform& vane = NewObject("Vane").transform();
    // Dividing by the frame's time cancels the time step and leaves a factor of 0.5: half of the
    // 90 degrees for a stick held right.
    stick.Rotate(vane, 0.5f / Time::Delta());
    EXPECT_NEAR(vane.EulerAngles().y, 45, 0.5f);

    Tap("Crouch");
    EXPECT_TRUE(input.Crouch());
    // Thumb and trigger are still down, so the reset has to hold against fingers that never
    // lifted.
    Controller().ResetInputs();
    RunFor(1);
    EXPECT_FALSE(input.Crouch() || input.Shoot());
    EXPECT_EQ(input.MoveInput(), Vec3{});

    const Finger looking = Press("LookPad");
    // The event is posted by hand so that the test itself can run the frame that handles it, with
    // a length of zero.
    Input::Post(TouchEvent{TouchEvent::Phase::Move, looking, {900, 500}});
    engine->RunFrame(0);
    EXPECT_EQ(input.LookInput(), Vec2{}) << "a frame of no time drags nothing";
}

}  // namespace
}  // namespace corvadine
