#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class VehicleInfo;

/// The trigger at a pump, which refuels the car that the player stops in it. A robber who is not wanted gets a bill
/// to pay or to steal. In multiplayer the server fills the tank and sends the bill.
class FuelStation final : public Component {
public:
    /// Dollars and seconds for a whole tank.
    static constexpr float fuelCost = 200;
    static constexpr float fuelSpeed = 30;

    FuelStation();

    /// What the server knows it by.
    int id = 0;

    void ShowPaymentDialog(int money);
    /// The player has driven off: an open bill counts as stolen.
    void PaymentLeave();
    void RefuelingStopped();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDialogConfirm();
    void OnDialogCancel();

    void Serve();
    void Refuel(float seconds);
    void ReportArrival();
    void RefuelingPayment();
    void StopServing();
    void EndVisit();
    int Bill() const;

    Ref<VehicleInfo> enteredVehicle;
    Ref<Collider> enteredCollider;
    /// When the car arrived or was last billed, and when it was last seen here.
    float startTime = 0;
    float lastTime = 0;
    float moneyNeeded = 0;
    bool waitForPayment = false;
    bool mpSent = false;
    /// When a served car last left; 0 once that has been looked into.
    float checkAgainTimer = 0;
};

/// The larger trigger round a station, which notices the player leaving without paying.
class FuelStationPayCheck final : public Component {
public:
    Ref<FuelStation> fuelStation;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(fuelStation, "fuelStation"); }
    void OnTriggerExit(Collider& other) override;
};

}  // namespace corvadine
