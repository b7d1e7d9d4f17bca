/*
 * Applies the items that the player carries. Armour, medkits, drugs and fuel take the same path:
 * check the stock, check that the item is of use where that matters, apply it, then let `Spend`
 * take one away and update the team's stored data, and notify him. An item that is refused is not
 * spent. C4 and the drill only show a message here.
 */
#include "core/game_manager.h"
#include "core/mode.h"
#include "core/profile/player_data.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/weaps_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// From here on a medkit or a canister would be wasted.
constexpr float nearlyHealthy = 90;
constexpr float nearlyFullTank = 90;
constexpr float fuelInCanister = 15;
// The notification in `UseDrugs` gives this as 2 minutes, so the two must change together.
constexpr float drugSeconds = 120;

void Notify(const std::string& text, float width, float height = 26, float seconds = 4) {
    ObjectivesUI::Instance()->ShowNotification(text, "", {width, height}, seconds);
}

/// The police never run dry, and nor does their helicopter whoever flies it.
bool TakesFuel(const VehicleInfo& vehicle) {
    // Judges by the local player's own team, so the answer holds only for a vehicle that he drives
    // himself, as `UseFuel` makes sure beforehand.
    const bool stolen = GameManager::Instance()->playerTeam == GameManager::Robber;
    return vehicle.GetFuel() < nearlyFullTank && (!vehicle.IsPoliceVehicle() || (stolen && !vehicle.helicopter()));
}

}  // namespace

bool WeapsManager::NeedArmour() {
    // Any loss of armour counts as a need, whereas health must be below 90: at 89 a medkit is
    // used, at 90 it is refused.
    if (playerCharacterInfo->GetArmour() < GameManager::fullArmour) return true;
    HideWeapsMenu();
    Notify("Your armour is already full!", 205);
    return false;
}

bool WeapsManager::NeedMedKit() {
    if (playerCharacterInfo->GetHealth() < nearlyHealthy) return true;
    HideWeapsMenu();
    Notify("Your health is already full!", 205);
    return false;
}

void WeapsManager::UseArmour() {
    // The stock comes first: with none left, `NeedArmour` is not asked, so the menu stays open and
    // no message appears.
    if (playerWeapons->HaveArmours() == 0 || !NeedArmour()) return;
    playerCharacterInfo->SetArmour(GameManager::fullArmour);
    Spend(SpecialItem::Armour);
    Notify("Armour restored!", 145);
}

void WeapsManager::UseMedKit() {
    if (playerWeapons->HaveMedKit() == 0 || !NeedMedKit()) return;
    playerCharacterInfo->SetHealth(GameManager::fullHealth);
    Spend(SpecialItem::MedKit);
    Notify("Health restored!", 145);
}

void WeapsManager::UseDrugs() {
    if (playerWeapons->HaveDrugs() == 0) return;
    // Set, not added: a second dose with 50 seconds left gives 120, not 170.
    playerCharacterInfo->drugged = drugSeconds;
    StatsUI::Instance()->AnimateDrugsEffect();
    Spend(SpecialItem::Drugs);
    Notify("Drugs will regenerate your health faster for the next 2 minutes!", 240, 40, 6);
}

void WeapsManager::UseFuel() {
    if (playerWeapons->HaveFuel() == 0) return;
    VehicleInfo* vehicle = DrivenVehicle();
    if (!vehicle) return Notify("You need to drive a vehicle!", 205);
    if (!TakesFuel(*vehicle)) return Notify("Fuel already full!", 160);

    if (InMultiplayer()) {
        // The local tank is not touched in multiplayer; the server is told of the canister
        // instead. The item is spent here in both modes.
        MPClient::Instance()->SendClientMessage(ClientCommand::UseCanister, 1, 0);
    } else {
        vehicle->SetFuel(vehicle->GetFuel() + fuelInCanister);
    }
    Spend(SpecialItem::Fuel);
    Notify("Vehicle fueled!", 145);
}

void WeapsManager::UseC4() {
    Notify("<color=red>You can use C4 bombs only on robberies!</color>", 280);
}

void WeapsManager::UseDrill() {
    Notify("<color=red>You can use the DRILL only on robberies!</color>", 280);
}

void WeapsManager::Spend(SpecialItem item) {
    // Callers must have checked the stock, or the count would fall below zero. The count has to
    // change before the team's data is updated from it.
    playerWeapons->Set(item, playerWeapons->Have(item) - 1);
    PlayerData::Instance()->UpdateWeaponsData(GameManager::Instance()->playerTeam);
}

VehicleInfo* WeapsManager::DrivenVehicle() const {
    VehicleInfo* vehicle = playerCharacterInfo->inVehicle;
    if (!vehicle || !playerController->IsInVehicle()) return nullptr;
    if (!InMultiplayer()) return vehicle;

    const MPVehicleInfo* slot = vehicle->NetworkRecord();
    // In multiplayer he may be a passenger, so the driver's seat must hold his own id. Without a
    // network record he does not count as driving, and `UseFuel` tells him that he needs to drive.
    return slot && slot->seats[PlayerController::driverSeat] == MPClient::Instance()->myPlayerId ? vehicle : nullptr;
}

}  // namespace corvadine
