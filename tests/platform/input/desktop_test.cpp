/*
 * Drives on-screen touch controls with a keyboard and mouse and checks that they receive ordinary
 * pointer events. Each binding turns a key or the mouse into a pointer on its own object, where a
 * Control records what arrives. The fixture lays out a full-screen pad, a stick, three buttons and
 * a hidden dialog with a text field. Tests send input, let frames run and read the records;
 * capture of the mouse depends on the dialog, Tab and clicks on the pad.
 */
#include <gmock/gmock.h>

#include "content/kit/widgets.h"
#include "platform/input/input.h"
#include "support/engine/screen_test.h"

namespace corvadine::content {
namespace {

class Control final : public PointerHandler {
public:
    bool held = false;
    int clicks = 0;
    Vec2 fingerAt;
    // The sum of all deltas since the control was made; it is not cleared on release.
    Vec2 dragged;

private:
    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerUp(const Pointer&) override { held = false; }
    void OnPointerClick(const Pointer&) override { ++clicks; }

    void OnPointerDown(const Pointer& pointer) override {
        held = true;
        // Records the finger's place at the press itself, so a press that never moves still sets
        // fingerAt.
        OnDrag(pointer);
    }

    void OnDrag(const Pointer& pointer) override {
        fingerAt = rect().ToLocal(pointer.position);
        dragged += pointer.delta;
    }
};

class Desktop : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Assemble([&] {
            canvas = AddCanvas(nullptr, "Canvas", 0);
            pad = Add<MouseLookBinding>(Place::Filling());
            // The fractional place and odd size would show up rounding errors: pushing straight up
            // with W must still give exactly 0 in x.
            stick = Add<StickBinding>(Place::At(Align::BottomLeft, {17.3f, 23.1f}, {101, 101}));
            fire = Add<KeyBinding>(corner, Key::MouseLeft);
            // Door and revive share a key and a place and differ in the last number. While both
            // show, revive with 0 gets the key before door with 1.
            door = Add<KeyBinding>(corner, Key::E, 1);
            revive = Add<KeyBinding>(corner, Key::E, 0);
            dialog = AddDialog(*canvas, "Dialog", {300, 200}, "Chat").object();
            field = AddInputField(*dialog, "Message", Place::Centered({200, 40}), "", 20);
            dialog->SetActive(false);
        });
        RunFrames();
    }

    template <class Binding>
    Control& Add(const Place& place, auto... arguments) {
        Object& object = AddPanel(*canvas, "Control", place).object();
        object.Add<Binding>(arguments...);
        return object.Add<Control>();
    }

    const Place corner = Place::At(Align::TopRight, {}, {50, 50});
    Ref<Canvas> canvas;
    Ref<Control> pad, stick, fire, door, revive;
    Ref<Object> dialog;
    Ref<InputField> field;
};

TEST_F(Desktop, MovingLookingAndFiringCombineUntilTheWindowLosesFocus) {
    PressKey(Key::W);
    PressKey(Key::MouseLeft);
    // Three moves add up to 3000 across, so looking is not stopped by the edge of the screen.
    for (int i = 0; i < 3; ++i) MoveMouse({1000, -10});
    EXPECT_TRUE(stick->held && fire->held);
    EXPECT_EQ(stick->fingerAt.x, 0);
    EXPECT_GT(stick->fingerAt.y, 100);
    EXPECT_EQ(pad->dragged, (Vec2{3000, -30}));

    Input::Post(FocusLostEvent{});
    RunFrames();
    EXPECT_FALSE(stick->held || fire->held || pad->held);
    // Losing focus lets go of everything without a click, so a button that acts on clicks does not
    // go off.
    EXPECT_EQ(fire->clicks, 0);
}

TEST_F(Desktop, AHeldKeyPassesToTheNextControlThatShows) {
    PressKey(Key::E);
    EXPECT_TRUE(revive->held && !door->held);
    // Hiding the holder takes the key from it without a click. The door then counts as pressed
    // although E never went up, and it gets the click on release.
    revive->object().Get<Widget>()->SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(!revive->held && door->held);
    ReleaseKey(Key::E);
    EXPECT_EQ(revive->clicks, 0);
    EXPECT_EQ(door->clicks, 1);
}

TEST_F(Desktop, ATapWithinOneFrameIsStillSeenHeld) {
    // Posted directly so that no frame runs between press and release. The control must still be
    // held for one frame, and the click follows in the next, so code that polls once a frame does
    // not miss the tap.
    Input::Post(KeyEvent{Key::E, true});
    ReleaseKey(Key::E);
    EXPECT_TRUE(revive->held);
    RunFrames();
    EXPECT_EQ(revive->clicks, 1);
}

TEST_F(Desktop, TheMouseIsFreeForDialogsAndAfterTabUntilAClickOnTheBarePad) {
    EXPECT_TRUE(Input::IsMouseCaptured());
    dialog->SetActive(true);
    RunFrames();
    EXPECT_FALSE(Input::IsMouseCaptured());
    dialog->SetActive(false);
    RunFrames();
    EXPECT_TRUE(Input::IsMouseCaptured());

    TapKey(Key::Tab);
    // Moves the free cursor to a place on the screen with no delta. The click there goes to the
    // button under it and leaves the mouse free.
    Input::Post(MouseMotionEvent{revive->rect().Frame().ScreenCenter(), {}});
    TapKey(Key::MouseLeft);
    EXPECT_EQ(revive->clicks, 1);
    EXPECT_FALSE(Input::IsMouseCaptured());

    Input::Post(MouseMotionEvent{{640, 360}, {}});
    PressKey(Key::MouseLeft);
    EXPECT_TRUE(Input::IsMouseCaptured());
    EXPECT_FALSE(fire->held) << "the click that captures the mouse fires no shot";
}

TEST_F(Desktop, AnInputFieldHasTheKeyboardToItself) {
    // W is held before the dialog opens, so the field must also take away a key already in use,
    // not just ignore new ones. The typed letters are themselves bound keys.
    PressKey(Key::W);
    dialog->SetActive(true);
    Type("Message", "we");
    PressKey(Key::E);
    EXPECT_FALSE(stick->held || revive->held);
    EXPECT_EQ(field->Text(), "we");
}

}  // namespace
}  // namespace corvadine::content
