/*
 * Builds what tells the player about his tasks: prompts in the world, a timer, notifications,
 * progress bars, squad orders and the panel at the end of a job. `BuildObjectivesScreen` makes an
 * ObjectivesUI and a canvas, and each helper adds one group of widgets and stores them in that
 * component. Nearly everything starts hidden and waits to be switched on. The trigger sphere of
 * the current objective is made here too and handed to the game manager.
 */
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/hud/pictures.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "hud/objectives/hold_to_load.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/objectives/player_objective.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace corvadine::content {
namespace {

/// Of the controls that share the E key, these come before a store's button and a door's.
enum UseRank { reviveRank = -2, objectiveRank };

// A trigger that notices contact without blocking anyone. The kinematic body keeps gravity and
// collisions from moving it, the layer keeps raycasts from hitting it, and it stays switched off
// until something activates it.
PlayerObjective& BuildObjectiveSphere() {
    Object& sphere = NewObject("PlayerObjective");
    sphere.SetLayer(Layer::IgnoreRaycast);
    sphere.SetActive(false);
    sphere.Add<RigidBody>().SetKinematic(true);
    PlayerObjective& objective = sphere.Add<PlayerObjective>();
    objective.triggerCollider = sphere.Add<SphereCollider>(1.f);
    objective.triggerCollider->SetTrigger(true);
    return objective;
}

// The button to tap and the one to hold have the same size and the same key. The ranks settle
// which of them gets E: -2 for reviving comes before -1 for the objective, and both before the
// default of 0.
void AddPrompts(ObjectivesUI& ui, Canvas& canvas) {
    constexpr Vec2 buttonSize{124, 44};
    ui.objectiveMarker = Inactive(AddImage(canvas, "ObjectiveMarker", Place::Centered({24, 24}), art::Marker()));
    ui.objectiveText = Inactive(AddOutlinedLabel(canvas, "ObjectiveText", Place::Centered({300, 44}), "",
                                                 {.size = theme::buttonSize, .sprites = HudSheet()}));

    const ButtonParts tap =
        AddButton(canvas, Place::Centered(buttonSize), "ObjectiveButton").Calls(ui, &ObjectivesUI::OnButtonPress);
    AddShortcut(tap.face, Key::E, "E", objectiveRank);
    ui.buttonImage = Inactive(tap.face);
    ui.buttonInfo = tap.caption;

    Image& hold = Inactive(AddImage(canvas, "HoldButton", Place::Centered(buttonSize), theme::ButtonShape()));
    // The negative distance puts the bar above the button: it begins 16 over the top edge, is 11
    // high and so ends 5 short of it.
    MakeHoldButton(hold, Place::TopBand(-16, 11)).eventType = HoldToLoad::Action::Revive;
    AddShortcut(hold, Key::E, "E", reviveRank);
    ui.holdButtonImage = hold;
    ui.holdButtonInfo = AddLabel(hold, "Caption", Place::Filling(6), "", {.size = theme::headingSize});
}

void AddTimer(ObjectivesUI& ui, Canvas& canvas) {
    ui.objectiveTimer = Inactive(AddPlate(canvas, "ObjectiveTimer", Place::At(Align::Top, {0, -hudMargin}, {96, 34})));
    ui.objectiveTimerText =
        AddOutlinedLabel(*ui.objectiveTimer, "Time", Place::Filling(3), "", {.size = 22, .wrap = false});
}

// The captions and keys are read by the same index, so the two arrays must keep the same order and
// length.
void AddSquadOrders(ObjectivesUI& ui, Canvas& canvas) {
    constexpr const char* captions[] = {"Follow Me", "Stay Here", "Lead The Way", "Fall Back"};
    constexpr Key keys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    ui.copsCommands =
        Inactive(AddPanel(canvas, "SquadOrders", Place::At(Align::Bottom, {-20, hudMargin}, {230, 94}), theme::panel));
    for (int order = 0; order < 4; ++order) {
        // Two columns, filled row by row. Order 2, "Lead The Way", falls in column 0 of row 1, and
        // its corner lies at (6, -50) from the panel's.
        const int column = order % 2, row = order / 2;
        const Vec2 cell(column, row);
        const Place place = Place::At(Align::TopLeft, Vec2{6, -6} + cell * Vec2{112, -44}, {106, 38});
        const ButtonParts button = AddButton(*ui.copsCommands, place, captions[order], theme::cop);
        // Commands count from 1, so the number sent is the one printed on the button and on the
        // key.
        button.Calls(ui, &ObjectivesUI::SendCopsCommand, order + 1);
        AddShortcut(button.face, keys[order], std::to_string(order + 1));
    }
    // Placed on the canvas and not in the panel, so that the confirmation can still be read once
    // the panel is hidden.
    ui.copsCommandSentText = Inactive(
        AddOutlinedLabel(canvas, "OrderSent", Place::Centered({260, 34}, {0, 50}), "", {.size = theme::titleSize}));
}

void AddNotification(ObjectivesUI& ui, Canvas& canvas) {
    UiRect& zoom = AddZoom(canvas, Align::Center, {0, -6}, 1.4f);
    ui.notification = Inactive(AddPlate(zoom, "Notification", Place::Centered({180, 48}, {0, 90}), theme::panel));
    ui.notificationTitle =
        AddLabel(*ui.notification, "Title", Place::TopBand(3, 19, 6), "", {.size = 13, .sprites = HudSheet()});
    ui.notificationInfo = AddLabel(*ui.notification, "Info", Place::Filling(6, 3, 6, 20), "",
                                   {.size = 10, .bold = false, .sprites = HudSheet()});
}

// Both bars take the same spot on the screen, so they would cover each other if shown together.
void AddProgressBars(ObjectivesUI& ui, Canvas& canvas) {
    ui.basicLoading = Inactive(AddPlate(canvas, "Progress", Place::Centered({220, 46}, {0, -112}), theme::panel));
    ui.basicLoadingText = AddLabel(*ui.basicLoading, "Info", Place::TopBand(3, 22, 8), "");
    ui.basicLoadingBar = AddProgressBar(*ui.basicLoading, "Bar", Place::BottomBand(8, 12, 10), theme::primary);
    ui.basicLoadingBar->SetFill(0);

    static const SpritePtr bags = PaintedSprite({150, 30}, 4, [](Painter& painter) {
        // Five bags, with their centres at 15, 45, 75, 105 and 135. Each is 29 wide in a step of
        // 30, so they stay just apart.
        for (float x = 15; x < 150; x += 30) PaintIcon(painter, Icon::Money, {x, 15}, 29);
    });
    // 170 by 34 has the same proportions as the picture's 150 by 30, so the bags aren't distorted.
    const Place row = Place::Centered({170, 34});
    ui.cashLoading = Inactive(AddPlate(canvas, "CashBar", Place::Centered({190, 46}, {0, -112}), theme::panel));
    // Three copies of one picture in one place, tinted differently. Since they line up exactly,
    // the bags seem to change colour where an upper copy covers a lower one.
    AddImage(*ui.cashLoading, "Bags", row, bags, theme::neutral);
    ui.cashLoadingEmpty = AddImage(*ui.cashLoading, "Filling", row, bags, Color::Hex(0xA8DDB0));
    ui.cashLoadingFull = AddImage(*ui.cashLoading, "Full", row, bags, Color::Hex(0x45C25C));
}

void AddJobComplete(ObjectivesUI& ui, Canvas& canvas) {
    Image& panel = Inactive(AddPlate(AddZoom(canvas, Align::Center, {0, 46}, 1.3f), "JobComplete",
                                     Place::Centered({280, 105}), theme::panel));
    ui.jobCompleteImage = panel;
    ui.jobCompleteTitle = AddLabel(panel, "Title", Place::TopBand(3, 24, 28), "", {.size = 19});
    ui.jobCompleteInfo = AddLabel(panel, "Info", Place::TopBand(26, 14, 8), "", {.size = 10.5f, .bold = false});
    ui.jobCompleteMoney = AddLabel(panel, "Reward", Place::TopBand(39, 23, 8), "", {.size = 19});
    const Place stars = Place::Around(Align::Top, {}, {66, 22});
    // The stars and the verdict are disabled on their own, so showing the panel doesn't yet show
    // them.
    ui.jobCompleteStarsClear = Disabled(AddStarRow(panel, "StarsClear", stars, emptyStarColor));
    ui.jobCompleteStarsFull = Disabled(AddStarRow(panel, "StarsFull", stars, theme::gold));
    ui.jobCompleteStarsInfo = Disabled(
        AddLabel(panel, "Verdict", Place::TopBand(85, 15, 8), "", {.size = 10, .bold = false}, theme::dimText));

    const ButtonParts cross =
        AddIconButton(panel, "Close", Place::At(Align::TopRight, {-4, -4}, {23, 23}), Icon::Close, theme::danger);
    const ButtonParts button =
        AddButton(panel, Place::Around(Align::Bottom, {0, -20}, {104, 30}), "Continue", theme::confirm)
            .WithKey(Key::Enter);
    button.caption->format.size = 12;
    button.object().Add<NeedsPointer>();
    AddKeyCap(button.face, "Enter");
    // Both ways to close are switched off separately within the hidden panel. Activating the panel
    // alone leaves them out of sight, and they have to be activated too.
    ui.jobCompletedClose1 = Inactive(cross.Calls(ui, &ObjectivesUI::HideJobComplete).face);
    ui.jobCompletedClose2 = Inactive(button.Calls(ui, &ObjectivesUI::HideJobComplete).face);
}

}  // namespace

// The camera and the canvas's rectangle are stored before the widgets are added. The job-complete
// panel is added last and so lies over the other groups.
void BuildObjectivesScreen(const CityScene& city) {
    ObjectivesUI& ui = NewObject("ObjectivesUI").Add<ObjectivesUI>();
    Canvas& canvas =
        AddHudCanvas(city, ui, "Objectives", PlayerController::CanvasType::Objectives, hudOrder::objectives);
    ui.uiCamera = city.controller.UICamera;
    ui.canvasRect = canvas.rect();

    AddPrompts(ui, canvas);
    AddTimer(ui, canvas);
    AddNotification(ui, canvas);
    AddProgressBars(ui, canvas);
    AddSquadOrders(ui, canvas);
    AddJobComplete(ui, canvas);
    city.manager.playerObjective = BuildObjectiveSphere();
}

}  // namespace corvadine::content
