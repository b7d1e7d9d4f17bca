#pragma once

#include <array>

#include "platform/physics/physics_material.h"
#include "platform/scene/component.h"

namespace corvadine {

class RigidBody;

/// A pooled set of jointed bodies, which a dead character's bones follow. It is free while inactive.
class Ragdoll final : public Component {
public:
    enum Part : int {
        Head,
        Hips,
        LeftUpperArm,
        LeftLowerArm,
        LeftUpperLeg,
        LeftLowerLeg,
        RightUpperArm,
        RightLowerArm,
        RightUpperLeg,
        RightLowerLeg,
        Chest,
        partCount,
    };

    std::array<Ref<RigidBody>, partCount> bodies;
    std::array<Ref<Collider>, partCount> colliders;
    /// Lets some limbs slide, so that no two falls look alike.
    PhysicsMaterial iceMaterial;

    void StartBodies();
    /// Gives it back to the pool.
    void StopBodies();
    /// Freezes it where it lies.
    void PauseBodies();

private:
    void Validate(Wiring& wiring) const override;
    void SetSimulated(bool on);
};

}  // namespace corvadine
