/*
 * Swaps what the player holds. `SelectWeapon` either calls `SwapFor` at once or starts the
 * `HideWeapon` routine, which waits for the put-away animation and then calls it. `SwapFor` clears
 * the hands, takes out the new model or falls back to bare hands, and tells the server if asked.
 * `changingWeapon` and `holdTime` bar firing meanwhile. Team and character choose `currentHands`,
 * from which each weapon picks its pair by `handSet`.
 */
#include "player/weapons/weaps_manager.h"

#include "core/game_manager.h"
#include "core/mode.h"
#include "core/profile/player_data.h"
#include "hud/shop/weaps_stats_ui.h"
#include "net/client/mp_client.h"
#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "player/movement/fp_controller.h"
#include "player/player_controller.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/weapon_parameters.h"
#include "player/weapons/weaps_animations.h"

namespace corvadine {
namespace {

// Seconds.
constexpr float changeHold = 1.5f;
// Bounds the wait, so that a put-away whose animation never reports its end still leads to the
// swap.
constexpr float longestPutAway = 5;

/// Hides the icons of all weapons, even that of the bare hands.
constexpr int noIcon = -1;

// The multiplayer characters whose hands are not the usual ones of their team.
constexpr int swatCharacter = 8;
constexpr int agentCharacter = 9;
constexpr int fairCops[] = {0, 2, 5, 6, 8, 9};
constexpr int darkRobbers[] = {4, 5};

}  // namespace

void WeapsManager::Validate(Wiring& wiring) const {
    wiring.Require(playerController, "playerController");
    wiring.Require(playerCharacterInfo, "playerCharacterInfo");
    wiring.Require(fpController, "fpController");
    wiring.Require(playerWeapons, "playerWeapons");
    wiring.Require(weapsAnimations, "weapsAnimations");
    wiring.Require(shootingController, "shootingController");
    wiring.Require(weapsCamera, "weapsCamera");
    wiring.Require(weapsContainer, "weapsContainer");
    wiring.Require(weapsPanel, "weapsPanel");
    wiring.Require(weapsPanelScrollRect, "weapsPanelScrollRect");
    wiring.Require(weapsShopPanel, "weapsShopPanel");
    wiring.Require(weapsShopText, "weapsShopText");
}

void WeapsManager::OnCreate() {
    // `TakeOut` and `SetSkin` need a set of hands even before a team has been chosen.
    currentHands = &playerWeapons->hands[PlayerWeapons::RobberHands];
    playerWeapons->ShowCurrentSmallSprite(WeaponIndex::bareHands);
    shootingController->HideControls();
    weapsAnimations->Deactivate();
}

void WeapsManager::OnEnable() {
    changingWeapon = false;
    playerWeapons->ShowCurrentSmallSprite(CurrentIndex());
    if (!currentWeapon) return;
    weapsAnimations->Activate();
    weapsAnimations->mainAnimator->SetBool(WeaponParameter::grenadeMode, currentWeapon->isGrenade);
}

void WeapsManager::OnDisable() {
    weapsAnimations->Deactivate();
    // Stopped midway, the routine never reaches `SwapFor`, so the old weapon stays current. The
    // flag must fall here or he could not fire, and a queued choice would otherwise replace the
    // next one made.
    hideWeaponRoutine.Stop();
    changingWeapon = false;
    overwriteShow.reset();
    playerWeapons->ShowCurrentSmallSprite(CurrentIndex());
}

void WeapsManager::Update() {
    holdTime = std::max(holdTime - Time::Delta(), 0.f);
}

bool WeapsManager::CanShoot() const {
    return fpController->canControl && !fpController->IsRunning() && fpController->IsGrounded() && holdTime <= 0 &&
           !changingWeapon;
}

// Teams and hands

void WeapsManager::SyncWithTeamWeapons(int team) {
    playerWeapons->SyncWithTeamWeapons(team);
    PlayerData::Instance()->playerWeapons = playerWeapons;

    const bool cop = team == GameManager::Cop;
    currentHands = &playerWeapons->hands[cop ? PlayerWeapons::CopHands : PlayerWeapons::RobberHands];
    if (!InMultiplayer()) return;

    const int character = MPClient::Instance()->MyPlayerInfo().character;
    // These replace the team's usual hands and must come before `SetSkin`, which paints whichever
    // set is current.
    if (cop && character == swatCharacter) currentHands = &playerWeapons->hands[PlayerWeapons::SwatHands];
    if (cop && character == agentCharacter) currentHands = &playerWeapons->hands[PlayerWeapons::AgentHands];
    // The lists work in opposite ways: a cop missing from his gets skin 1, while a robber gets it
    // by being in his. Cop 5 has skin 0 and cop 3 skin 1; robber 5 has skin 1 and robber 3 skin 0.
    SetSkin((cop ? !Contains(fairCops, character) : Contains(darkRobbers, character)) ? 1 : 0);
}

void WeapsManager::OnRespawn() {
    if (InSingleplayer()) SetRandomHands();
    playerWeapons->RefillWeaponsMags();
}

void WeapsManager::SetRandomHands() {
    SetSkin(Random("looks").Range(0, Count(currentHands->skins)));
}

void WeapsManager::SetSkin(int skin) {
    // All pairs of the set are painted, not just the one in view, so that a weapon with another
    // `handSet` shows the same skin. `skin` must be a valid index into the set's list.
    for (const HandInfo& hand : currentHands->hands) hand.skinMesh->SetSharedMaterial(currentHands->skins[skin]);
}

// Changing weapons

void WeapsManager::SelectWeapon(int id) {
    SelectWeapon(id, playerController->IsInVehicle(), true);
}

void WeapsManager::SelectWeapon(int id, bool fast, bool mpSync) {
    changingWeapon = true;
    if (!fast) HoldWeapon(changeHold);
    shootingController->CleanWeapon();
    playerWeapons->ShowCurrentSmallSprite(noIcon);

    if (hideWeaponRoutine) {
        // The put-away under way is not restarted; it picks up the latest id when it ends.
        // Choosing 3 and then 5 meanwhile brings out 5. The server is told or not as the call that
        // started the routine asked.
        overwriteShow = id;
    } else if (currentWeapon && !fast && IsLive()) {
        // Only a weapon in hand needs putting away. From bare hands the swap is immediate, though
        // the new weapon is still raised with its animation.
        hideWeaponRoutine = Run(HideWeapon(id, mpSync));
    } else {
        SwapFor(id, fast, mpSync);
    }
}

Routine WeapsManager::HideWeapon(int show, bool mpSync) {
    weapsAnimations->HideWeapon();
    for (float waited = 0; waited <= longestPutAway && !weapsAnimations->HideDone(); waited += Time::Delta()) {
        co_await NextFrame();
    }
    // The hold set in `SelectWeapon` has been running down during the put-away, so it starts again
    // to cover the raising.
    HoldWeapon(changeHold);
    // Taking the queued id also empties the queue, so it cannot affect a later change.
    SwapFor(std::exchange(overwriteShow, std::nullopt).value_or(show), false, mpSync);
}

void WeapsManager::SwapFor(int id, bool fast, bool mpSync) {
    // Must come before `TakeOut`: the old hands are reached through `handsAnimator`, which that
    // method overwrites.
    ForceHideWeapon();
    WeaponInfo* weapon = playerWeapons->GetWeapon(id);
    if (weapon && weapon->weapon) {
        TakeOut(*weapon, fast);
    } else {
        ShowBareHands();
    }
    playerWeapons->ShowCurrentSmallSprite(CurrentIndex());
    changingWeapon = false;
    // Sends what he really holds. An id without a weapon or a model ends in bare hands, and the
    // server then gets 0 rather than that id.
    if (mpSync && InMultiplayer()) MPClient::Instance()->SendWeaponChange(CurrentIndex());
}

void WeapsManager::ForceHideWeapon() {
    if (!currentWeapon) return;
    currentWeapon->weapon->SetActive(false);
    currentWeapon->weapon->SetParent(weapsContainer, Keep::LocalPose);
    weapsAnimations->handsAnimator->object().SetActive(false);
    currentWeapon = nullptr;
}

void WeapsManager::TakeOut(WeaponInfo& weapon, bool fast) {
    const HandInfo& hand = currentHands->hands[weapon.handSet];
    weapon.weapon->SetParent(hand.mount, Keep::LocalPose);
    weapon.weapon->SetActive(true);
    hand.hands->SetActive(true);
    // Both animators and the controller must be in place before `ShowWeapon`, which sets triggers
    // on them.
    weapsAnimations->weapsAnimator = weapon.weapon->Get<Animator>();
    weapsAnimations->handsAnimator = hand.hands->Get<Animator>();
    weapsAnimations->handsAnimator->SetController(weapon.hController);
    weapsCamera->transform().SetLocalPosition(weapon.cameraOffset);
    weapsCamera->fieldOfView = weapon.cameraFOV;

    // If the manager is not live, the rig is left off here and `OnEnable` activates it for the
    // current weapon.
    if (IsLive()) weapsAnimations->Activate();
    if (!fast) weapsAnimations->ShowWeapon();
    weapsAnimations->mainAnimator->SetBool(WeaponParameter::grenadeMode, weapon.isGrenade);

    currentWeapon = &weapon;
    shootingController->ShowControls();
    WeapsStatsUI::Instance()->UpdateWeaponAmmo(weapon.ammo, weapon.totalAmmo);
    WeapsStatsUI::Instance()->ShowWeaponAmmo();
}

void WeapsManager::ShowBareHands() {
    shootingController->HideControls();
    WeapsStatsUI::Instance()->UpdateWeaponAmmo(0, 0);
    WeapsStatsUI::Instance()->HideWeaponAmmo();
    weapsAnimations->Deactivate();
}

}  // namespace corvadine
