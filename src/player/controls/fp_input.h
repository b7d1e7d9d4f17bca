#pragma once

#include "player/controls/fp_button.h"
#include "player/controls/fp_joystick.h"
#include "player/controls/fp_lookpad.h"

namespace corvadine {

/// The controls of the on-foot canvas. Any may be absent.
struct Inputs {
    Ref<FP_Joystick> moveJoystick;
    Ref<FP_Lookpad> lookPad;
    Ref<FP_Button> runButton;
    Ref<FP_Button> jumpButton;
    Ref<FP_Button> crouchButton;
    Ref<FP_Button> shotButton;
};

/// What the player on foot asks for.
class FP_Input final : public Component {
public:
    /// While false, movement and look read the keyboard and the mouse themselves.
    bool UseMobileInput = true;
    Inputs mobileInputs;

    Vec3 MoveInput() const { return mobileInputs.moveJoystick ? mobileInputs.moveJoystick->MoveInput() : Vec3{}; }
    Vec2 LookInput() const { return mobileInputs.lookPad ? mobileInputs.lookPad->LookInput() : Vec2{}; }
    /// A finger that holds the fire button aims too.
    Vec2 ShotInput() const { return mobileInputs.shotButton ? mobileInputs.shotButton->MoveInput() : Vec2{}; }

    bool Shoot() const { return IsHeld(mobileInputs.shotButton); }
    bool Run() const { return IsHeld(mobileInputs.runButton); }
    bool Jump() const { return IsHeld(mobileInputs.jumpButton); }
    /// Each press switches it.
    bool Crouch() const { return mobileInputs.crouchButton && mobileInputs.crouchButton->Toggle(); }

private:
    static bool IsHeld(const FP_Button* button) { return button && button->IsPressed(); }
};

}  // namespace corvadine
