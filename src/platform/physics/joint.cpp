/*
 * Connect stores the parent, the limits and the relative pose, but builds nothing. OnEnable puts
 * the joint in the list of Physics, whose Step calls Engage each time; the Bullet constraint is
 * made there, once both bodies are simulated. OnDisable undoes both.
 */
#include "platform/physics/joint.h"

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/space.h"

namespace corvadine {

using detail::Body;
using detail::Space;

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::Connect(RigidBody& parentBody, Vec3 leastDegrees, Vec3 mostDegrees) {
    parent = parentBody;
    const Pose& parentPose = parent->transform().WorldPose();
    // Held in the parent's frame, so the two bodies may move before the constraint is built
    // without shifting the zero.
    zeroInParent = {parentPose.ToLocal(position()), Inverse(parentPose.rotation) * transform().Rotation()};
    minDegrees = leastDegrees;
    maxDegrees = mostDegrees;
}

void Joint::Validate(Wiring& wiring) const {
    wiring.Require(object().Get<RigidBody>(), "a rigid body");
    wiring.Require(parent, "parent");
}

void Joint::OnEnable() {
    own = object().Get<RigidBody>();
    Physics::Current().joints.push_back(this);
}

void Joint::OnDisable() {
    // The simulation must let go of the constraint while it still exists, as reset frees it.
    if (constraint && constraint->isEnabled()) Space::Current().dynamics.RemoveJoint(*constraint);
    constraint.reset();
    std::erase(Physics::Current().joints, this);
}

void Joint::Engage() {
    if ((constraint && constraint->isEnabled()) || !own || !parent) return;
    Body& limb = Body::Of(*own);
    Body& trunk = Body::Of(*parent);
    if (!limb.IsSimulated() || !trunk.IsSimulated() || (own->IsKinematic() && parent->IsKinematic())) return;

    auto hinge = std::make_unique<btGeneric6DofSpring2Constraint>(
        trunk.solid, limb.solid, trunk.AboutCenter(zeroInParent), limb.AboutCenter({}));
    // Bullet measures these angles the other way round.
    hinge->setAngularLowerLimit(detail::ToBullet(maxDegrees) * -SIMD_RADS_PER_DEG);
    // Negating also swaps the two ends: 0 to 130 degrees becomes -130 to 0, so the least angle
    // gives the upper limit.
    hinge->setAngularUpperLimit(detail::ToBullet(minDegrees) * -SIMD_RADS_PER_DEG);
    constraint = std::move(hinge);
    Space::Current().dynamics.AddJoint(*constraint);
}

}  // namespace corvadine
