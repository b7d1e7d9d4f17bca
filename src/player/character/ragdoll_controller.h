#pragma once

#include <array>

#include "platform/animation/human_bone.h"
#include "player/character/ragdoll.h"

namespace corvadine {

class Animator;

/// Sits on a character's model and makes its bones follow a ragdoll. It is enabled only while it does.
class RagdollController final : public Component {
public:
    /// The bone that each part of a ragdoll stands for.
    static constexpr std::array<HumanBone, Ragdoll::partCount> boneOfPart{
        HumanBone::Head,          HumanBone::Hips,          HumanBone::LeftUpperArm,  HumanBone::LeftLowerArm,
        HumanBone::LeftUpperLeg,  HumanBone::LeftLowerLeg,  HumanBone::RightUpperArm, HumanBone::RightLowerArm,
        HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::Chest};

    Ref<Animator> animator;
    /// What weapons hang from. It falls with the right hand, so that they do not hover over the body.
    Ref<Object> weaponHolder;
    /// Hidden while he is down, as it stays where he stood.
    Ref<Object> shadow;

    Ref<Ragdoll> ragdoll;
    /// He fell to his death: nothing pushes the body, which drops in one piece until it lands.
    bool fromFall = false;

    /// `ragdoll` must have been given a free one.
    void StartRagdoll(Vec3 force);
    void StopRagdoll();

private:
    void Validate(Wiring& wiring) const override;
    void LateUpdate() override;

    void RandomizeForces(Vec3 force);
    void RelaxHands();
    void FollowBody(int part);
    Transform& BoneOf(int part) const;

    float timeLeftMax = 0;
    float timeLeftMin = 0;
    bool started = false;
};

}  // namespace corvadine
