/*
 * Drives a four-wheeled cart on flat and sloping ground and checks its speed, turning, braking and
 * wheel contacts. SetUp lays the ground, then assembles one body with four wheels as children; the
 * tests write torques and steering angles straight to the wheels and let time run.
 */
#include "platform/physics/wheel.h"

#include <limits>

#include "physics_test.h"

namespace corvadine {
namespace {

class Cart : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ground = Ground();
        Assemble([&] {
            Object& cart = NewObject("Cart");
            body = cart.Add<RigidBody>(1200);
            body->SetCenterOfMass({0, 0.4f, 0});
            cart.Add<BoxCollider>(Vec3{1.8f, 0.8f, 4.2f}, Vec3{0, 0.75f, 0});
            // The order is front left, front right, rear left, rear right, and the tests rely on
            // it: they steer wheels 0 and 1 and read the slip of the rear left at 2.
            for (Vec3 hub :
                 {Vec3{-0.8f, 0.34f, 1.3f}, {0.8f, 0.34f, 1.3f}, {-0.8f, 0.34f, -1.3f}, {0.8f, 0.34f, -1.3f}})
                wheels.emplace_back(cart.AddChild("Wheel", hub).Add<Wheel>());
        });
    }

    void SetAll(float Wheel::* field, float value) {
        for (Wheel* wheel : wheels) wheel->*field = value;
    }
    float Speed() const { return Length(body->Velocity()); }

    Ref<Collider> ground;
    Ref<RigidBody> body;
    std::vector<Ref<Wheel>> wheels;
};

TEST_F(Cart, StaysParkedUntilTorqueWakesItThenCornersAndLocksItsWheels) {
    RunFor(3);
    EXPECT_TRUE(body->IsAsleep());
    EXPECT_TRUE(Near(body->position(), {}, 0.02f));
    EXPECT_TRUE(Near(wheels[0]->Contact().normal, Vec3::up));

    // Nothing else wakes the sleeping body, so writing the field has to be enough.
    SetAll(&Wheel::motorTorque, 400);
    RunFor(4);
    // Without losses it would be 1600 / 0.34 / 1200 = 3.9 m/s2, or 15.7 m/s after 4 s.
    EXPECT_NEAR(Speed(), 14.2f, 1) << "4 x 400 Nm at 0.34 m on 1200 kg, less the wheels' own inertia and rolling";
    EXPECT_GT(wheels[2]->Contact().forwardSlip, 0);

    SetAll(&Wheel::motorTorque, 0);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 5;
    RunFor(2);
    EXPECT_NEAR(body->transform().EulerAngles().y, 45, 10);
    EXPECT_GT(body->transform().Right().y, 0.005f) << "it leans out of the bend";
    EXPECT_GT(std::abs(wheels[2]->Contact().sidewaysSlip), 0.02f);

    SetAll(&Wheel::brakeTorque, std::numeric_limits<float>::max());
    RunFor(0.3f);
    // A slip of -1 means that the wheel stands still while the ground goes by.
    EXPECT_NEAR(wheels[0]->Contact().forwardSlip, -1, 0.05f);
    RunFor(3);
    EXPECT_LT(Speed(), 0.05f);
    // The largest float as a torque can easily overflow into infinity or NaN, which would spread
    // to the position.
    EXPECT_TRUE(IsFinite(body->position()));
}

TEST_F(Cart, ItsBrakesHoldItOnASlopeAndItsWheelsReportNothingInTheAir) {
    const Quat slope = Quat::Euler(-12, 0, 0);
    // Both turn about the origin by the same angle, so the wheels still stand on the ground.
    ground->transform().SetRotation(slope);
    body->SetRotation(slope);
    SetAll(&Wheel::brakeTorque, 99999);
    RunFor(5);
    EXPECT_TRUE(Near(body->position(), {}, 0.3f));

    body->SetPosition({0, 9, 0});
    RunFor(0.1f);
    EXPECT_EQ(wheels[0]->Contact().normal, Vec3::zero);
    // With nothing beneath it, the wheel hangs down from its hub.
    EXPECT_LT(wheels[0]->WorldPose().position.y, wheels[0]->position().y - 0.1f);
}

}  // namespace
}  // namespace corvadine
