/*
 * Puts rigid bodies through simulated time and checks where they end up and how fast they go. The
 * tests build a scene from Block, Crate and Ground, set fields or call setters on the body they
 * get back, and let RunFor, RunFrames or RunUntil pass time before they read the result. The
 * expected numbers rest on crates of 10 kg and 1 m and on steps of 0.02 s.
 */
#include "physics_test.h"
#include "platform/physics/joint.h"
#include "platform/services/shell.h"

namespace corvadine {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, DragIsARatePerSecondThatMayStopABodyDead) {
    for (auto [drag, speedLeft] : {std::pair{0.f, 10.f}, {1, 3.64f}, {100, 0}}) {
        // Crates of earlier rounds stay in the scene, so the height keeps them apart. A drag of 1
        // leaves 10 x 0.98^50 = 3.64 after 50 steps; a drag of 100 would take twice the speed in
        // one step and must end at 0, not in reverse.
        RigidBody& crate = Crate({0, drag * 5, 0});
        crate.useGravity = false;
        crate.drag = drag;
        crate.SetVelocity({10, 0, 0});
        RunFor(1);
        EXPECT_NEAR(crate.Velocity().x, speedLeft, 0.1f) << drag;
    }
}

TEST_F(Bodies, PushesActForOneStepByMassAndLeaveFrozenAxesAlone) {
    // A force of 500 N for one step gives 500 x 0.02 / 10 = 1 m/s, and a blast of 1000 halfway out
    // its radius does the same. The torque gives 50 x 0.02 = 1, which over the cube's inertia of
    // 10 / 6 makes 0.6 rad/s.
    const struct {
        const char* name;
        void (*push)(RigidBody&);
        Vec3 velocity, spin;
    } cases[] = {
        {"force", [](RigidBody& body) { body.AddForce({500, 0, 0}); }, {1, 0, 0}, {}},
        {"impulse", [](RigidBody& body) { body.AddImpulse({0, 0, 20}); }, {0, 0, 2}, {}},
        {"torque", [](RigidBody& body) { body.AddTorque({0, 50, 0}); }, {}, {0, 0.6f, 0}},
        {"blast", [](RigidBody& body) { body.AddExplosionForce(1000, {-5, 0, 0}, 10); }, {1, 0, 0}, {}},
        {"distant blast", [](RigidBody& body) { body.AddExplosionForce(1000, {-11, 0, 0}, 10); }, {}, {}},
        {"made heavier",
         [](RigidBody& body) {
             body.SetMass(20);
             body.AddForce({500, 0, 0});
         },
         {0.5f, 0, 0},
         {}},
        {"frozen",
         [](RigidBody& body) {
             body.SetFrozen(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
             body.AddForce({500, 0, 500});
             body.AddTorque({0, 50, 0});
         },
         {0, 0, 1},
         {}},
    };
    for (const auto& [name, push, velocity, spin] : cases) {
        RigidBody& crate = Crate({});
        crate.useGravity = false;
        RunFrames(2);
        push(crate);
        // This spans five steps, so a force that was not cleared after the first would show as 5
        // m/s instead of 1.
        RunFor(0.1f);
        EXPECT_TRUE(Near(crate.Velocity(), velocity, 0.12f)) << name;
        EXPECT_TRUE(Near(crate.AngularVelocity(), spin, 0.1f)) << name;
        // The next crate is made at the same spot and would collide with this one.
        crate.object().SetActive(false);
    }
}

TEST_F(Bodies, CollisionsAndSolidityCanBeSwitchedOffUnderARestingBody) {
    Collider& floor = Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
    RigidBody& ghost = Crate({-3, 0.5f, 0});
    RigidBody& crate = Crate({3, 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return ghost.IsAsleep() && crate.IsAsleep(); }, 3));

    ghost.SetDetectsCollisions(false);
    RunFor(1);
    EXPECT_LT(ghost.position().y, -3);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.05f);
    floor.SetTrigger(true);
    // A sleeping body does not notice that its floor has gone soft, whereas the ghost above fell
    // without being woken by hand.
    crate.WakeUp();
    RunFor(1);
    EXPECT_LT(crate.position().y, -3);
}

TEST_F(Bodies, EachColliderOfABodyHasItsOwnLayerAndPairsCanBeIgnored) {
    constexpr int ghostLayer = 9;
    CollisionMatrix matrix;
    matrix.Separate(ghostLayer, MaskOf(defaultLayer));
    Physics::Current().SetCollisionMatrix(matrix);
    Collider& ground = Ground();

    RigidBody& stilted = Crate({0, 3, 0});
    // The stilt hangs 1 m below the crate. If it met the ground, the body would rest at 1.5
    // instead of 0.5.
    Object& stilt = stilted.object().AddChild("Stilt", {0, -1, 0});
    stilt.SetLayer(ghostLayer);
    stilt.Add<BoxCollider>();
    RigidBody& ignoring = Crate({5, 3, 0});
    ground.Ignore(*ignoring.object().Get<Collider>());

    RunFor(2);
    EXPECT_NEAR(stilted.position().y, 0.5f, 0.05f);
    EXPECT_LT(ignoring.position().y, -10);
}

TEST_F(Bodies, AKinematicMoveShovesASleeperAndAReactivatedBodyRestsWhereItWasPut) {
    Ground();
    RigidBody& crate = Crate({2, 0.5f, 0});
    crate.startsAsleep = true;
    RigidBody& plough = Crate({0, 0.5f, 0}, "Plough").SetKinematic(true);
    EachStep& drive =
        plough.object().Add<EachStep>([&] { plough.MovePosition(plough.Position() + Vec3{0.06f, 0, 0}); });
    // In 100 steps of 0.06 m the plough reaches x = 6, which puts the shoved crate at 7 or beyond.
    RunFor(2);
    EXPECT_GT(crate.position().x, 6.8f);

    drive.SetEnabled(false);
    crate.object().SetActive(false);
    crate.transform().SetPosition({-20, 0.5f, 7});
    crate.object().SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Near(crate.position(), {-20, 0.5f, 7}, 0.02f));
    RunFor(1);
    EXPECT_TRUE(Near(crate.position(), {-20, 0.5f, 7}, 0.05f));
}

TEST_F(Bodies, ASweepingPelletBouncesOffAThinWall) {
    Block("Wall", {0, 0, 10}, {20, 20, 0.05f});
    Object& pellet = NewObject("Pellet");
    pellet.Add<SphereCollider>(0.05f).SetSurfaceMaterial(PhysicsMaterial{.bounciness = 1});
    RigidBody& body = pellet.Add<RigidBody>(0.3f);
    // At 37 m/s the pellet covers 0.74 m in a step, far more than the wall's 0.05 m, so without
    // sweeping it could pass from one side to the other untouched.
    body.sweeps = true;
    body.SetVelocity({0, 0, 37});
    RunFor(0.5f);
    EXPECT_NEAR(body.Velocity().z, -18.5f, 2);
}

TEST_F(Bodies, AreShownMovingEvenlyOnSixtyFramesAndJumpWhenTeleported) {
    Shell::SetFrameCap(60);
    RigidBody& crate = Crate({});
    crate.useGravity = false;
    crate.SetVelocity({6, 0, 0});
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = crate.position().x;
        RunFrames();
        // Steps move the crate by 0.12 m and do not line up with the frames, so an even 6 / 60 =
        // 0.1 m needs a shown position that is blended between steps. A teleport must not be
        // blended.
        ASSERT_NEAR(crate.position().x - before, 0.1f, 1e-3f) << frame;
    }

    crate.SetPosition({0, 2, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(crate.position().y, 2);
}

TEST_F(Bodies, AJointedLimbSwingsOnlyAsFarAsItsLimits) {
    // Gravity pitches a limb that points forwards towards 90 degrees.
    for (auto [least, most, rest] : {std::tuple{0.f, 40.f, 40.f}, {-60, 0, 0}}) {
        const Vec3 hip{rest, 10, 0};
        Ref<Object> limb;
        Assemble([&] {
            RigidBody& trunk = Crate(hip, "Trunk").SetKinematic(true);
            limb = NewObject("Limb", hip);
            // The box reaches from the hip to 1 m ahead and starts inside the trunk's box, so the
            // limb would be pushed off its hip if the two collided.
            limb->Add<BoxCollider>(Vec3{0.2f, 0.2f, 1}, Vec3{0, 0, 0.5f});
            limb->Add<RigidBody>(5);
            limb->Add<Joint>().Connect(trunk, {least, 0, 0}, {most, 0, 0});
        });
        RunFor(3);
        EXPECT_TRUE(Near(limb->position(), hip, 0.02f));
        // DeltaAngle lets an angle just below zero, which may read as 359.9, count as -0.1.
        EXPECT_NEAR(DeltaAngle(0, limb->transform().EulerAngles().x), rest, 2);
        Destroy(*limb);
    }
}

}  // namespace
}  // namespace corvadine
