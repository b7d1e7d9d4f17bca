/*
 * Fills the player's car at a pump and settles the bill. Entering the trigger records the car, and
 * staying in it serves the car after two seconds. In single-player, fuel and cost then rise
 * together until the tank is full or the money runs out, and a dialog may ask for payment; in
 * multiplayer the arrival is reported instead. An open bill outlasts the car's stay at the pump,
 * until the player answers or drives off.
 */
#include "world/vehicles/fuel_station.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/mode.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float secondsBeforeFilling = 2;
constexpr float secondsBeforeServingAgain = 2;
/// Dollars; less is not worth a bill.
constexpr float leastBill = 0.5f;

bool PlayerDrives(const VehicleInfo& vehicle) {
    if (!InMultiplayer()) return PlayerController::Instance()->currentVehicle == &vehicle;
    const MPVehicleInfo* record = vehicle.NetworkRecord();
    // A passenger is in the vehicle too, but only the one in the driver's seat is served.
    return record && record->seats[PlayerController::driverSeat] == MPClient::Instance()->myPlayerId;
}

/// In single-player, cops and robbers who are already wanted fill up for nothing.
bool PlayerHasToPay() {
    return GameManager::Instance()->playerTeam == GameManager::Robber &&
           Singleplayer::Instance()->PlayerWantedLevel() == 0;
}

void ReportTheft() {
    // The check also keeps a higher wanted level from being lowered to 1.
    if (PlayerHasToPay()) Singleplayer::Instance()->SetWantedLevel(1);
}

}  // namespace

FuelStation::FuelStation() {
    Handle(Msg::OnDialogConfirm, &FuelStation::OnDialogConfirm);
    Handle(Msg::OnDialogCancel, &FuelStation::OnDialogCancel);
}

void FuelStation::ShowPaymentDialog(int money) {
    // In single-player the sum has been adding up in `Refuel` and keeps its fraction; here it is
    // the server's.
    if (InMultiplayer()) moneyNeeded = static_cast<float>(money);
    waitForPayment = true;
    RefuelingStopped();
    DialogsUI::Instance()->ShowSmallDialog(fmt::format("You need to pay <color=#{}>${}</color> for the gas!",
                                                       ToHex(GameManager::Instance()->teamColor()), money),
                                           "Pay", "Steal", &object());
}

void FuelStation::PaymentLeave() {
    // Without an open bill there is nothing to steal, so passing by the station has no effect.
    if (moneyNeeded <= 0 || !waitForPayment) return;
    if (!InMultiplayer()) ReportTheft();
    DialogsUI::Instance()->HideSmallDialog();
    EndVisit();
}

void FuelStation::RefuelingStopped() {
    StatsUI::Instance()->StopRefuelingAnim();
}

void FuelStation::OnTriggerEnter(Collider& other) {
    const PlayerController& player = *PlayerController::Instance();
    if (!other.HasTag(Tag::PlayerPosition) || !player.IsInVehicle() || !player.currentVehicle) return;
    if (!PlayerDrives(*player.currentVehicle)) return;

    enteredVehicle = player.currentVehicle;
    enteredCollider = other;
    startTime = Time::Now();
    // Lets `ReportArrival` send its message once more for this arrival.
    mpSent = false;
    if (InMultiplayer()) MPClient::Instance()->currentFuelStation = this;
}

void FuelStation::OnTriggerStay(Collider& other) {
    if (!other.HasTag(Tag::PlayerPosition)) return;
    // Other colliders of the player may be inside as well; counting only the recorded one keeps
    // the time from being split between them.
    if (enteredVehicle && enteredCollider == &other) {
        Serve();
    } else if (checkAgainTimer > 0 && Time::Now() - checkAgainTimer > secondsBeforeServingAgain) {
        checkAgainTimer = 0;
        OnTriggerEnter(other);
    }
}

void FuelStation::OnTriggerExit(Collider& other) {
    if (!enteredVehicle || enteredCollider != &other) return;
    StopServing();
    checkAgainTimer = Time::Now();
}

void FuelStation::OnDialogConfirm() {
    if (moneyNeeded > 0) {
        // Has to come before `EndVisit`, which sets the sum to 0.
        PlayerData::Instance()->GivePlayerMoney(-Bill());
        if (InMultiplayer()) MPClient::Instance()->SendClientMessage(ClientCommand::FuelPayment, FuelPayment::Pay);
    }
    if (InMultiplayer()) MPClient::Instance()->currentFuelStation = nullptr;
    EndVisit();
}

void FuelStation::OnDialogCancel() {
    if (InMultiplayer()) {
        MPClient::Instance()->SendClientMessage(ClientCommand::FuelPayment, FuelPayment::Steal);
        MPClient::Instance()->currentFuelStation = nullptr;
    } else if (moneyNeeded > 0) {
        ReportTheft();
    }
    EndVisit();
}

void FuelStation::Serve() {
    // Updated during the wait as well, so the first filling step counts only the time since the
    // previous call and not the whole wait.
    const float elapsed = Time::Now() - std::exchange(lastTime, Time::Now());
    // If the player gives up the driver's seat, the fuel taken so far is billed.
    if (!PlayerDrives(*enteredVehicle)) return StopServing();
    if (waitForPayment || Time::Now() - startTime <= secondsBeforeFilling) return;
    InMultiplayer() ? ReportArrival() : Refuel(elapsed);
}

void FuelStation::Refuel(float seconds) {
    const auto isDone = [this] {
        const auto money = static_cast<float>(PlayerData::Instance()->GetPlayerMoney());
        // A player with $50 who has to pay gets a quarter of a tank. Those who need not pay are
        // limited by the tank alone.
        return enteredVehicle->GetFuel() >= VehicleInfo::fullTank || (PlayerHasToPay() && moneyNeeded >= money);
    };
    if (!isDone()) {
        const float shareOfTank = seconds / fuelSpeed;
        // Half a second is 1/60 of a tank and adds about $3.33; 15 seconds give half a tank for
        // $100.
        moneyNeeded += shareOfTank * fuelCost;
        enteredVehicle->SetFuel(enteredVehicle->GetFuel() + shareOfTank * VehicleInfo::fullTank);
        StatsUI::Instance()->UpdateCarFuel(enteredVehicle->GetFuel());
    }
    // Asked again after filling, so that the bill comes in the same step that completes the tank.
    if (isDone()) {
        RefuelingPayment();
        // A car that arrives full owes nothing and its visit stays open, so it is looked at again
        // only after another wait.
        startTime = Time::Now();
    }
}

void FuelStation::ReportArrival() {
    if (!std::exchange(mpSent, true)) MPClient::Instance()->SendClientMessage(ClientCommand::AtFuelStation, id);
}

void FuelStation::RefuelingPayment() {
    RefuelingStopped();
    // An open bill must not bring up a second dialog when the car then leaves the pump.
    if (waitForPayment || InMultiplayer() || moneyNeeded <= 0) return;
    PlayerHasToPay() && moneyNeeded >= leastBill ? ShowPaymentDialog(Bill()) : EndVisit();
}

// An open bill stays open.
void FuelStation::StopServing() {
    // Comes before the car is forgotten, since a car that leaves half full still has to be billed.
    RefuelingPayment();
    enteredVehicle = nullptr;
    enteredCollider = nullptr;
}

void FuelStation::EndVisit() {
    RefuelingStopped();
    waitForPayment = false;
    moneyNeeded = 0;
    enteredVehicle = nullptr;
    enteredCollider = nullptr;
}

int FuelStation::Bill() const {
    // Cents are dropped, and a sum from $0.50 up to $1 is billed as $1: 0.7 gives 1 and 37.9 gives
    // 37.
    return static_cast<int>(InMultiplayer() ? moneyNeeded : Clamp(moneyNeeded, 1, fuelCost));
}

void FuelStationPayCheck::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tag::PlayerPosition) && !InMultiplayer()) fuelStation->PaymentLeave();
}

}  // namespace corvadine
