/*
 * Runs the editor in which a player lays out the controls of one set. ShowControlsCustomization
 * chooses the set and opens an introductory dialog; ShowCustomizations then brings up the set's
 * canvas for editing, and the dialogs hide it again while they are open. The handles on the
 * controls call back here for crosses and options, and read `snapStep` while they are dragged.
 * `customizationType` and `currentControlOptions` say what the sliders act on, so they are set
 * before any slider is filled. Changes go to the profile at once, without a separate step for
 * saving.
 */
#include "player/controls/controls_customizations.h"

#include "core/menu/main_menu.h"
#include "core/profile/player_data.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "player/controls/control_info.h"
#include "player/controls/control_move.h"

namespace corvadine {
namespace {

/// The size sliders count in tenths.
constexpr float ticksPerUnit = 10;
/// A set's slider runs against its resolution, so that right is larger. The two add up to this many ticks.
constexpr int resolutionMirror = 18;

const char* NameOfSet(int type) {
    return type == PlayerData::OnFootControls ? "FP" : type == PlayerData::CarControls ? "Car" : "Helicopter";
}

float FromTicks(int ticks) {
    return static_cast<float>(ticks) / ticksPerUnit;
}

}  // namespace

void ControlsCustomizations::Validate(Wiring& wiring) const {
    // These parts are used later without a check. The entries of `allControls` are not required,
    // and the loops skip empty ones.
    for (const Set& set : sets) wiring.Require(set.canvas && set.largeCross, "sets");
    wiring.Require(mainMenu, "mainMenu");
    wiring.Require(o_mainCanvas, "o_mainCanvas");
    wiring.Require(o_canvasMiniMap, "o_canvasMiniMap");
    wiring.Require(o_canvasOther, "o_canvasOther");
    wiring.Require(exitButton, "exitButton");
    wiring.Require(mainOptionsButton, "mainOptionsButton");
    wiring.Require(infoDialog && infoDialogTitle, "infoDialog");
    wiring.Require(exitDialog, "exitDialog");
    wiring.Require(mainOptionsDialog, "mainOptionsDialog");
    wiring.Require(snapStepSlider && snapStepText, "snapStepSlider");
    wiring.Require(allControlsSizeSlider && allControlsSizeText, "allControlsSizeSlider");
    wiring.Require(resetAllTypeControlsText, "resetAllTypeControlsText");
    wiring.Require(controlOptionsDialog, "controlOptionsDialog");
    wiring.Require(controlSizeSlider && controlSizeText, "controlSizeSlider");
    wiring.Require(controlSensitivitySlider && controlSensitivityText, "controlSensitivitySlider");
}

void ControlsCustomizations::ShowControlsCustomization(int type) {
    // Has to come first, since the calls below read it to find the set and to store its
    // resolution.
    customizationType = type;
    infoDialogTitle->SetText(fmt::format("Customize {} Controls", NameOfSet(type)));
    ShowSetSize(PlayerData::Instance()->GetControlsResolution(type));
    snapStepSlider->SetValueSilently(snapStep);
    // The slider was set silently, so the text has to be refreshed by hand.
    UpdateSnapStep();
    HideCustomizations();
    o_mainCanvas->SetActive(true);
    mainMenu->ShowSubMenu(infoDialog);
}

void ControlsCustomizations::ShowCustomizations() {
    // Scales the canvas here because the size slider only stores its value. A new size is
    // therefore seen on returning to the editing view.
    ScaleControls(*SetOf(customizationType).canvas, PlayerData::Instance()->GetControlsResolution(customizationType));
    ShowEditingView(true);
}

void ControlsCustomizations::HideCustomizations() {
    ShowEditingView(false);
}

void ControlsCustomizations::ShowEditingView(bool on) {
    for (Object* part : {exitButton, mainOptionsButton, o_canvasMiniMap, o_canvasOther}) part->SetActive(on);
    SetOf(customizationType).canvas->object().SetActive(on);
    // Closes the options in both directions, so that they neither outlast the view nor greet the
    // player when it comes back.
    HideControlOptions();
}

void ControlsCustomizations::ShowExitDialog() {
    HideCustomizations();
    mainMenu->ShowSubMenu(exitDialog);
}

void ControlsCustomizations::ExitCustomizations() {
    exitDialog->SetActive(false);
    o_mainCanvas->SetActive(false);
    mainMenu->UpdateSettingsMenu();
}

void ControlsCustomizations::ShowMainOptionsDialog() {
    HideCustomizations();
    resetAllTypeControlsText->SetText(fmt::format("Reset all {} Controls", NameOfSet(customizationType)));
    mainMenu->ShowSubMenu(mainOptionsDialog);
}

void ControlsCustomizations::HideMainOptionsDialog() {
    ShowCustomizations();
    mainOptionsDialog->SetActive(false);
}

void ControlsCustomizations::UpdateSnapStep() {
    snapStep = snapStepSlider->Value();
    snapStepText->SetText(fmt::format("Snap step: {}", snapStep));
}

// A resolution of 0.9 puts the slider at 18 - 9 = 9. The update then stores the value again,
// rounded to a tenth.
void ControlsCustomizations::ShowSetSize(float resolution) {
    allControlsSizeSlider->SetValueSilently(resolutionMirror - RoundToInt(resolution * ticksPerUnit));
    UpdateControlsResolution();
}

void ControlsCustomizations::UpdateControlsResolution() {
    const int ticks = allControlsSizeSlider->Value();
    // The extra tick makes the default read as 1.
    allControlsSizeText->SetText(fmt::format("Size multiplication for all controls: {}", FromTicks(ticks + 1)));
    // At 12 ticks the text reads 1.3 and the stored resolution is 0.6, which makes the controls
    // larger.
    PlayerData::Instance()->SetControlsResolution(customizationType, FromTicks(resolutionMirror - ticks));
}

// Resets the controls of the current set only, along with its overall size.
void ControlsCustomizations::ResetAllTypeControls() {
    for (const ControlMove* handle : allControls) {
        if (handle && handle->controlInfo->controlType == customizationType) handle->controlInfo->ResetControl();
    }
    ShowSetSize(PlayerData::defaultControlsResolution);
    // Comes last, because reopening the editing view is what applies the resolution stored just
    // above.
    HideMainOptionsDialog();
}

void ControlsCustomizations::ResetEverything() {
    for (const ControlMove* handle : allControls) {
        if (handle) handle->controlInfo->ResetControl();
    }
    for (const int type : {PlayerData::OnFootControls, PlayerData::CarControls, PlayerData::HelicopterControls}) {
        // Only the profile is written. The canvases need no change here, as ShowCustomizations
        // scales a set when it opens it.
        PlayerData::Instance()->SetControlsResolution(type, PlayerData::defaultControlsResolution);
    }
}

ControlInfo& ControlsCustomizations::CurrentControl() const {
    // The index is a control's id, and its slot must not be empty.
    return *allControls.at(currentControlOptions)->controlInfo;
}

void ControlsCustomizations::ShowControlOptions(int controlId) {
    // Set before CurrentControl is called, which looks the control up by it.
    currentControlOptions = controlId;
    const ControlInfo& control = CurrentControl();
    controlSizeSlider->object().SetActive(!control.IsLookPad());
    // A control at 1.3 times its built-in size puts the slider at 13. Both sliders are filled
    // whatever the control is, but only the one that applies to it is shown.
    controlSizeSlider->SetValueSilently(RoundToInt(control.Multiplier() * ticksPerUnit));
    controlSensitivitySlider->object().SetActive(control.IsLookPad());
    controlSensitivitySlider->SetValueSilently(control.Sensitivity());
    ShowOptionValues();
    controlOptionsDialog->SetActive(true);
}

// Reads the sliders and not the control, so they have to be up to date before this is called.
void ControlsCustomizations::ShowOptionValues() {
    controlSizeText->SetText(fmt::format("Size multiplication: {}", FromTicks(controlSizeSlider->Value())));
    controlSensitivityText->SetText(fmt::format("Look sensitivity: {}", controlSensitivitySlider->Value()));
}

void ControlsCustomizations::UpdateControlResolution() {
    // The tick count is a multiple of the built-in size, not of the present one, so moving the
    // slider back to 10 restores that size.
    CurrentControl().AdjustSize(FromTicks(controlSizeSlider->Value()));
    ShowOptionValues();
}

void ControlsCustomizations::UpdateControlSensitivity() {
    // The false marks the value as the player's own choice, where a reset passes true.
    CurrentControl().AdjustSensitivity(controlSensitivitySlider->Value(), false);
    ShowOptionValues();
}

void ControlsCustomizations::ControlOptionsReset() {
    CurrentControl().ResetControl();
    // The sliders still show the values from before the reset, so the dialog is closed; opening it
    // again fills them anew.
    HideControlOptions();
}

void ControlsCustomizations::ShowLargeCross(Object& parent, int type) {
    Object& cross = SetOf(type).largeCross->object();
    // Each set has one cross, which moves from control to control. Keeping its local pose gives it
    // the same place on every parent.
    cross.SetParent(&parent, Keep::LocalPose);
    cross.SetActive(true);
}

// Hides the cross of every set, so the caller need not know which one was shown.
void ControlsCustomizations::HideLargeCross() {
    for (const Set& set : sets) set.largeCross->object().SetActive(false);
}

// The excepted control is the one being moved, which carries the large cross instead. Handles
// without a small cross are passed over.
void ControlsCustomizations::ShowSmallCross(int exceptedId) {
    for (const ControlMove* handle : allControls) {
        if (handle && handle->mySmallCross)
            handle->mySmallCross->SetActive(handle->controlInfo->controlId != exceptedId);
    }
}

void ControlsCustomizations::HideSmallCross() {
    for (const ControlMove* handle : allControls) {
        if (handle && handle->mySmallCross) handle->mySmallCross->SetActive(false);
    }
}

}  // namespace corvadine
