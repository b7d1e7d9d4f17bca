/*
 * Puts together the physical body of a fallen person from one table with a row for each part.
 * BuildRagdoll gives each row a child object with a rigid body and a collider, then joins every
 * part but the hips to its parent. The result is inactive and kinematic, so it neither falls nor
 * swings until something switches it over.
 */
#include "content/characters/ragdoll_builder.h"

#include "content/kit/humanoid_rig.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"
#include "player/character/ragdoll_controller.h"

namespace corvadine::content {
namespace {

struct Limb {
    // A part that names itself is the root of the tree and gets no joint, as the hips do.
    Ragdoll::Part parent;
    /// Far less than a real one weighs, so that the push of a shot throws the body.
    float mass;
    // For the trunk's boxes, half the depth.
    float radius;
    /// From the joint upwards; negative for what hangs. The trunk's parts are boxes.
    float length;
    // Equal limits lock an axis: elbows and knees bend about x alone. Left and right limbs mirror
    // each other in y and z.
    Vec3 minDegrees;
    Vec3 maxDegrees;
};

/// By Ragdoll::Part. Hips and back are stiffer than in life, or the dead would come to rest sitting up.
constexpr Limb limbs[] = {
    {Ragdoll::Chest, 2, 0.1f, 0.27f, {-15, -20, -10}, {20, 20, 10}},
    {Ragdoll::Hips, 6, 0.11f, -0.12f},
    {Ragdoll::Chest, 2, 0.05f, -upperArmLength, {-130, -50, -95}, {45, 50, 15}},
    {Ragdoll::LeftUpperArm, 2, 0.045f, -forearmLength - 0.1f, {-125, 0, 0}, {}},
    {Ragdoll::Hips, 3, 0.075f, -thighLength, {-42, -15, -18}, {20, 20, 8}},
    {Ragdoll::LeftUpperLeg, 2, 0.06f, -shinLength - 0.08f, {}, {95, 0, 0}},
    {Ragdoll::Chest, 2, 0.05f, -upperArmLength, {-130, -50, -15}, {45, 50, 95}},
    {Ragdoll::RightUpperArm, 2, 0.045f, -forearmLength - 0.1f, {-125, 0, 0}, {}},
    {Ragdoll::Hips, 3, 0.075f, -thighLength, {-42, -20, -8}, {20, 15, 18}},
    {Ragdoll::RightUpperLeg, 2, 0.06f, -shinLength - 0.08f, {}, {95, 0, 0}},
    {Ragdoll::Hips, 7, 0.12f, 0.37f, {-20, -25, -15}, {14, 25, 15}},
};

Collider& AddShape(Object& object, int part) {
    constexpr float trunkWidth = 0.29f;
    const Limb& limb = limbs[part];
    // The part's origin is its joint, so the shape's middle lies half a length away: 0.135 up for
    // a length of 0.27.
    const Vec3 centre{0, limb.length / 2, 0};
    if (part == Ragdoll::Hips) return object.Add<BoxCollider>(Vec3{trunkWidth, 0.22f, 2 * limb.radius});
    if (part == Ragdoll::Chest) return object.Add<BoxCollider>(Vec3{trunkWidth, limb.length, 2 * limb.radius}, centre);
    return object.Add<CapsuleCollider>(limb.radius, std::abs(limb.length), centre);
}

}  // namespace

Object& BuildRagdoll() {
    Object& root = NewObject("Ragdoll");
    root.SetLayer(Layer::Ragdoll);
    root.SetActive(false);
    Ragdoll& ragdoll = root.Add<Ragdoll>();
    ragdoll.iceMaterial = {.friction = 0.05f, .frictionMix = PhysicsMaterial::Mix::Lower};
    for (int part = 0; part < Ragdoll::partCount; ++part) {
        Object& object = root.AddChild("Limb", RestPosition(RagdollController::boneOfPart[part]));
        ragdoll.bodies[part] = object.Add<RigidBody>(limbs[part].mass).SetKinematic(true);
        ragdoll.colliders[part] = AddShape(object, part);
    }
    // A second pass, because a parent's body may come later in the table: the first row hangs from
    // the chest, which is last.
    for (int part = 0; part < Ragdoll::partCount; ++part) {
        const Limb& limb = limbs[part];
        if (limb.parent == part) continue;
        // Child(part) finds the right limb because they were added in the order of the parts.
        root.Child(part).Add<Joint>().Connect(*ragdoll.bodies[limb.parent], limb.minDegrees, limb.maxDegrees);
    }
    return root;
}

}  // namespace corvadine::content
