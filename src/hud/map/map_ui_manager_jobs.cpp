/*
 * Keeps the job icons on both maps and the panel that opens when one is clicked. A job is known by
 * its index in jobIcons; entries are reused but not removed here, so an id keeps its meaning until
 * DeleteJobIcon. An entry's active flag says that it is taken and visible that it is wanted on the
 * maps, while the two Refresh methods combine visible with the interior and the toggle.
 * ShowJobInfo records the id in currentInfoIcon, and JobInfoButtonPressed acts on it.
 */
#include "core/game_manager.h"
#include "core/messages.h"
#include "hud/map/job_icon.h"
#include "hud/map/map_points.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "platform/base/lists.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace corvadine {
namespace {

constexpr Vec2 singleplayerIconSize{48, 32};
constexpr Vec2 multiplayerIconSize{24, 24};
constexpr Vec2 iconStarsOffset{0, -22};
constexpr float iconStarPitch = 13;

constexpr Vec2 panelStarsCentre{0, -87};
constexpr float panelStarPitch = 16;
constexpr Color markerButtonColor = Color::Bytes(70, 70, 70);

}  // namespace

int MapUIManager::CreateJobIcon(Vec3 position, IconType type, const SpritePtr& sprite) {
    const int id = FreeJobIcon(type);
    JobIconData& icon = jobIcons[id];
    icon.active = icon.visible = true;
    icon.bigMapIcon->mainRect->SetSizeDelta(type == IconType::sgJobIcon ? singleplayerIconSize : multiplayerIconSize);
    for (JobIcon* widget : {icon.miniMapIcon.get(), icon.bigMapIcon.get()}) {
        // Set before the refresh below, which places the stars by the icon's position.
        widget->mainRect->SetAnchoredPosition(MapPoints::RelativePosition(position));
        widget->image->SetSprite(sprite);
        widget->FullHide();
    }
    // A reused entry still holds the last job's details, and its stars would show until
    // UpdateJobIconInfo ran.
    icon.iconInfo = {};
    RefreshMiniMapIcon(icon);
    RefreshBigMapIcon(icon);
    return id;
}

int MapUIManager::FreeJobIcon(IconType type) {
    for (int id = 0; id < Count(jobIcons); ++id) {
        // The type has to match, since only sgJobIcon entries are given star images.
        if (!jobIcons[id].active && jobIcons[id].iconType == type) return id;
    }
    JobIconData& icon = jobIcons.emplace_back();
    icon.iconType = type;
    icon.miniMapIcon = Instantiate(jobIconPrefab, miniMapIcons).Get<JobIcon>();
    icon.bigMapIcon = Instantiate(jobIconPrefab, bigMapIcons).Get<JobIcon>();
    if (type == IconType::sgJobIcon) {
        icon.bigMapStarsClear = Instantiate(starsClearPrefab, bigMapStars).Get<Image>();
        icon.bigMapStarsFull = Instantiate(starsFullPrefab, bigMapStars).Get<Image>();
    }
    return Count(jobIcons) - 1;
}

void MapUIManager::UpdateJobIconInfo(int id, Object* owner, int previewId, const std::string& title,
                                     const std::string& money, int stars, int complete, JobButton buttonType) {
    JobIconData& icon = jobIcons.at(id);
    icon.iconInfo = {owner, previewId, title, money, stars, complete, buttonType};
    icon.bigMapIcon->EnableButton();
    Signal<>& clicked = icon.bigMapIcon->button->clicked;
    // The icon may still have a handler from an earlier update or job; without Clear one click
    // would open the panel more than once.
    clicked.Clear();
    // The id is captured rather than the entry, whose address may change as jobIcons grows.
    clicked.Connect(*this, [this, id] { ShowJobInfo(id); });
    RefreshBigMapIcon(icon);
}

void MapUIManager::UpdateJobIconInfo(int id, int complete) {
    jobIcons.at(id).iconInfo.jobComplete = complete;
    RefreshBigMapIcon(jobIcons[id]);
}

void MapUIManager::ShowJobIcon(int id) {
    SetJobIconVisible(id, true);
}

void MapUIManager::HideJobIcon(int id) {
    SetJobIconVisible(id, false);
}

void MapUIManager::SetJobIconVisible(int id, bool visible) {
    JobIconData& icon = jobIcons.at(id);
    icon.visible = visible;
    RefreshMiniMapIcon(icon);
    RefreshBigMapIcon(icon);
}

void MapUIManager::DeleteJobIcon(int id) {
    if (!HasIndex(jobIcons, id)) return;
    HideJobIcon(id);
    // From here on CreateJobIcon may hand out this id again, so the caller must forget it.
    jobIcons[id].active = false;
    jobIcons[id].bigMapIcon->FullHide();
}

void MapUIManager::AnimateJobIcon(int id, Color color) {
    JobIcon& widget = *jobIcons.at(id).bigMapIcon;
    widget.SetObjectiveColor(color);
    widget.AnimateObjective(true);
}

void MapUIManager::StopJobIconAnimation(int id) {
    jobIcons.at(id).bigMapIcon->AnimateObjective(false);
}

void MapUIManager::BigMapIconsToggleChanged() {
    for (const JobIconData& icon : jobIcons) RefreshBigMapIcon(icon);
}

void MapUIManager::RefreshMiniMapIcon(const JobIconData& icon) const {
    // Hiding indoors leaves visible as it was, so a refresh after leaving brings the icon back.
    icon.miniMapIcon->SetShown(icon.visible && !inInterior);
}

void MapUIManager::RefreshBigMapIcon(const JobIconData& icon) const {
    const bool shown = icon.visible && bigMapIconsToggle->IsOn();
    icon.bigMapIcon->SetShown(shown);
    // Other types were given no star images, so there is nothing to dereference below.
    if (icon.iconType != IconType::sgJobIcon) return;
    // A job that was never completed shows no stars at all.
    const int earned = shown ? icon.iconInfo.jobComplete : 0;
    // With 3 stars and 2 earned this asks for 3 and 2; with none earned, or the icon hidden, it
    // asks for 0 and 0.
    ShowStars(*icon.bigMapStarsClear, *icon.bigMapStarsFull, earned > 0 ? icon.iconInfo.stars : 0, earned,
              icon.bigMapIcon->mainRect->AnchoredPosition() + iconStarsOffset, iconStarPitch);
}

void MapUIManager::KeepJobIconsUpright() const {
    if (inInterior) return;
    for (const JobIconData& icon : jobIcons) {
        if (icon.visible) KeepUpright(*icon.miniMapIcon->mainRect);
    }
}

void MapUIManager::TurnJobIconRings() const {
    for (const JobIconData& icon : jobIcons) {
        if (icon.visible && icon.bigMapIcon->IsAnimating()) Spin(icon.bigMapIcon->objective->rect());
    }
}

// Takes the first in index order, whatever the toggle says. The result is null when no job is both
// active and visible, so callers must test it.
UiRect* MapUIManager::GetActiveIcon() const {
    for (const JobIconData& icon : jobIcons) {
        if (icon.active && icon.visible) return icon.bigMapIcon->mainRect;
    }
    return nullptr;
}

void MapUIManager::ShowJobInfo(int id) {
    const JobIconData& icon = jobIcons.at(id);
    const JobIconInfo& info = icon.iconInfo;
    const GameManager& game = *GameManager::Instance();
    const Vec2 place = icon.bigMapIcon->mainRect->AnchoredPosition();
    jobInfoPanel->SetAnchoredPosition(place);
    // The panel lies on the map, and would be cut off over an icon near the screen's edge.
    CenterBigMapOn(place);
    jobPreview->SetSprite(previewSprites.at(info.previewId));
    jobInfoTitle->SetText(info.title);
    jobInfoMoney->SetText(info.money);
    jobInfoMoney->SetColor(game.teamColor());
    // Unlike the icon, the panel passes the full count even when nothing is earned: 3 and 0 rather
    // than 0 and 0.
    ShowStars(*jobInfoStarsClear, *jobInfoStarsFull, info.stars, info.jobComplete, panelStarsCentre, panelStarPitch);

    const bool marks = info.buttonType == JobButton::AddMarker;
    jobInfoButton->SetColor(marks ? markerButtonColor : game.copBlue);
    jobInfoButtonText->SetText(marks ? "Add Marker" : "Start");
    SetShown(*jobInfoPanel, true);
    currentInfoIcon = id;
}

void MapUIManager::HideJobInfo() {
    SetShown(*jobInfoPanel, false);
}

bool MapUIManager::JobInfoActive() const {
    return IsShown(*jobInfoPanel);
}

void MapUIManager::JobInfoButtonPressed() {
    HideJobInfo();
    const JobIconData& icon = jobIcons.at(currentInfoIcon);
    // Both icons of an entry were placed at the same map point, so the minimap's serves for the
    // marker. The big map stays open here, while starting a job closes it.
    if (icon.iconInfo.buttonType == JobButton::AddMarker)
        return AddMarker(icon.miniMapIcon->mainRect->AnchoredPosition());
    HideBigMap(false);
    // The owner comes from UpdateJobIconInfo and must still exist when the button is pressed.
    icon.iconInfo.iconOwner->Send(Msg::StartJob);
}

}  // namespace corvadine
