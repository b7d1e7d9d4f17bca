#pragma once

#include "platform/animation/ik.h"

namespace corvadine {

/// Keeps a character's hands on his weapon and turns his chest to where he aims.
class IKController final : public IkDriver {
public:
    bool ikActive = false;
    /// The weapon in hand adopts the two hand targets. Any of the four may be absent.
    Ref<Object> rightHandIK;
    Ref<Object> leftHandIK;
    Ref<Object> rightElbowIK;
    Ref<Object> leftElbowIK;
    Ref<Object> chestTransform;

    bool aiming = false;
    /// An AI character's target.
    Ref<Object> target;
    bool targetIsPlayer = false;
    /// How far a remote player's chest is pitched up, in degrees, and whether it leans with that.
    float aimAngle = 0;
    bool applyOffset = false;

    void ActivateIK() { ikActive = true; }
    void DeactivateIK() { ikActive = false; }

private:
    void Validate(Wiring& wiring) const override { wiring.Require(chestTransform, "chestTransform"); }
    void OnDisable() override;
    void DriveIk(IkStage& stage) override;

    void TurnChestToTarget(IkStage& stage) const;
    void PitchChest(IkStage& stage);

    /// The smoothed chest of a remote player.
    Quat rot;
};

}  // namespace corvadine
