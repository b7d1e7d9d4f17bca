#pragma once

#include <array>
#include <vector>

#include "core/profile/control_info_data.h"
#include "hud/widget_types.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class ControlInfo;
class ControlMove;
class MainMenu;
class Slider;

/// The main menu's editor for the on-screen controls. Every change is stored at once; there is no cancelling.
class ControlsCustomizations final : public Singleton<ControlsCustomizations> {
public:
    struct Set {
        Ref<Canvas> canvas;
        /// Two lines across the screen through the control that is being moved.
        Ref<UiRect> largeCross;
    };

    /// The handle of each control, by control id. An id that is not in use is empty.
    std::array<Ref<ControlMove>, controlCount> allControls;
    /// On foot, car and helicopter.
    std::array<Set, 3> sets;

    Ref<MainMenu> mainMenu;
    Ref<Object> o_mainCanvas;
    /// Outlines of the minimap and the rest of the HUD, to keep clear of.
    Ref<Object> o_canvasMiniMap;
    Ref<Object> o_canvasOther;
    Ref<Object> exitButton;
    Ref<Object> mainOptionsButton;

    Ref<Object> infoDialog;
    Ref<Label> infoDialogTitle;
    Ref<Object> exitDialog;

    Ref<Object> mainOptionsDialog;
    Ref<Slider> snapStepSlider;
    Ref<Label> snapStepText;
    Ref<Slider> allControlsSizeSlider;
    Ref<Label> allControlsSizeText;
    Ref<Label> resetAllTypeControlsText;

    /// Each of its two labels is a child of its slider.
    Ref<Object> controlOptionsDialog;
    Ref<Slider> controlSizeSlider;
    Ref<Label> controlSizeText;
    Ref<Slider> controlSensitivitySlider;
    Ref<Label> controlSensitivityText;

    /// In pixels; 0 does not snap.
    int snapStep = 2;

    /// Opens the editor, with its introduction, for a PlayerData::ControlSet.
    void ShowControlsCustomization(int type);
    void ShowCustomizations();
    void HideCustomizations();
    void ShowExitDialog();
    void ExitCustomizations();

    void ShowMainOptionsDialog();
    void HideMainOptionsDialog();
    void UpdateSnapStep();
    void UpdateControlsResolution();
    void ResetAllTypeControls();
    void ResetEverything();

    void ShowControlOptions(int controlId);
    void HideControlOptions() { controlOptionsDialog->SetActive(false); }
    void UpdateControlResolution();
    void UpdateControlSensitivity();
    void ControlOptionsReset();

    void ShowLargeCross(Object& parent, int type);
    void HideLargeCross();
    void ShowSmallCross(int exceptedId);
    void HideSmallCross();

private:
    void Validate(Wiring& wiring) const override;

    const Set& SetOf(int type) const { return sets.at(type - 1); }
    ControlInfo& CurrentControl() const;
    void ShowEditingView(bool on);
    void ShowSetSize(float resolution);
    void ShowOptionValues();

    int customizationType = 1;
    int currentControlOptions = 0;
};

}  // namespace corvadine
