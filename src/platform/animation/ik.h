#pragma once

#include <array>

#include "platform/animation/human_bone.h"
#include "platform/scene/component.h"

namespace corvadine {

class Animator;

/// Bends a limb so that its end reaches `goal`, or points at it when too short. The joint swings towards `hint`.
void SolveTwoBoneIk(Transform& upper, Transform& lower, const Transform& end, Vec3 goal, Vec3 hint);

/// One humanoid's chance to correct its animated pose. Goals are in the world and last for this frame only.
class IkStage {
public:
    explicit IkStage(Animator& animator) : animator(animator) {}

    /// Takes effect at once, so goals that hang from the bone can be read afterwards.
    void SetBoneLocalRotation(HumanBone bone, Quat rotation);
    void SetHandGoal(BodySide side, Pose goal, float positionWeight = 1, float rotationWeight = 1);
    void SetElbowHint(BodySide side, Vec3 position, float weight = 1);

private:
    friend class Animator;

    struct Arm {
        Pose goal;
        float positionWeight = 0;
        float rotationWeight = 0;
        Vec3 hint;
        float hintWeight = 0;
    };

    void Solve(BodySide side);

    Animator& animator;
    std::array<Arm, 2> arms;
};

/// A component that is asked for its goals after its animator has posed the bones.
class IkDriver : public Component {
public:
    virtual void DriveIk(IkStage& stage) = 0;
};

}  // namespace corvadine
