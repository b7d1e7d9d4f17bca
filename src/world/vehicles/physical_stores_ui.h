#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace corvadine {

class Camera;
class Canvas;
class Label;

/// The buy button that floats over the goods of whichever store the player stands in, and the line that takes its
/// place for a moment after a purchase.
class PhysicalStoresUI final : public Singleton<PhysicalStoresUI> {
public:
    Ref<Canvas> canvas;
    Ref<Camera> uiCamera;
    Ref<Object> fuelCanisterButton;
    Ref<Label> fuelCanisterPriceText;
    Ref<Label> confirmationText;

    /// Ignored while another store has the button.
    void ShowFuelCanister(Object& store);
    void HideFuelCanister();
    /// Once a step.
    void UpdateFuelCanisterPosition(Vec3 location);
    void ShowConfirmation(std::string text, float seconds);
    void FuelCanisterButtonPressed();

private:
    void Validate(Wiring& wiring) const override;
    void LateUpdate() override;

    /// The store that is sent OnBuyPressed.
    Ref<Object> waiter;
    Vec3 goods;
    /// Seconds for which the confirmation still shows.
    float confirmation = 0;
};

}  // namespace corvadine
