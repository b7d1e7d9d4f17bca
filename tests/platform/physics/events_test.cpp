/*
 * Checks which trigger and collision events reach which object, in what order and with what data.
 * A Witness writes the events down while time runs, and Take hands them over and empties the list,
 * so each expectation covers what happened since the previous Take.
 */
#include "physics_test.h"

namespace corvadine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using PhysicsEvents = PhysicsTest;

TEST_F(PhysicsEvents, ATriggerArmedAroundASleepingBodyFiresOnBothSides) {
    Ground();
    RigidBody& crate = Crate({0, 0.5f, 0});
    Witness& crateSees = crate.object().Add<Witness>();
    ASSERT_TRUE(RunUntil([&] { return crate.IsAsleep(); }, 3));
    // Drops the landing on the ground, which would otherwise stand before the zone's event.
    crateSees.Take();

    Collider& zone = Block("Zone", {0, 0.5f, 0}, {3, 3, 3}).SetTrigger(true);
    Witness& zoneSees = zone.object().Add<Witness>();
    RunFor(1);
    EXPECT_THAT(zoneSees.Take(), ElementsAre("enter Crate")) << "the ground has no body, so it does not count";
    EXPECT_THAT(crateSees.Take(), ElementsAre("enter Zone"));
    // One stay per step makes 50 in a second, although the crate was asleep when the zone
    // appeared.
    EXPECT_NEAR(zoneSees.stays, 50, 1);

    crate.SetPosition({9, 0.5f, 0});
    RunFor(0.1f);
    EXPECT_THAT(zoneSees.Take(), ElementsAre("exit Crate"));

    crate.SetPosition({0, 0.5f, 0});
    RunFor(0.1f);
    crate.SetPosition({9, 0.5f, 0});
    // No step runs between the move and this, so the zone has no chance to notice that the crate
    // left.
    crate.object().SetActive(false);
    RunFor(0.1f);
    EXPECT_THAT(zoneSees.Take(), ElementsAre("enter Crate")) << "switching off raises no exit";
}

TEST_F(PhysicsEvents, AChildTriggerTellsItsBodyButNotABareParent) {
    Object& house = NewObject("House");
    Witness& houseSees = house.Add<Witness>();
    house.AddChild("Porch").Add<BoxCollider>().SetTrigger(true);
    Object& probe = NewObject("Probe");
    // Kinematic, so that it does not fall out of the porch. Its body is also what makes the
    // child's events arrive here, which the house lacks.
    probe.Add<RigidBody>().SetKinematic(true);
    Witness& probeSees = probe.Add<Witness>();
    probe.AddChild("Feeler").Add<SphereCollider>().SetTrigger(true);

    RunFor(0.1f);
    EXPECT_THAT(probeSees.Take(), ElementsAre("enter Porch"));
    EXPECT_THAT(houseSees.Take(), IsEmpty());
}

TEST_F(PhysicsEvents, AHandlerMayRemoveWhatItHasMet) {
    struct Shredder final : Component {
        void OnTriggerEnter(Collider& other) override {
            other.object().SetActive(false);
            Destroy(other.object());
            // All three crates start inside, so a third event may be due already. It must not
            // arrive once the shredder is off, which leaves one crate for the overlap to find.
            if (++shredded == 2) object().SetActive(false);
        }
        int shredded = 0;
    };
    const Shredder& shredder = Block("Shredder", {}, {20, 20, 20}).SetTrigger(true).object().Add<Shredder>();
    for (float x : {-3.f, 0.f, 3.f}) Crate({x, 0, 0});

    RunFor(0.2f);
    EXPECT_EQ(shredder.shredded, 2);
    EXPECT_EQ(OverlapSphere({}, 10).size(), 1);
}

TEST_F(PhysicsEvents, ACollisionCarriesTheSpeedFromBeforeTheImpact) {
    Witness& groundSees = Ground().object().Add<Witness>();
    RigidBody& crate = Crate({3, 5.6f, 0});
    Witness& crateSees = crate.object().Add<Witness>();

    RunFor(3);
    EXPECT_THAT(crateSees.Take(), ElementsAre("hit Ground"));
    // The crate falls 5.1 m, which gives sqrt(2 x 9.81 x 5.1) = 10 m/s. The velocity is that of
    // the other object as seen from the receiver, hence upwards here.
    EXPECT_TRUE(Near(crateSees.lastImpact.relativeVelocity, {0, 10, 0}, 0.4f));
    EXPECT_TRUE(Near(crateSees.lastImpact.normal, Vec3::up, 0.01f));
    // The tolerance takes in the corners of the crate's base, 0.71 m from its middle.
    EXPECT_TRUE(Near(crateSees.lastImpact.point, {3, 0, 0}, 0.8f));
    EXPECT_TRUE(Near(groundSees.lastImpact.normal, Vec3::down, 0.01f));
    EXPECT_TRUE(Near(crate.position(), {3, 0.5f, 0}, 0.15f));

    // This gives 50 / 10 = 5 m/s upwards, so the crate is still rising when the events are read.
    crate.AddImpulse({0, 50, 0});
    RunFor(0.2f);
    EXPECT_THAT(crateSees.Take(), ElementsAre("part Ground"));
}

}  // namespace
}  // namespace corvadine
