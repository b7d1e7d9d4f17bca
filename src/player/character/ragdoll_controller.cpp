/*
 * Hands a character's skeleton over to a ragdoll when he dies and takes it back afterwards.
 * StartRagdoll lays the bodies over the bones, turns the animator off and pushes the bodies;
 * LateUpdate then pulls the bones after them in each frame. Two timers started together first
 * freeze the bodies and later end the whole thing through StopRagdoll, which undoes the changes to
 * the animator, shadow and weapon holder. `ragdoll` and `fromFall` have to be set before the
 * start.
 */
#include "player/character/ragdoll_controller.h"

#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

/// Seconds until the bodies freeze, and until they are given back.
constexpr float timeLimitMin = 20;
constexpr float timeLimitMax = 130;

/// The forearms have half of these.
constexpr float drag = 2;
constexpr float angularDrag = 0.1f;

/// How quickly the bones catch up with the bodies, per second.
constexpr float followRate = 10;

/// Parents come first, since moving a bone takes its children along. The head only goes with the chest.
constexpr Ragdoll::Part followOrder[] = {Ragdoll::Hips,          Ragdoll::Chest,         Ragdoll::LeftUpperArm,
                                         Ragdoll::LeftLowerArm,  Ragdoll::LeftUpperLeg,  Ragdoll::LeftLowerLeg,
                                         Ragdoll::RightUpperArm, Ragdoll::RightLowerArm, Ragdoll::RightUpperLeg,
                                         Ragdoll::RightLowerLeg};

}  // namespace

// The bodies take their poses from the bones before anything is simulated, so that the fall begins
// in the stance he died in. The root is placed first, as moving it later could carry the bodies
// along.
void RagdollController::StartRagdoll(Vec3 force) {
    ragdoll->transform().SetPose(position(), transform().Rotation());
    for (int part = 0; part < Ragdoll::partCount; ++part) {
        ragdoll->bodies[part]->transform().SetPose(BoneOf(part).Position(), BoneOf(part).Rotation());
    }
    timeLeftMax = timeLimitMax;
    timeLeftMin = timeLimitMin;
    animator->SetEnabled(false);
    shadow->SetActive(false);
    weaponHolder->SetParent(&animator->Bone(HumanBone::RightHand));
    // Comes after the animator is turned off, which would otherwise pose the hands again.
    RelaxHands();

    // The impulses have to follow this call, since a kinematic body does not react to them.
    ragdoll->StartBodies();
    RandomizeForces(force);
    started = true;
    SetEnabled(true);
}

// May be called at any time. A ragdoll that was assigned but not started is still given back, and
// the rest is skipped unless StartRagdoll has run.
void RagdollController::StopRagdoll() {
    if (ragdoll) ragdoll->StopBodies();
    ragdoll = nullptr;
    fromFall = false;
    if (!std::exchange(started, false)) return;

    weaponHolder->SetParent(&animator->Bone(HumanBone::Chest));
    weaponHolder->transform().SetLocalPose({}, {});
    shadow->SetActive(true);
    animator->SetEnabled(true);
    SetEnabled(false);
}

void RagdollController::RandomizeForces(Vec3 force) {
    for (int part = 0; part < Ragdoll::partCount; ++part) {
        const bool forearm = part == Ragdoll::LeftLowerArm || part == Ragdoll::RightLowerArm;
        // After a fall nothing is damped. Otherwise a forearm gets a drag of 1 and the other parts
        // 2.
        const float share = fromFall ? 0 : forearm ? 0.5f : 1;
        ragdoll->bodies[part]->drag = drag * share;
        ragdoll->bodies[part]->angularDrag = angularDrag * share;
    }
    if (fromFall) return;

    RandomSource& random = Random("bodies");
    const Vec3 right = transform().Right();
    const Ragdoll::Part pushed = random.Chance(0.5f) ? Ragdoll::Hips : Ragdoll::Chest;
    const Vec3 side = random.Chance(0.5f) ? right : -right;
    ragdoll->bodies[pushed]->AddImpulse(force + side * random.Range(0.01f, 0.1f));
    // Throws the arms outwards, each to its own side.
    ragdoll->bodies[Ragdoll::LeftLowerArm]->AddImpulse(-right * random.Range(10.f, 20.f));
    ragdoll->bodies[Ragdoll::RightLowerArm]->AddImpulse(right * random.Range(10.f, 20.f));

    // Both limbs of a pair get the same material. It is set even when the chance fails, because a
    // pooled ragdoll may have ice left from an earlier use.
    const auto maybeIce = [&](float chance, Ragdoll::Part left, Ragdoll::Part other) {
        const auto material = random.Chance(chance) ? std::optional(ragdoll->iceMaterial) : std::nullopt;
        ragdoll->colliders[left]->SetSurfaceMaterial(material);
        ragdoll->colliders[other]->SetSurfaceMaterial(material);
    };
    maybeIce(0.5f, Ragdoll::LeftLowerArm, Ragdoll::RightLowerArm);
    maybeIce(0.2f, Ragdoll::LeftLowerLeg, Ragdoll::RightLowerLeg);
}

void RagdollController::RelaxHands() {
    for (HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand}) {
        Transform& bone = animator->Bone(hand).transform();
        // Halfway to no rotation: a wrist bent by 40 degrees keeps 20.
        bone.SetLocalRotation(Lerp(bone.LocalRotation(), Quat::identity, 0.5f));
    }
}

void RagdollController::LateUpdate() {
    timeLeftMax -= Time::Delta();
    if (timeLeftMax <= 0 || !ragdoll) return StopRagdoll();
    // The first test lets the freeze happen just once. The bones go on following the frozen bodies
    // until the longer timer ends.
    if (timeLeftMin > 0 && (timeLeftMin -= Time::Delta()) <= 0) ragdoll->PauseBodies();

    if (fromFall) {
        FollowBody(Ragdoll::Hips);
        // Compares the squared speed, which gives the same answer at a limit of 1. Once the hips
        // are slower than that, all the listed parts follow from the next frame on.
        fromFall = SqrLength(ragdoll->bodies[Ragdoll::Hips]->Velocity()) >= 1;
    } else {
        for (Ragdoll::Part part : followOrder) FollowBody(part);
    }
}

// Closes a share of the gap in each frame: at 60 frames a second about a sixth of what is left.
void RagdollController::FollowBody(int part) {
    Transform& bone = BoneOf(part);
    const Pose pose =
        Lerp(bone.WorldPose(), ragdoll->bodies[part]->transform().WorldPose(), followRate * Time::Delta());
    // Limbs only turn, as lagging behind by different amounts would pull them out of their sockets.
    if (part == Ragdoll::Hips) bone.SetPosition(pose.position);
    bone.SetRotation(pose.rotation);
}

Transform& RagdollController::BoneOf(int part) const {
    return animator->Bone(boneOfPart[part]).transform();
}

void RagdollController::Validate(Wiring& wiring) const {
    wiring.Require(animator, "animator");
    wiring.Require(weaponHolder, "weaponHolder");
    wiring.Require(shadow, "shadow");
}

}  // namespace corvadine
