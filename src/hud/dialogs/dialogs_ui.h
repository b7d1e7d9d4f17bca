#pragma once

#include <string>

#include "hud/widget_types.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class MapUIManager;
class PoliceSiren;
class RewardsDialog;
class RobberJobDialog;

struct PoliceSirenControllerDialog {
    Ref<Object> dialogWindow;
    Ref<Image> startButton;
    Ref<Label> startButtonText;
    Ref<Image> hornButton, lightsOnlyButton, wailButton, yelpButton, prtyButton;
};

/// The city's dialogs. They share one canvas, which is on while any of them is open.
class DialogsUI final : public Singleton<DialogsUI> {
public:
    enum class SmallDialogButton { Confirm = 1, Cancel = 2, Ok = 3 };

    // These three are opened from the big map, and closing them returns to it.
    void ShowExitHome();
    void HideExitHome();
    void ExitToMainMenu();
    void ShowChangeTeam();
    void HideChangeTeam();
    void ChangeTeam();
    void ShowRewardsDialog();
    void HideRewardsDialog();

    /// The briefing, drawn by the camera of the job's intro. `waiter` is sent StartPressed, once.
    void ShowCopJobDialog(Object* waiter, Camera* uiCamera, const std::string& title, const std::string& info,
                          int stars, int complete);
    void UpdateCopJobCountdown(const std::string& time);
    void HideCopJobDialog();
    void CopJobStart();

    /// With an empty `button2` there is one button, which only closes the dialog.
    void ShowSmallDialog(const std::string& info, const std::string& button1, const std::string& button2 = {});
    /// `waiter` is sent OnDialogConfirm for the first button or OnDialogCancel for the second.
    void ShowSmallDialog(const std::string& info, const std::string& button1, const std::string& button2,
                         Object* waiter);
    void HideSmallDialog(bool forReset = false);
    void SmallDialogButtonPressed(SmallDialogButton button);

    void ShowRobberJobDialog();
    void HideRobberJobDialog();

    void ShowPoliceSirenController();
    void HidePoliceSirenController();
    void UpdatePoliceSirenController(const PoliceSiren& policeSiren);

    Ref<Canvas> dialogsCanvas;
    /// May be empty, for dialogs that show whichever camera is live.
    Ref<Camera> defaultUICamera;
    Ref<MapUIManager> mapUIManager;

    Ref<Object> exitHomeDialog, changeTeamDialog;
    Ref<Label> exitHomeInfo, changeTeamInfo;

    Ref<UiRect> copJobDialog;
    Ref<Label> copJobTitle, copJobInfo, copJobCountdown;
    Ref<Image> copJobStarsClear, copJobStars;

    Ref<Object> smallDialog;
    Ref<Label> smallDialogInfo;
    Ref<Object> smallDialogButton1, smallDialogButton2, smallDialogButton3;
    Ref<Label> sdb1Text, sdb2Text, sdb3Text;
    /// Receives the small dialog's answer.
    Ref<Object> waitForSmallDialog;

    PoliceSirenControllerDialog pscInfo;
    Ref<RobberJobDialog> robberJobDialog;
    Ref<RewardsDialog> rewardsDialog;

private:
    void Validate(Wiring& wiring) const override;

    /// Count a dialog in and out.
    void ShowCanvas();
    void HideCanvas();
    /// Both return false, and count nothing, when the dialog already is as asked.
    bool Open(Object& dialog);
    bool Close(Object& dialog);
    void ReturnToBigMap();
    Routine SlideInBriefing();

    int dialogsVisible = 0;
    Ref<Object> copJobWaiter;
};

}  // namespace corvadine
