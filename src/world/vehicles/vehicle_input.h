#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class CAR_CameraLook;
class FP_Button;
class FP_Lookpad;
class Image;
class VehicleController;

/// What the touch controls of a car and of the helicopter share. Each is enabled only while the player sits in such a
/// vehicle. A control that is missing reads as untouched.
class VehicleInput : public Component {
public:
    /// Hidden from a passenger.
    std::vector<Ref<Image>> controlsImages;
    /// Shown only while the vehicle is slow enough to leave.
    Ref<Image> exitButton;
    /// The camera reads these two.
    Ref<FP_Lookpad> cameraLookpad;
    Ref<FP_Button> backCameraButton;
    Ref<CAR_CameraLook> cameraLook;

    /// False for a passenger.
    bool canControl = true;

protected:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;

    static bool IsPressed(const FP_Button* button);
    void UpdateExitButton(const VehicleController& vehicle) const;
};

}  // namespace corvadine
