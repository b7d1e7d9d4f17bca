/*
 * Builds the layout editor as one hidden tree: a backdrop, one canvas of movable controls per set,
 * and a canvas with two buttons and the dialogs. The builders share the Editor component: they
 * store what they make in its fields and wire buttons and sliders back to its methods.
 * BuildControlsEditor sets the menu and the root object first, because the builders dereference
 * them, and hides the root and the dialogs last, once those fields are filled.
 */
#include "content/kit/captions.h"
#include "content/screens/controls/control_sets.h"
#include "content/screens/controls/controls.h"
#include "content/screens/menu/artwork.h"
#include "core/menu/main_menu.h"
#include "core/profile/player_data.h"
#include "player/controls/control_info.h"
#include "player/controls/control_move.h"
#include "player/controls/controls_customizations.h"
#include "player/controls/customize_tut_animation.h"

namespace corvadine::content {
namespace {

using Editor = ControlsCustomizations;

constexpr Color guideColor = Color::Hex(0x6FD3FF);

/// Hidden at first.
UiRect& AddCross(Under parent, float length, Color color) {
    // The holder has no size, so both bars centre on one point: a length of 22 reaches 11 units
    // each way.
    UiRect& cross = AddRect(parent, "Cross", Place::Centered({}));
    AddImage(cross, "Across", Place::Centered({length, 1}), nullptr, color);
    AddImage(cross, "Upright", Place::Centered({1, length}), nullptr, color);
    cross.object().SetActive(false);
    return cross;
}

/// In play the pad is invisible. Returns the handle that sets its width.
Object& RevealPad(Image& pad) {
    pad.SetColor(guideColor.WithAlpha(0.14f));
    AddLabel(pad, "Caption", Place::At(Align::Left, {34, 40}, {120, 22}), "Look area", {.align = Align::Left},
             guideColor);
    Image& handle =
        AddImage(pad, "PadHandle", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {28, 0}}, nullptr, guideColor.WithAlpha(0.3f));
    // BuildSet puts the pad's ControlMove on this handle and not on the pad, so the handle has to
    // receive touches itself.
    handle.takesTouches = true;
    AddIcon(handle, Icon::Left, Place::Centered({14, 14}, {-6, 40}));
    AddIcon(handle, Icon::Right, Place::Centered({14, 14}, {6, 40}));
    return handle.object();
}

Editor::Set BuildSet(Editor& editor, int set) {
    Canvas& canvas = AddControlsCanvas(*editor.o_mainCanvas, "Controls");
    for (const ControlDesign& design : ControlsOf(set)) {
        Image& face = AddControl(canvas, set, design);
        const bool isPad = design.kind == ControlDesign::Kind::LookPad;
        // The look pad is worked by its handle, while other controls carry ControlMove on their
        // own face. The info and the canvas group are fetched from the face in both cases, because
        // the handle is a separate object.
        auto& move = (isPad ? RevealPad(face) : face.object()).Add<ControlMove>();
        move.controlInfo = face.object().Get<ControlInfo>();
        move.myCanvasGroup = face.object().Get<CanvasGroup>();
        if (isPad) MakeButton(face).Calls(editor, &Editor::ShowControlOptions, design.id);
        // For the pad mySmallCross stays unset, so code that uses the cross has to allow for that.
        if (!isPad) move.mySmallCross = AddCross(face, 22, guideColor).object();
        editor.allControls[design.id] = move;
    }
    canvas.object().SetActive(false);
    // This cross reaches 2000 units each way from the centre. It is hidden by its own flag as well
    // as by the canvas, so showing the set does not show the cross.
    return {canvas, AddCross(canvas, 4000, theme::gold)};
}

Object& AddOutline(Under parent, const Place& place, std::string caption) {
    // The caption is copied here for the panel's name and moved only into the label below. Moving
    // it here already could leave the label empty.
    Image& outline = AddPanel(parent, caption, place, Color::white.WithAlpha(0.05f));
    AddLabel(outline, "Caption", Place::Filling(4), std::move(caption), {}, theme::dimText);
    return outline.object();
}

void BuildBackdrop(Editor& editor) {
    Canvas& canvas = AddCanvas(*editor.o_mainCanvas, "Backdrop", theme::order::controls - 1);
    AddNightBackdrop(canvas);
    AddScrim(canvas, "Shade");
    editor.o_canvasMiniMap = AddOutline(canvas, Place::At(Align::TopLeft, {10, -10}, {151, 136}), "Minimap");
    editor.o_canvasOther = AddOutline(canvas, Place::At(Align::TopRight, {-10, -10}, {222, 76}), "Weapon and money");
}

void BuildIntroduction(Editor& editor, Canvas& canvas) {
    const DialogParts dialog = AddDialog(canvas, "Introduction", {400, 270}, "");
    // Stored before the Start button is wired, because HideSubMenu is given this field as its
    // argument.
    editor.infoDialog = dialog.object();
    editor.infoDialogTitle = dialog.title;

    // The hand's path is given from the top left corner of this stage.
    UiRect& stage = AddRect(dialog, "Stage", Place::At(Align::Top, {0, 10}, {175, 130}));
    const Place start = Place::Around(Align::TopLeft, CustomizeTutAnimation::leftEnd, {50, 50});
    Image& dragged = AddImage(stage, "Example", start, SpriteOf(ControlPicture::Jump));
    dragged.object().Add<CustomizeTutAnimation>();
    // The hand is a child of the picture, so one animation on the picture carries both.
    AddIcon(dragged, Icon::Hand, Place::Centered({38, 38}, {12, -24}), theme::gold);

    AddLabel(dialog, "Text", Place::BottomBand(62, 66, 20),
             "Drag a control to move it, or tap it to change its size.\nTap the look area to set its sensitivity.\n"
             "Every change is saved at once.",
             {.size = 15, .bold = false});
    AddButton(dialog, Place::At(Align::Bottom, {0, 14}, {160, theme::buttonHeight}), "Start", theme::primary)
        .Calls(*editor.mainMenu, &MainMenu::HideSubMenu, editor.infoDialog)
        .Calls(editor, &Editor::ShowCustomizations);
}

// "Keep editing" takes the same path as the introduction's Start button, hiding its dialog before
// ShowCustomizations, while "Leave" goes straight to ExitCustomizations.
void BuildExitDialog(Editor& editor, Canvas& canvas) {
    const DialogParts dialog = AddDialog(canvas, "ExitDialog", {340, 160}, "Leave the editor?");
    editor.exitDialog = dialog.object();
    AddLabel(dialog, "Text", Place::BottomBand(60, 50, 20), "Your layout is saved.", {.size = 15, .bold = false});
    UiRect& row = AddRect(dialog, "Answers", Place::BottomBand(14, theme::buttonHeight, 16));
    AddButton(row, Place::Column(0, 2, theme::gap), "Keep editing")
        .Calls(*editor.mainMenu, &MainMenu::HideSubMenu, editor.exitDialog)
        .Calls(editor, &Editor::ShowCustomizations);
    AddButton(row, Place::Column(1, 2, theme::gap), "Leave", theme::primary).Calls(editor, &Editor::ExitCustomizations);
}

void BuildMainOptions(Editor& editor, Canvas& canvas) {
    const DialogParts dialog = AddDialog(canvas, "MainOptions", {380, 250}, "Options");
    editor.mainOptionsDialog = dialog.object();
    AddCloseButton(dialog).Calls(editor, &Editor::HideMainOptionsDialog);

    const auto [size, sizeText] = AddCaptionedSlider(dialog, "SetSize", Place::TopBand(80, 30, 20), 7, 11);
    // The slider's number is dropped, since the method takes no argument; the editor is handed the
    // slider itself in allControlsSizeSlider. Capturing the reference parameter binds to the
    // component, so the lambda may outlive this function but not the editor.
    size.changed.Connect(editor, [&editor](int) { editor.UpdateControlsResolution(); });
    editor.allControlsSizeSlider = size;
    editor.allControlsSizeText = sizeText;

    const auto [snap, snapText] = AddCaptionedSlider(dialog, "SnapStep", Place::TopBand(144, 30, 20), 0, 30);
    snap.changed.Connect(editor, [&editor](int) { editor.UpdateSnapStep(); });
    editor.snapStepSlider = snap;
    editor.snapStepText = snapText;

    editor.resetAllTypeControlsText =
        AddButton(dialog, Place::BottomBand(16, theme::buttonHeight, 50), "Reset all", theme::danger)
            .WithIcon(Icon::Reset)
            .Calls(editor, &Editor::ResetAllTypeControls)
            .caption;
}

void BuildControlOptions(Editor& editor, Canvas& canvas) {
    Image& panel = AddPanel(canvas, "ControlOptions", Place::Centered({210, 110}, {0, -130}));
    editor.controlOptionsDialog = panel.object();
    // Both sliders use this one row and lie on top of each other, so only one should show at a
    // time: the size for an ordinary control, the sensitivity for the look area.
    const Place row = Place::Around(Align::Top, {0, -45}, {186, 28});

    const auto [size, sizeText] = AddCaptionedSlider(panel, "Size", row, 5, 20);
    size.changed.Connect(editor, [&editor](int) { editor.UpdateControlResolution(); });
    editor.controlSizeSlider = size;
    editor.controlSizeText = sizeText;

    const auto [look, lookText] = AddCaptionedSlider(panel, "Sensitivity", row, 1, 100);
    look.changed.Connect(editor, [&editor](int) { editor.UpdateControlSensitivity(); });
    editor.controlSensitivitySlider = look;
    editor.controlSensitivityText = lookText;

    UiRect& buttons = AddRect(panel, "Buttons", Place::BottomBand(10, 34, 12));
    AddButton(buttons, Place::Column(0, 2, 8), "Reset").Calls(editor, &Editor::ControlOptionsReset);
    AddButton(buttons, Place::Column(1, 2, 8), "Done", theme::primary).Calls(editor, &Editor::HideControlOptions);
}

}  // namespace

void BuildControlsEditor(MainMenu& menu) {
    auto& editor = NewObject("ControlsCustomizations").Add<Editor>();
    editor.mainMenu = menu;
    editor.o_mainCanvas = editor.object().AddChild("Editor");
    BuildBackdrop(editor);
    // A braced list is evaluated from left to right, so the sets are built and stored in the order
    // on foot, car, helicopter.
    editor.sets = {BuildSet(editor, PlayerData::OnFootControls), BuildSet(editor, PlayerData::CarControls),
                   BuildSet(editor, PlayerData::HelicopterControls)};

    Canvas& canvas = AddCanvas(*editor.o_mainCanvas, "Dialogs", theme::order::dialogs);
    // Centred 63 to either side and 116 wide, the two buttons leave 10 units between them, from -5
    // to 5.
    const auto atTop = [](float x) { return Place::At(Align::Top, {x, -10}, {116, theme::buttonHeight}); };
    editor.mainOptionsButton = AddButton(canvas, atTop(-63), "Options")
                                   .WithIcon(Icon::Gear)
                                   .Calls(editor, &Editor::ShowMainOptionsDialog)
                                   .object();
    editor.exitButton = AddButton(canvas, atTop(63), "Exit", theme::primary)
                            .WithIcon(Icon::Check)
                            .Calls(editor, &Editor::ShowExitDialog)
                            .object();
    BuildIntroduction(editor, canvas);
    BuildExitDialog(editor, canvas);
    BuildMainOptions(editor, canvas);
    BuildControlOptions(editor, canvas);
    // Hiding the root alone would not do: as soon as the editor showed it, these three dialogs
    // would open with it.
    for (Object* hidden : {editor.o_mainCanvas, editor.infoDialog, editor.exitDialog, editor.mainOptionsDialog}) {
        hidden->SetActive(false);
    }
}

}  // namespace corvadine::content
