/*
 * Walks a new player through three finger hints and stores each finished one as a bit in the
 * profile. Update runs the hints that are still open: the job icon's waits for the minimap's and
 * is left out in multiplayer, while the shop's is independent of both. Once nothing is left to
 * teach, the component switches its own object off. The fingers share one bounce state, which
 * Bounce moves on with each call.
 */
#include "hud/objectives/tutorial.h"

#include "core/profile/player_data.h"
#include "hud/game_hud.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

constexpr Vec2 miniMapFingerRest{115, -53.3f};
constexpr float miniMapBounce = 15;
constexpr float pointingBounce = 10;
constexpr float bounceRate = 7;

bool IsDone(Tutorial::Hint hint) {
    // The hints are single bits: a status of 5 means that the minimap and shop hints are done, and
    // 5 & 2 = 0 that the job icon's is not.
    return (PlayerData::Instance()->GetTutorialStatus() & hint) != 0;
}

void MarkDone(Tutorial::Hint hint) {
    PlayerData& profile = *PlayerData::Instance();
    // Adding the bit with OR keeps the hints already finished.
    profile.SetTutorialStatus(profile.GetTutorialStatus() | hint);
}

/// Shows a hint over a widget, as its sibling, so that it moves and hides along with it.
void PointAt(UiRect& hint, const UiRect& target) {
    // Has to come before the position is copied, because an anchored position is relative to the
    // parent and matches only between siblings.
    hint.object().SetParent(target.object().Parent(), Keep::LocalPose);
    hint.SetAnchoredPosition(target.AnchoredPosition());
    SetShown(hint, true);
}

}  // namespace

// The two managers are not required here, since Update simply waits until both are set.
void Tutorial::Validate(Wiring& wiring) const {
    wiring.Require(minimapTouchTutorial && bigMapTouchTutorial && shopTouchTutorial, "a hint");
    wiring.Require(minimapTouchIcon && bigMapTouchIcon && shopTouchIcon, "a hint's finger");
}

void Tutorial::Update() {
    if (!mapUIManager || !weapsManager) return;
    if (!IsDone(MiniMapHint)) UpdateMiniMapHint();
    if (IsDone(MiniMapHint) && InSingleplayer() && !IsDone(JobIconHint)) UpdateJobIconHint();
    // The object must stay active while the shop hint is open, so the check below is reached only
    // after that hint is done.
    if (!IsDone(ShopHint)) return UpdateShopHint();
    // In multiplayer the job icon's bit may stay unset, so it does not hold the component back.
    if (IsDone(MiniMapHint) && (IsDone(JobIconHint) || InMultiplayer())) object().SetActive(false);
}

void Tutorial::UpdateMiniMapHint() {
    const bool onMiniMap = mapUIManager->MiniMapActive();
    SetShown(*minimapTouchTutorial, onMiniMap);
    if (onMiniMap) {
        minimapTouchIcon->SetAnchoredPosition(miniMapFingerRest - Vec2{Bounce(miniMapBounce), 0});
    } else if (mapUIManager->BigMapActive()) {
        // Opening the big map is what the hint asks for. While neither map is active the hint is
        // hidden but remains open.
        MarkDone(MiniMapHint);
    }
}

void Tutorial::UpdateJobIconHint() {
    const UiRect* icon = mapUIManager->GetActiveIcon();
    if (!mapUIManager->BigMapActive() || !icon) {
        SetShown(*bigMapTouchTutorial, false);
    } else if (!IsShown(*bigMapTouchTutorial)) {
        PointAt(*bigMapTouchTutorial, *icon);
        // Done only as the hint appears; centring on every frame would pin the map to the icon.
        mapUIManager->CenterBigMapOn(icon->AnchoredPosition());
    } else if (mapUIManager->JobInfoActive()) {
        SetShown(*bigMapTouchTutorial, false);
        MarkDone(JobIconHint);
    } else {
        bigMapTouchIcon->SetAnchoredPosition({0, pointingBounce - Bounce(pointingBounce)});
    }
}

void Tutorial::UpdateShopHint() {
    if (!weapsManager->IsWeapsMenuVisible()) {
        SetShown(*shopTouchTutorial, false);
        // The hint sits in the weapons menu, and counts as followed once the menu has given way to
        // the shop.
        if (weapsManager->IsWeapsShopVisible()) MarkDone(ShopHint);
    } else if (!IsShown(*shopTouchTutorial)) {
        PointAt(*shopTouchTutorial, weapsManager->weapsShopText->rect());
    } else {
        shopTouchIcon->SetAnchoredPosition({0, pointingBounce - Bounce(pointingBounce)});
    }
}

float Tutorial::Bounce(float limit) {
    // The speed grows with the height: 7 units per second up to a height of 1, and 70 at a height
    // of 10. Without the floor of 1 the finger could never leave height 0.
    touchAnimation += std::max(touchAnimation, 1.f) * bounceRate * Time::Delta() * touchAnimationStep;
    // The direction turns only after a limit is passed, so the returned height can lie slightly
    // above `limit` or below 0.
    if (touchAnimation > limit) touchAnimationStep = -1;
    if (touchAnimation < 0) touchAnimationStep = 1;
    return touchAnimation;
}

}  // namespace corvadine
