/*
 * Switches between the minimap and the big map and keeps the open one up to date each frame. On
 * the minimap the picture slides and turns beneath the player, while on the big map the arrow
 * moves over a picture that keeps north up. World positions become map points first, and both
 * views share one blink phase. The notifications and the wanted area wait for a one-second tick,
 * whichever view is open.
 */
#include "hud/map/map_ui_manager.h"

#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "hud/game_hud.h"
#include "hud/map/map_points.h"
#include "hud/objectives/tutorial.h"
#include "hud/widget_effects.h"
#include "net/model/ids.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"
#include "player/player_controller.h"
#include "world/sky/sky_manager.h"

namespace corvadine {
namespace {

constexpr float REGULAR_UPDATE_INTERVAL = 1;
constexpr float clockInterval = 0.1f;

/// The blink's phase runs from `blinkOnPhase` up through the window in which things go off, which skips to 0.
constexpr float blinkOnPhase = -0.5f;
constexpr float blinkOffWindow = -0.1f;
constexpr float blinkEndPhase = 0.4f;

/// Far things are pulled in to this many map units from the player, and then kept within the window.
constexpr float miniMapReach = 60;
constexpr Vec2 miniMapLimits{48.8f, 31.9f};

}  // namespace

void MapUIManager::Validate(Wiring& wiring) const {
    wiring.Require(playerController && playerPosition && canvasTutorial, "the player or the tutorial");
    wiring.Require(miniMapCanvas && miniMapMask && miniMapRoot && miniMapImage && miniMapIcons && miniMapMPlayers &&
                       spottedIcon && playerChaseMiniMap && miniNotifications,
                   "a widget of the minimap");
    wiring.Require(bigMapCanvas && bigMapRoot && bigMapImage && bigMapIcons && bigMapStars && bigMapMPlayers &&
                       markerText && timeText && bigMapIconsToggle && bigMapMPlayersToggle && bigMapHighRiskLabel,
                   "a widget of the big map");
    for (const MapUIData& view : {miniMapData, bigMapData})
        wiring.Require(view.playerArrow && view.wantedArea, "an arrow or a wanted circle");
    for (const MapMarker& mark : {marker, objectiveMarker, fuelMarker})
        wiring.Require(mark.miniMap && mark.bigMap, "a marker");
    wiring.Require(jobIconPrefab && starsClearPrefab && starsFullPrefab && mPlayerPrefab && highRiskAreaPrefab &&
                       playersListRowPrefab,
                   "a template");
    wiring.Require(mPlayerNormalSprite && mPlayerDeadSprite, "a player's sprite");
    wiring.Require(jobInfoPanel && jobPreview && jobInfoStarsFull && jobInfoStarsClear && jobInfoButton &&
                       jobInfoTitle && jobInfoMoney && jobInfoButtonText,
                   "a widget of the job's panel");
    // Pictures are looked up by job id, so the list needs one for each heist site.
    wiring.RequireCount(previewSprites, heistSiteCount, "previewSprites");
    wiring.Require(
        playersListButton && playersListPanel && canvasPlayersList && playersListContent && playersListSubtitle,
        "a widget of the players list");
    wiring.Require(playerInfoDialog && pmChatDialog && reportDialog && friendReqDialog, "a social dialog");
    wiring.Require(newMessagesButton && newFriendsButton && rewardsButton && newMessagesButtonText &&
                       newFriendsButtonText && rewardsButtonText,
                   "a social button");
}

void MapUIManager::Start() {
    if (PlayerData::Instance()->GetTutorialStatus() < Tutorial::AllHints) {
        Tutorial& tutorial = *Instantiate(canvasTutorial).Get<Tutorial>();
        tutorial.mapUIManager = this;
        tutorial.weapsManager = playerController->weapsManager;
    }
    if (!InMultiplayer()) return;
    SetShown(*bigMapMPlayersToggle, true);
    playersListButton->SetActive(true);
    SetShown(*canvasPlayersList, true);
}

void MapUIManager::Update() {
    // Worked out once, so that the players list and the work at the end share the same tick.
    const bool regularUpdateIsDue = Time::Now() - lastRegularUpdate >= REGULAR_UPDATE_INTERVAL;
    // The minimap comes first: with both views marked active the big map would get no updates, so
    // the minimap has to be hidden before the big map is used.
    if (miniMapActive) {
        UpdateMiniMap();
    } else if (bigMapActive) {
        UpdateBigMap();
    } else if (playersListActive && regularUpdateIsDue) {
        RefreshSocialScreen();
    }
    if (!regularUpdateIsDue) return;
    lastRegularUpdate = Time::Now();
    UpdateMiniNotifications();
    FollowWithWantedArea();
}

void MapUIManager::UpdateMiniMap() {
    // The picture moves against the player. At the world's origin the offset is zero; 100 m along
    // x the map point is 32.8 units further on, so the picture shifts by -32.8.
    miniMapImage->rect().SetAnchoredPosition(MapPoints::pivotOffset - PlayerMapPoint());
    // Turning the map by the heading keeps the way the player faces at the top. The big map stands
    // still, so there the arrow turns by the opposite angle instead.
    miniMapRoot->SetRotation(PlayerHeading());
    KeepJobIconsUpright();
    UpdateMiniMapMarkers();
    UpdateChase();
    Blink();
    UpdateHighRiskAreas();
}

void MapUIManager::UpdateBigMap() {
    UiRect& arrow = bigMapData.playerArrow->rect();
    arrow.SetAnchoredPosition(PlayerMapPoint());
    arrow.SetRotation(-PlayerHeading());
    Blink();
    TurnJobIconRings();
    UpdateBigMapMarkers();
    UpdateClock();
}

void MapUIManager::UpdateClock() {
    // The text is rebuilt ten times a second at the most. Both numbers are padded, so five past
    // seven reads "07 : 05".
    if (Time::Now() - lastClockUpdate <= clockInterval) return;
    lastClockUpdate = Time::Now();
    int hour = 0, minute = 0;
    SkyManager::Instance()->GetTime(hour, minute);
    timeText->SetText(fmt::format("{:02} : {:02}", hour, minute));
}

void MapUIManager::Blink() {
    // Past 0.4 things go on and the phase drops to -0.5. About 0.4 s later it enters the window
    // between -0.1 and 0, where things go off and it skips to 0, which gives some 0.4 s of each.
    // Frames shorter than 0.1 s cannot step over the window.
    playerFlash += Time::Delta();
    const bool on = playerFlash > blinkEndPhase;
    if (!on && (playerFlash <= blinkOffWindow || playerFlash >= 0)) return;
    playerFlash = on ? blinkOnPhase : 0;
    // The arrow blinks only while the minimap is closed, but the dots are told of each change in
    // either view.
    if (!miniMapActive) bigMapData.playerArrow->SetEnabled(on);
    BlinkDots(on);
}

void MapUIManager::ShowMiniMap() {
    miniMapActive = true;
    miniMapCanvas->SetEnabled(true);
}

void MapUIManager::HideMiniMap() {
    miniMapActive = false;
    miniMapCanvas->SetEnabled(false);
}

void MapUIManager::ShowBigMap() {
    HideGameHud();
    if (InMultiplayer()) {
        PlaceDotsOnBigMap();
        // UpdateMiniMap makes this call without the flag and UpdateBigMap does not make it, so the
        // big map's circles are brought up to date on opening.
        UpdateHighRiskAreas(true);
    }
    bigMapActive = true;
    bigMapCanvas->SetEnabled(true);
    // False, because the big map is already being shown here.
    if (playersListActive) HidePlayersList(false);
}

void MapUIManager::HideBigMap(bool showEverythingElse) {
    // Dialogs opened from the big map pass false, so that the HUD stays hidden beneath them.
    if (showEverythingElse) ShowGameHud();
    bigMapActive = false;
    bigMapCanvas->SetEnabled(false);
    HideJobInfo();
    if (playersListActive) HidePlayersList(false);
}

void MapUIManager::OpenBigMap() {
    HideMiniMap();
    ShowBigMap();
    // Only opening from the minimap centres the map. ShowBigMap alone leaves it where it was
    // dragged, which suits a return from a dialog.
    CenterBigMapOn(PlayerMapPoint());
}

void MapUIManager::CloseBigMap() {
    HideBigMap();
    ShowMiniMap();
}

void MapUIManager::SetInInterior(bool interior) {
    inInterior = interior;
    miniMapImage->SetEnabled(!interior);
    for (const JobIconData& icon : jobIcons) RefreshMiniMapIcon(icon);
    for (const HighRiskAreaMapInfo& circles : highRiskAreas) SizeHighRiskCircles(circles);
    // On the way out the marker comes back only if it is still set.
    marker.miniMap->SetEnabled(marker.active && !interior);
}

void MapUIManager::SetPlayerArrowColor(Color color) {
    miniMapData.playerArrow->SetColor(color);
    bigMapData.playerArrow->SetColor(color);
}

Vec2 MapUIManager::GetMapPointer() const {
    // The exact inverse of CenterBigMapOn, so the two must change together.
    return -(bigMapRoot->AnchoredPosition() + MapPoints::centreFromCorner);
}

void MapUIManager::CenterBigMapOn(Vec2 mapPoint) {
    // The root is placed by its corner, 300 units left of and above the centre: the map point (59,
    // -37.5) gives (-359, 337.5).
    bigMapRoot->SetAnchoredPosition(-mapPoint - MapPoints::centreFromCorner);
}

Vec2 MapUIManager::PlayerMapPoint() const {
    return MapPoints::RelativePosition(playerPosition->position());
}

float MapUIManager::PlayerHeading() const {
    return playerPosition->transform().EulerAngles().y;
}

void MapUIManager::KeepUpright(UiRect& icon) const {
    // Cancels the turn the root has at this moment, so it has to run after the root was turned for
    // the frame.
    icon.SetRotation(-miniMapRoot->Rotation());
}

void MapUIManager::LimitToMiniMap(UiRect& icon, Vec2 mapPoint) const {
    // A place within reach keeps its true position, and a farther one is put 60 units from the
    // player in the same direction.
    icon.SetAnchoredPosition(MoveTowards(PlayerMapPoint(), mapPoint, miniMapReach));
    // The map turns but the window does not, so the limits are applied in the window's own axes.
    // Their corner is about 58.3 from the centre, less than the reach of 60, so in equal units a
    // pulled-in icon ends up on the edge in whatever direction it lies.
    const Vec2 inWindow = miniMapMask->ToLocal(icon.ScreenPosition());
    const Vec2 limited{Clamp(inWindow.x, -miniMapLimits.x, miniMapLimits.x),
                       Clamp(inWindow.y, -miniMapLimits.y, miniMapLimits.y)};
    if (limited != inWindow) icon.SetScreenPosition(miniMapMask->ToScreen(limited));
}

}  // namespace corvadine
