/*
 * Keeps the weapon corner in step with the weapon in hand, the vehicle, the squad and the
 * multiplayer site. UpdateWeapsStats weighs all of these together, while the smaller show, hide
 * and update methods change one widget at a time. The heist button has a remembered wish,
 * showJobInfoButton, apart from whether it is enabled, so that it can return after a drive. Its
 * colour follows the step of the current site, with a routine that blinks it while a crew gathers.
 */
#include "hud/shop/weaps_stats_ui.h"

#include "core/game_manager.h"
#include "core/singleplayer.h"
#include "hud/game_hud.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/widget_effects.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/ui/canvas.h"
#include "player/player_controller.h"
#include "player/weapons/weaps_manager.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/car_input.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float jobButtonAlpha = 160.f / 255;
constexpr float jobButtonBlinkInterval = 0.4f;

const WeaponInfo* WeaponInHand() {
    const WeapsManager* weapons = WeapsManager::Instance();
    return weapons ? weapons->CurrentWeapon() : nullptr;
}

// Picks between the two counters. UpdateWeaponAmmo and ShowWeaponAmmo must both ask it, or the
// text would go to the label that is not on show.
bool HasNoReserve(const WeaponInfo& weapon) {
    return weapon.isGrenade || weapon.isGrenadeGun;
}

MPJob* CurrentSite() {
    const MPJobs* sites = MPJobs::Instance();
    return sites ? sites->CurrentJobInfo() : nullptr;
}

// Looks the site up afresh on each call, so the blink that polls it also ends when there is no
// current site any more.
bool CrewIsGathering() {
    const MPJob* site = CurrentSite();
    return site && site->jobStep == JobData::Gathering;
}

bool DrivesPoliceCar(const PlayerController& player) {
    return player.carController && player.car_Input->canControl && player.carController->vehicleInfo->IsPoliceVehicle();
}

bool LeadsSquad() {
    const Singleplayer* rules = Singleplayer::Instance();
    return rules && rules->AliveControlledCops() > 0;
}

}  // namespace

void WeapsStatsUI::Validate(Wiring& wiring) const {
    wiring.Require(canvas, "canvas");
    wiring.Require(policeSirenButton && copsCommandsButton && jobInfoButton, "a context button");
    wiring.Require(weaponAmmo && weaponAmmoText && weaponAmmoText2, "a widget of the ammunition counters");
    wiring.Require(grenadeDistanceBg && grenadeDistanceFill, "a widget of the throw-distance bar");
}

void WeapsStatsUI::ShowWeapsStats() {
    canvas->SetEnabled(true);
    UpdateWeapsStats();
}

void WeapsStatsUI::HideWeapsStats() {
    canvas->SetEnabled(false);
    HideGrenadeDistance();
}

void WeapsStatsUI::UpdateWeapsStats() {
    const PlayerController& player = *PlayerController::Instance();
    const bool onFoot = !player.IsInVehicle();
    policeSirenButton->SetEnabled(!onFoot && DrivesPoliceCar(player));
    // The weapons button stays, as the way to the items, but a weapon cannot be fired from a seat.
    onFoot ? ShowWeaponAmmo() : HideWeaponAmmo();

    // This clears the remembered wish before the next line reads it, so a policeman on foot does
    // not get the heist button back.
    if (onFoot && PlayerIsCop()) HideJobInfoButton();
    jobInfoButton->SetEnabled(onFoot && showJobInfoButton);

    const bool commands = onFoot && LeadsSquad();
    // The commands close along with their button, for example when the player enters a vehicle or
    // the last controlled cop dies.
    if (!commands) ObjectivesUI::Instance()->HideCopsCommands();
    copsCommandsButton->SetEnabled(commands);
}

void WeapsStatsUI::UpdateWeaponAmmo(int ammo, int magsAmmo) {
    const WeaponInfo* weapon = WeaponInHand();
    if (!weapon) return;
    if (HasNoReserve(*weapon)) {
        weaponAmmoText2->SetText(std::to_string(ammo));
    } else {
        weaponAmmoText->SetText(fmt::format("{} / {}", ammo, magsAmmo));
    }
}

void WeapsStatsUI::ShowWeaponAmmo() {
    const WeaponInfo* weapon = WeaponInHand();
    if (!weapon || weapon->weapIndex == WeaponIndex::bareHands || PlayerController::Instance()->IsInVehicle()) return;
    SetShown(*weaponAmmo, !HasNoReserve(*weapon));
    SetShown(*weaponAmmoText2, HasNoReserve(*weapon));
}

void WeapsStatsUI::HideWeaponAmmo() {
    SetShown(*weaponAmmo, false);
    SetShown(*weaponAmmoText2, false);
}

void WeapsStatsUI::ShowGrenadeDistance(float distance) {
    grenadeDistanceFill->SetFill(distance);
    SetShown(*grenadeDistanceBg, true);
}

void WeapsStatsUI::HideGrenadeDistance() {
    SetShown(*grenadeDistanceBg, false);
}

// In a vehicle only the wish is stored, and UpdateWeapsStats enables the button once the player is
// on foot.
void WeapsStatsUI::ShowJobInfoButton() {
    showJobInfoButton = true;
    if (!PlayerController::Instance()->IsInVehicle()) jobInfoButton->SetEnabled(true);
}

void WeapsStatsUI::HideJobInfoButton() {
    showJobInfoButton = false;
    jobInfoButton->SetEnabled(false);
    jobInfoButtonAnimation.Stop();
}

// An idle site gives green, and a gathering one blinks. At later steps the button is red for a
// member of the crew and grey for others. Without a site, or at a step before Idle, the colour
// stays as it is.
void WeapsStatsUI::UpdateJobInfoButton() {
    const MPJob* site = CurrentSite();
    if (!site || site->jobStep < JobData::Idle) return;
    const GameManager& game = *GameManager::Instance();
    if (site->jobStep == JobData::Idle) {
        ColorJobInfoButton(game.robberGreen);
    } else if (site->jobStep != JobData::Gathering) {
        // Gathering is left to the last branch, which starts a blink only if none is running, so
        // repeated updates do not restart its rhythm.
        ColorJobInfoButton(site->LocalPlayerIsMember() ? game.robberRed : game.robberGrey);
    } else if (!jobInfoButtonAnimation) {
        jobInfoButtonAnimation = Run(BlinkJobInfoButton());
    }
}

void WeapsStatsUI::ColorJobInfoButton(Color color) {
    jobInfoButton->SetColor(color.WithAlpha(jobButtonAlpha));
}

Routine WeapsStatsUI::BlinkJobInfoButton() {
    for (bool green = true; CrewIsGathering(); green = !green) {
        // The wait comes first, so the old colour stays for 0.4 seconds before the first green,
        // and then red and green take turns.
        co_await Seconds(jobButtonBlinkInterval);
        ColorJobInfoButton(green ? GameManager::Instance()->robberGreen : GameManager::Instance()->robberRed);
    }
    // The loop has ended because the site is gone or has left Gathering, so this call can only set
    // a steady colour and does not start another blink.
    UpdateJobInfoButton();
}

void WeapsStatsUI::JobInfoButtonPressed() {
    MPJob* site = CurrentSite();
    // The button can outlive its reason, so a press without a site, or by a policeman, removes it
    // instead of opening the dialog.
    if (!site || PlayerIsCop()) return HideJobInfoButton();
    site->ShowJobInfoDialog();
}

}  // namespace corvadine
