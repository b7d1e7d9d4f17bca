/*
 * Drives widgets with simulated fingers and keys and checks what they report. Each test builds its
 * widgets under the fixture's canvas inside Assemble and then reaches them by name. Pads carry a
 * Recorder that notes the steps of a touch, while buttons, toggles, sliders and fields report
 * outcomes through callbacks. The notes are compared in the order they came.
 */
#include <gmock/gmock.h>

#include "content/kit/widgets.h"
#include "platform/ui/ui.h"
#include "support/engine/screen_test.h"

namespace corvadine::content {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes down what fingers do to its object.
class Recorder final : public PointerHandler {
public:
    explicit Recorder(std::vector<std::string>& events) : events(events) {}

private:
    void Note(std::string_view event) { events.push_back(fmt::format("{} {}", object().Name(), event)); }
    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const Pointer&) override { Note("down"); }
    void OnPointerUp(const Pointer&) override { Note("up"); }
    void OnPointerClick(const Pointer&) override { Note("click"); }
    void OnPointerExit(const Pointer&) override { Note("exit"); }
    void OnDrag(const Pointer&) override { Note("drag"); }
    void OnDragEnd(const Pointer&) override { Note("end"); }

    // All pads write to the fixture's list, so the order between two fingers shows as well.
    std::vector<std::string>& events;
};

class Touches : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Assemble([&] { canvas = AddCanvas(nullptr, "Canvas", 0); });
    }

    Image& AddPad(Under parent, std::string name, Vec2 position) {
        Image& pad = AddPanel(parent, std::move(name), Place::Centered({100, 100}, position));
        pad.object().Add<Recorder>(events);
        return pad;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Ref<Canvas> canvas;
    std::vector<std::string> events;
};

TEST_F(Touches, TwoFingersHoldTwoWidgetsAndEachStaysWithItsOwn) {
    Assemble([&] {
        AddPad(*canvas, "Left", {-100, 0});
        AddPad(*canvas, "Right", {100, 0});
    });
    const Finger left = Press("Left");
    const Finger right = Press("Right");
    EXPECT_THAT(TakeEvents(), ElementsAre("Left down", "Right down"));

    MoveFinger(left, {320, 0});
    Lift(left);
    // The finger has left the pad, so there is no click, but its drag, up and end still go to
    // Left, and Right notes nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("Left exit", "Left drag", "Left up", "Left end"));
    Lift(right);
    EXPECT_THAT(TakeEvents(), ElementsAre("Right up", "Right click", "Right exit"));
}

TEST_F(Touches, EachSwitchDoesItsOwnJob) {
    Ref<Image> parent;
    Ref<CanvasGroup> group;
    Assemble([&] {
        parent = AddPad(*canvas, "Parent", {});
        group = parent->object().Add<CanvasGroup>();
        AddPad(*parent, "Child", {200, 0});
    });
    // This turns off the image alone: its object stays active, and the child can still be tapped,
    // even at an alpha of 0.
    parent->SetEnabled(false);
    EXPECT_FALSE(CanTap("Parent"));
    group->alpha = 0;
    EXPECT_TRUE(CanTap("Child"));

    // The widget still exists and merely takes no touches, whereas with the canvas disabled below
    // it is not found at all.
    canvas->takesTouches = false;
    EXPECT_TRUE(FindWidget("Child") && !CanTap("Child"));
    canvas->takesTouches = true;
    canvas->SetEnabled(false);
    EXPECT_FALSE(FindWidget("Child"));
    canvas->SetEnabled(true);

    const Finger finger = Press("Child");
    // Switched off in mid-press, the dispatcher leaves the held pad with an up and an exit but no
    // click.
    Ui::Dispatcher().SetEnabled(false);
    Lift(finger);
    EXPECT_THAT(events, ElementsAre("Child down", "Child up", "Child exit"));
}

TEST_F(Touches, AHigherCanvasIsOnTopAndAMaskCutsOffTurnedChildren) {
    Assemble([&] {
        // Both pads cover the same place. The canvas order of 5 outweighs being added later.
        AddPad(AddCanvas(*canvas, "Above", 5), "Top", {});
        AddPad(*canvas, "Later", {});
        UiRect& window = AddRect(*canvas, "Window", Place::Centered({60, 60}, {200, 0}));
        window.object().Add<Mask>();
        AddPad(window, "Turned", {}).rect().SetRotation(45);
    });
    EXPECT_TRUE(CanTap("Top"));
    EXPECT_FALSE(CanTap("Later"));

    const UiRect& turned = FindWidget("Turned")->rect();
    // Ten units along the pad's own x axis rise by 10 * sin 45°, about 7.07 units, if it turns
    // counter-clockwise.
    const Vec2 alongItsX = turned.ToScreen({10, 0}) - turned.ScreenPosition();
    EXPECT_NEAR(alongItsX.y, 10 * canvas->PixelsPerUnit() * std::sqrt(0.5f), 0.01f) << "it turns against the clock";
    // The window's edge is 30 from its centre. A point 40 along the turned axis lies 40 * 0.707 =
    // 28.3 across, and one at 45 lies 31.8 across. Both are within the pad, which reaches 50, so
    // only the mask can cut off the second.
    EXPECT_TRUE(Ui::WidgetAt(turned.ToScreen({40, 0})));
    EXPECT_FALSE(Ui::WidgetAt(turned.ToScreen({45, 0})));
}

TEST_F(Touches, ADragBegunOnAButtonScrollsItsListInsteadOfClicking) {
    Ref<ScrollView> list;
    std::vector<int> clicked;
    Assemble([&] {
        list = AddScrollView(*canvas, "List", Place::Centered({200, 200}));
        // Content of 1000 in a window of 200 can move by 800, however far the finger goes. The 20
        // rows of 50 fill it exactly.
        list->content->SetHeight(1000);
        for (int row = 0; row < 20; ++row) {
            AddButton(*list->content, Place::TopBand(50.0f * row, 50), fmt::format("Row {}", row))
                .Does([&clicked, row] { clicked.push_back(row); });
        }
    });
    Drag("Row 2", {0, 5000});
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_NEAR(list->content->AnchoredPosition().y, 800, 0.01f) << "it stops at its end";

    // The move is too short to scroll, so it still clicks. With the list at its end, Row 19 is in
    // view.
    Drag("Row 19", {3, -3});
    Tap("Row 1");
    EXPECT_THAT(clicked, ElementsAre(19, 1));
}

TEST_F(Touches, TogglesAndSlidersReportOnlyChanges) {
    Ref<Toggle> toggle;
    Assemble([&] {
        toggle = AddToggle(*canvas, Place::Centered({200, 40}, {0, 50}), "Music");
        toggle->changed.Connect(*toggle, [&](bool on) { events.push_back(on ? "on" : "off"); });
        Slider& slider = AddSlider(*canvas, "Volume", Place::Centered({200, 40}), 0, 100);
        slider.changed.Connect(slider, [&](int value) { events.push_back(std::to_string(value)); });
    });
    // The toggle is off already, so this reports nothing; the first entry comes from the tap.
    toggle->SetOn(false);
    Tap("Music");
    Slide("Volume", 40);
    Slide("Volume", 40);
    // The press lands in the middle and reports 50, then the drag runs past the end and is held at
    // 100.
    Drag("Volume", {1000, 0}, 0);
    toggle->SetInteractable(false);
    Tap("Music");
    EXPECT_THAT(events, ElementsAre("on", "40", "50", "100"));
}

TEST_F(Touches, AnInputFieldCountsUtf16UnitsAndShowsTagsAsTyped) {
    Assemble([&] {
        InputField& field = AddInputField(*canvas, "Name", Place::Centered({200, 40}), "Your name", 6);
        field.editEnded.Connect(field, [&](const std::string& text) { events.push_back(text); });
    });
    // The field takes 6 units: the tag needs 3, я 1 and an emoji 2, so the second emoji no longer
    // fits. Counted in UTF-8 bytes, the text that is kept would be 9.
    Type("Name", "<b>я😀😀");
    EXPECT_THAT(Texts(), ElementsAre("<b>я😀"));
    // The caret steps over the whole emoji, which is a pair of units, so Backspace removes я and
    // not half a character.
    TapKey(Key::Left);
    TapKey(Key::Backspace);
    TapKey(Key::Enter);
    Type("Name", "other");
    // Escape drops what was typed since and ends the edit with the earlier text, hence the same
    // entry twice.
    TapKey(Key::Escape);
    EXPECT_THAT(events, ElementsAre("<b>😀", "<b>😀"));
}

}  // namespace
}  // namespace corvadine::content
