#pragma once

#include <string>

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/singleton.h"

namespace corvadine {

/// What jobs tell the player: prompts that hover over places in the city, a countdown, notifications, progress bars
/// and the job-complete panel. It also holds a cop's orders to his squad.
class ObjectivesUI final : public Singleton<ObjectivesUI> {
public:
    void ShowObjectiveMarker(Vec3 location, Color color);
    void StopObjectiveMarker();
    /// Each tap sends OnButtonPress to `owner`.
    void ShowObjectiveButton(Vec3 location, const std::string& info, Color color, Object* owner);
    void HideObjectiveButton();
    void OnButtonPress();
    void ShowHoldButton(Vec3 location, const std::string& info, Color color);
    void HideHoldButton();
    /// An `autoHide` of 0 seconds keeps it up.
    void ShowObjectiveText(Vec3 location, const std::string& info, float autoHide);
    void HideObjectiveText();
    bool ObjectiveTextActive() const { return static_cast<bool>(objectiveTextTimer); }
    /// The two buttons and the text; the marker stays.
    void HideAll();

    void ShowObjectiveTimer(const std::string& time, Color color);
    void ObjectiveTimerUpdate(const std::string& text);
    void HideObjectiveTimer();

    /// Opens the squad's orders, or closes them when they are open.
    void ShowCopsCommands();
    void HideCopsCommands();
    /// 1 follow, 2 stay, 3 lead, 4 fall back.
    void SendCopsCommand(int command);

    /// A zero size keeps the last one, and an `autoHide` of 0 seconds keeps the box up.
    void ShowNotification(const std::string& title, const std::string& info, Vec2 size, float autoHide);
    void HideNotification();
    bool NotificationVisible() const;

    void ShowBasicLoading(const std::string& infoText);
    void UpdateBasicLoading(float fill);
    void HideBasicLoading();
    /// Shows and fills the bar, or hides it at a fill of 0.
    void MPShowBasicLoading(const std::string& infoText, float fill);

    /// `empty` is the exact share of the bag that is filled, and `full` that share in whole fifths. Above 1 it blinks.
    void ShowCashLoading(float empty, float full);
    void HideCashLoading();
    void MPShowCashLoading(int percent);
    void MPHideCashLoading() { HideCashLoading(); }

    /// `starsEmpty` is the job's total of stars, 0 for none. With an `autoHide` of 0 the player closes the panel.
    void ShowJobComplete(int team, Vec2 size, const std::string& title, const std::string& info, int starsFull,
                         int starsEmpty, const std::string& starsInfo, int money, float autoHide);
    bool JobCompleteVisible() const;
    void HideJobComplete();

    /// Follows the player's view, on foot and in a vehicle.
    Ref<Camera> uiCamera;
    Ref<UiRect> canvasRect;

    Ref<Image> objectiveMarker;
    Ref<Image> buttonImage, holdButtonImage;
    Ref<Label> buttonInfo, holdButtonInfo, objectiveText;
    Ref<Image> objectiveTimer;
    Ref<Label> objectiveTimerText;
    Ref<Image> copsCommands;
    Ref<Label> copsCommandSentText;

    Ref<Image> notification;
    Ref<Label> notificationTitle, notificationInfo;
    Ref<Image> basicLoading, basicLoadingBar;
    Ref<Label> basicLoadingText;
    Ref<Image> cashLoading, cashLoadingEmpty, cashLoadingFull;

    Ref<Image> jobCompleteImage, jobCompleteStarsClear, jobCompleteStarsFull;
    Ref<Label> jobCompleteTitle, jobCompleteInfo, jobCompleteStarsInfo, jobCompleteMoney;
    /// The cross in the panel's corner and the button under it.
    Ref<Image> jobCompletedClose1, jobCompletedClose2;

private:
    void Validate(Wiring& wiring) const override;

    void ShowOver(UiRect& prompt, Vec3 location);
    bool MoveOver(UiRect& prompt, Vec3 location);
    Routine UpdateObjectiveMarker(Vec3 location);
    Routine UpdateButtonLocation(Vec3 location);
    Routine UpdateHoldButtonLocation(Vec3 location);
    Routine UpdateObjectiveTextLocation();
    Routine AnimateCommandSent();

    Routine AutoHideNotification(float seconds);
    Routine AnimateJobComplete(int team, int money, float autoHide);
    Routine CountUpReward(int money);
    Routine BlinkReward();
    void ShowJobCompleteCloseButtons(bool shown);

    Ref<Object> buttonOwner;
    Vec3 objectiveTextLocation;
    float objectiveTextAutohide = 0;
    /// The share of the bag at which the overfull cash bar last blinked.
    float flashLoading = 0;

    RoutineHandle markerUpdateTimer, buttonUpdateTimer, holdButtonUpdateTimer, objectiveTextTimer;
    RoutineHandle hideNotificationTimer;
};

}  // namespace corvadine
