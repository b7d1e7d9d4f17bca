/*
 * Builds what belongs to a safe but is apart from its body: the door, a drill on its front, and
 * the money on its shelves. AddSafeProps finds the site's first safe and adds each of these as an
 * element, numbered firstId plus its SafeElement and placed by the safe's pose. The door is a leaf
 * hung on a hinge object, and the drill a stand that carries a motor that carries a bit. Nothing
 * here sets the drill going: MakeDrill hands its animator, body, sparks and sound to TheDrill.
 */
#include "content/kit/clip_builder.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/sites/furniture.h"
#include "content/sites/money.h"
#include "content/sites/props.h"
#include "content/sites/site_sounds.h"
#include "core/layers.h"
#include "jobs/framework/moving_props.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/the_drill.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"

namespace corvadine::content {

namespace {

using namespace palette;
using furniture::safeOpening;

constexpr Vec3 doorSize{safeOpening.Width(), safeOpening.Height(), 0.12f};
constexpr Finish polished = Finish(chrome).Glossy();

/// It reaches from its hinge along -x, and faces -z.
MeshPtr SafeDoorModel() {
    MeshBuilder mesh;
    // The hinge barrels go in before the frame below is set, so they stay on the axis at x = 0
    // while the rest is centred on the leaf.
    for (const float y : {-0.4f, 0.4f}) mesh.Cylinder({0, y - 0.1f, -0.04f}, {0, y + 0.1f, -0.04f}, 0.04f, polished, 6);
    const auto middle = mesh.At({-doorSize.x / 2, 0, 0});
    mesh.BevelBox({}, doorSize, 0.015f, Finish(darkGreen).Glossy(0.5f));
    mesh.Panel({0, 0, -0.062f}, {doorSize.x - 0.14f, doorSize.y - 0.14f}, gold);
    mesh.Panel({0, 0, -0.065f}, {doorSize.x - 0.18f, doorSize.y - 0.18f}, Finish(darkGreen).Glossy(0.5f));
    mesh.Cone({0, 0.3f, -0.06f}, {0, 0.3f, -0.11f}, 0.11f, 0.07f, polished, 10);
    mesh.Cylinder({0, -0.1f, -0.06f}, {0, -0.1f, -0.15f}, 0.05f, polished);
    // Each bar passes through the hub and makes two spokes, so three bars give six, 60 degrees
    // apart.
    for (const float degrees : {15.f, 75.f, 135.f}) {
        const auto spoke = mesh.At({0, -0.1f, -0.13f}, {0, 0, degrees});
        mesh.Box({}, {0.42f, 0.028f, 0.028f}, polished);
    }
    return mesh.Build();
}

// The drill's foot is on the plane z = 0, and its motor stands out along +z.

MeshPtr DrillStandModel() {
    MeshBuilder mesh;
    mesh.BevelBox({0, -0.16f, 0.035f}, {0.22f, 0.2f, 0.07f}, 0.015f, red);
    mesh.OnBothSides([&] { mesh.Cylinder({0.07f, -0.16f, 0}, {0.07f, -0.16f, 0.55f}, 0.016f, polished, 6); });
    mesh.Box({0, -0.16f, 0.55f}, {0.2f, 0.05f, 0.03f}, charcoal);
    return mesh.Build();
}

MeshPtr DrillMotorModel() {
    MeshBuilder mesh;
    mesh.BevelBox({0, 0, 0.39f}, {0.18f, 0.18f, 0.3f}, 0.04f, Finish(yellow).Glossy());
    mesh.Box({0, -0.13f, 0.37f}, {0.2f, 0.11f, 0.14f}, charcoal);
    mesh.Cylinder({0, 0, 0.54f}, {0, 0, 0.6f}, 0.07f, charcoal);
    mesh.Tube({{0, 0.08f, 0.3f}, {0, 0.17f, 0.33f}, {0, 0.17f, 0.46f}, {0, 0.08f, 0.49f}}, 0.016f, black);
    mesh.Box({0, 0.03f, 0.6f}, {0.04f, 0.03f, 0.01f}, Finish(signalRed).Glowing());
    return mesh.Build();
}

MeshPtr DrillBitModel() {
    MeshBuilder mesh;
    mesh.Cone({0, 0, 0.16f}, {0, 0, 0.24f}, 0.03f, 0.05f, gunMetal, 5);
    mesh.Box({0, 0, 0.08f}, {0.04f, 0.014f, 0.18f}, polished);
    return mesh.Build();
}

// Motor and Bit are places in the list that MakeDrill gives to SetBones, so both must keep the
// same order. The poses are offsets about zero, which fits because both objects stand on their
// parent's origin. The bit makes 720 / 360 = 2 whole turns in a round, so it doesn't jump when the
// clip repeats.
ControllerPtr Drilling() {
    enum Bone { Motor, Bit };
    return AlwaysPlaying(
        ClipBuilder(0.4f)
            .Drive(Motor, [](float phase) { return Pose{{0.002f * Swing(phase, 5), 0, 0.008f * Swing(phase)}}; })
            .Drive(Bit, [](float phase) { return Pose{{}, Quat::Euler(0, 0, 720 * phase)}; })
            .Looping());
}

ParticleSystem& AddSparks(Object& drill) {
    ParticleSystem& sparks = drill.AddChild("Sparks", {0, 0, 0.02f}).Add<ParticleSystem>(GlowMaterial());
    sparks.looping = true;
    sparks.rate = 90;
    sparks.spread = 75;
    sparks.lifetime = {0.25f, 0.6f};
    sparks.startSpeed = {1.2f, 3};
    sparks.startSize = {0.025f, 0.05f};
    sparks.startColor = lamplight;
    sparks.endColor = orange.WithAlpha(0.2f);
    sparks.gravity = 7;
    sparks.streak = 0.04f;
    return sparks;
}

void MakeDrill(Object& object) {
    static const MeshPtr stand = DrillStandModel(), motorModel = DrillMotorModel(), bitModel = DrillBitModel();
    Object& motor = object.AddChild("Motor");
    // A child of the motor, so the bit shakes along with it while it spins.
    Object& bit = motor.AddChild("Bit");
    ShowIndoors(object, stand);
    ShowIndoors(motor, motorModel);
    ShowIndoors(bit, bitModel);

    Animator& animator = object.Add<Animator>();
    animator.SetBones({motor, bit});
    animator.SetController(Drilling());
    // Off from the start, or the looping clip would shake a drill that is at rest.
    animator.SetEnabled(false);

    TheDrill& drill = object.Add<TheDrill>();
    drill.animation = animator;
    drill.rigidBody = object.Add<RigidBody>().SetKinematic(true);
    drill.sparksParticles = AddSparks(object);
    drill.audioSource = object.Add<AudioSource>().Positional(3, 40);
    drill.audioSource->clip = DrillSound();
    drill.audioSource->loop = true;
}

/// The hinge is turned to the yaw at which the rules take it to be shut, and its leaf is turned back.
void MakeSafeDoor(Object& hinge, Quat facing) {
    static const MeshPtr model = SafeDoorModel();
    hinge.SetLayer(Layer::InteriorCollider);
    hinge.Add<RigidBody>().SetKinematic(true);
    Object& leaf = hinge.AddChild("Leaf");
    // The hinge already has its closed yaw, so the safe's own rotation is given to the leaf alone,
    // to lie flush with the front. From then on it turns with the hinge.
    leaf.transform().SetRotation(facing);
    // The centre is half a width along -x, as in the model, so the box swings about the hinge and
    // not about its own middle.
    leaf.Add<BoxCollider>(doorSize, Vec3{-doorSize.x / 2, 0, 0});
    ShowIndoors(leaf, model);
}

}  // namespace

void AddSafeProps(const Premises& premises, int firstId) {
    const plan::Fixture& fixture = premises.site.FirstFixture(plan::FixtureKind::Safe);
    const Pose safe = ModelPose(fixture);
    const float front = -fixture.size.z / 2;
    const SafeSwing swing = premises.site.kind == plan::SiteKind::BetCenter ? betCenterSwing : jewelryStoreSwing;

    // The hinge sits at the opening's max.x, since the leaf reaches from there along -x to min.x.
    const Vec3 hinge = safe.ToWorld({safeOpening.max.x, safeOpening.Center().y, front});
    MakeSafeDoor(premises.AddElement(firstId + SafeElement::Door, "Safe door", {hinge, Quat::Yaw(swing.closedYaw)}),
                 safe.rotation);
    // It goes for the bolts beside the door, so the door can open past it.
    const Pose onTheLock{{safeOpening.min.x - 0.16f, 1.15f, front}, Quat::Yaw(180)};
    // The yaw of 180 turns the drill's +z, where its motor stands out, away from the safe, whose
    // front is at -z.
    MakeDrill(premises.AddElement(firstId + SafeElement::Drill, "Drill", safe * onTheLock));

    // Both cover the same shelves and are modelled in the safe's space, so their elements take its
    // pose unchanged. Being separate elements, one can be shown without the other.
    MeshBuilder cash, leftovers;
    for (const float y : furniture::safeShelves) {
        const Vec3 shelf{safeOpening.Center().x, y, -0.1f};
        const Vec2 room{safeOpening.Width(), 0.55f};
        ModelCashStacks(cash, shelf, room, 4);
        ModelLeftovers(leftovers, shelf, room);
    }
    ShowIndoors(premises.AddElement(firstId + SafeElement::Cash, "Cash", safe), cash.Build());
    ShowIndoors(premises.AddElement(firstId + SafeElement::CashChange, "Leftovers", safe), leftovers.Build());
}

}  // namespace corvadine::content
