/*
 * Builds the city's dialogs on one shared canvas and hands their parts to DialogsUI, which shows,
 * fills and answers them. Most buttons call back into DialogsUI, but those of the siren panel,
 * apart from its close button, go to the car's input. BuildDialogs has to create the canvas before
 * it runs the builders, because they hang their dialogs from it. The canvas starts disabled and
 * the dialogs built here start inactive, so showing one takes both.
 */
#include "content/kit/captions.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/social/social.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/map/map_ui_manager.h"
#include "world/vehicles/car_input.h"

namespace corvadine::content {
namespace {

using Action = void (DialogsUI::*)();

/// Sets `dialog`, and gives the label of its question.
Label& AddQuestion(DialogsUI& ui, Ref<Object>& dialog, std::string name, std::string title, Action confirm,
                   Action cancel) {
    Image& scrim = Inactive(AddScrim(*ui.dialogsCanvas, std::move(name)));
    // The scrim is what the caller's field receives, not the panel on it, so one switch shows or
    // hides the dimming and the question together.
    dialog = scrim.object();
    const DialogParts panel = AddDialog(scrim, "Panel", {360, 184}, std::move(title));
    AddAnswer(panel, 0, 2, "Confirm", theme::confirm).Calls(ui, confirm);
    AddAnswer(panel, 1, 2, "Cancel").Calls(ui, cancel);
    return AddDialogText(panel, dialogTitleHeight);
}

void AddQuestions(DialogsUI& ui, MapUIManager& map) {
    ui.exitHomeInfo = AddQuestion(ui, ui.exitHomeDialog, "ExitQuestion", "EXIT", &DialogsUI::ExitToMainMenu,
                                  &DialogsUI::HideExitHome);
    ui.changeTeamInfo = AddQuestion(ui, ui.changeTeamDialog, "TeamQuestion", "CHANGE TEAM", &DialogsUI::ChangeTeam,
                                    &DialogsUI::HideChangeTeam);
    AddBigMapButton(map, 1, "Change Team", Icon::Reset).Calls(ui, &DialogsUI::ShowChangeTeam);
    AddBigMapButton(map, 2, "Main Menu", Icon::Left).Calls(ui, &DialogsUI::ShowExitHome);
}

/// It lies low, so that the site stays in view above it.
void AddBriefing(DialogsUI& ui) {
    // The zoom is a point without size, 112 above the bottom edge. A dialog 200 high and centred
    // on it spans 12 to 212.
    const DialogParts dialog =
        AddDialog(AddZoom(*ui.dialogsCanvas, Align::Bottom, {0, 112}, 1), "Briefing", {500, 200}, "");
    ui.copJobDialog = Inactive(dialog.panel).rect();
    ui.copJobTitle = dialog.title;
    ui.copJobInfo = AddLabel(dialog, "Info", Place::Filling(18, 54, 18, dialogTitleHeight + 4), "",
                             {.align = Align::Left, .bold = false});

    UiRect& stars = AddZoom(dialog, Align::BottomLeft, {62, 90}, 1.2f);
    // Both rows take the same place, the gold one added second, so wherever gold is left out the
    // empty stars show. The size keeps the picture's shape of 72 by 24: 64 / 3 is about 21.3.
    ui.copJobStarsClear = AddStarRow(stars, "StarsClear", Place::Centered({64, 21.3f}), emptyStarColor);
    ui.copJobStars = AddStarRow(stars, "StarsFull", Place::Centered({64, 21.3f}), theme::gold);
    ui.copJobCountdown =
        AddLabel(dialog, "Countdown", Place::At(Align::BottomRight, {-18, theme::gap}, {110, theme::buttonHeight}), "",
                 {.size = theme::titleSize, .align = Align::Right});
    const ButtonParts start =
        AddButton(dialog, Place::At(Align::Bottom, {0, theme::gap}, {150, theme::buttonHeight}), "Start", theme::cop);
    start.Calls(ui, &DialogsUI::CopJobStart).WithKey(Key::Enter);
    // Inside the button, beside its caption: the dialog's edge is too close below it to hang the key there.
    AddKeyCap(start.face, "Enter", Align::Right, {-24, 1});
}

void AddSmallDialog(DialogsUI& ui) {
    using enum DialogsUI::SmallDialogButton;
    // It dims the screen but lets touches through: whoever is billed at a pump may still drive.
    Image& dimmer =
        Inactive(AddImage(*ui.dialogsCanvas, "SmallDialog", Place::Filling(), nullptr, theme::scrim.WithAlpha(0.45f)));
    ui.smallDialog = dimmer.object();
    Image& panel = AddPanel(dimmer, "Panel", Place::Centered({330, 140}), paper.WithAlpha(1));
    panel.object().Add<NeedsPointer>();
    ui.smallDialogInfo = AddDialogText(panel, 6);
    ui.smallDialogInfo->SetColor(ink);

    // Wires each button to one shared handler, which tells them apart by `which`, and fills the
    // two fields passed by reference.
    const auto bind = [&](ButtonParts answer, DialogsUI::SmallDialogButton which, Ref<Object>& button,
                          Ref<Label>& caption) {
        button = answer.Calls(ui, &DialogsUI::SmallDialogButtonPressed, which).object();
        caption = answer.caption;
    };
    bind(AddAnswer(panel, 0, 2, "First", theme::confirm), Confirm, ui.smallDialogButton1, ui.sdb1Text);
    bind(AddAnswer(panel, 1, 2, "Second"), Cancel, ui.smallDialogButton2, ui.sdb2Text);
    // A lone answer sits in the middle and overlaps the pair above, so either the pair or this one
    // should be shown.
    bind(AddAnswer(panel, 0, 1, "Only", theme::primary), Ok, ui.smallDialogButton3, ui.sdb3Text);
}

void AddSirenController(DialogsUI& ui, CAR_Input& input) {
    // SetSirenType cannot know this local type and receives only its value, 0 to 3 in this order.
    // Reordering the names would change which siren a button picks.
    enum SirenChoice { lightsOnly, wail, yelp, priority };
    Image& panel = Inactive(AddPanel(*ui.dialogsCanvas, "SirenController", Place::At(Align::Top, {0, -56}, {330, 100}),
                                     theme::panel.WithAlpha(1)));
    panel.object().Add<NeedsPointer>();
    AddShortcut(AddCloseButton(panel).Calls(ui, &DialogsUI::HidePoliceSirenController).face, Key::G, "G", -1);
    const auto button = [&](int column, int row, std::string caption) {
        // Cells are 93 by 44 for buttons of 88 by 40, which leaves gaps of 5 and 4. Column 2, row
        // 1 starts at (194, -52) and ends at 282 across and 92 down, within the panel's 330 by
        // 100.
        const Vec2 offset = Vec2{8, -8} + Vec2(column, row) * Vec2{93, -44};
        return AddButton(panel, Place::At(Align::TopLeft, offset, {88, 40}), std::move(caption));
    };

    PoliceSirenControllerDialog& parts = ui.pscInfo;
    parts.dialogWindow = panel.object();
    // The caption is kept along with the face for this button only; the others hand over just
    // their face.
    const ButtonParts start = button(0, 0, "START").Calls(input, &CAR_Input::StartStopPoliceSiren);
    parts.startButton = start.face;
    parts.startButtonText = start.caption;
    parts.hornButton = button(1, 0, "HORN").Calls(input, &CAR_Input::PoliceHorn).face;
    parts.lightsOnlyButton = button(2, 0, "LIGHTS").Calls(input, &CAR_Input::SetSirenType, lightsOnly).face;
    parts.wailButton = button(0, 1, "WAIL").Calls(input, &CAR_Input::SetSirenType, wail).face;
    parts.yelpButton = button(1, 1, "YELP").Calls(input, &CAR_Input::SetSirenType, yelp).face;
    parts.prtyButton = button(2, 1, "PRIORITY").Calls(input, &CAR_Input::SetSirenType, priority).face;
}

}  // namespace

void BuildDialogs(const CityScene& city, MapUIManager& map) {
    DialogsUI& ui = NewObject("DialogsUI").Add<DialogsUI>();
    ui.dialogsCanvas =
        Disabled(AddHudCanvas(city, ui, "Dialogs", PlayerController::CanvasType::Dialogs, theme::order::dialogs));
    // The same camera that AddHudCanvas has just given the canvas.
    ui.defaultUICamera = city.controller.UICamera;
    ui.mapUIManager = map;

    AddSirenController(ui, *city.controller.car_Input);
    AddQuestions(ui, map);
    AddBriefing(ui);
    AddCrewDialog(ui);
    AddRewardsDialog(ui);
    AddSmallDialog(ui);
}

}  // namespace corvadine::content
