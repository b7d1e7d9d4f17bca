#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace corvadine {

/// The trigger in a gas station's shop where fuel canisters are sold to a player whom the police are not after.
class PhysicalGasStore final : public Component {
public:
    PhysicalGasStore();

    /// The buy button floats over it.
    Ref<Object> fuelCanisterLocation;
    /// Cops pay nothing.
    int fuelCanisterPrice = 100;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(fuelCanisterLocation, "fuelCanisterLocation"); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnBuyPressed();
    void OnMPResponse(std::uint8_t response);

    int Price() const;
    void Sell() const;
    void WithdrawOffer();
    Routine AwaitResponse();

    /// The button is on offer.
    bool entered = false;
    RoutineHandle waitingMpResponse;
};

}  // namespace corvadine
