/*
 * Common ground for the physics tests: a fixture that builds boxes, crates and a floor, a
 * component that records physics events, and one that runs code in the physics step. The builders
 * return the component they added last, from which a test reaches the object through object().
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/physics/casts.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/engine/engine_test.h"

namespace corvadine {

/// Writes down the physics events of its object.
class Witness final : public Component {
public:
    /// Such as "enter Crate", since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Counted and not written down, since a stay comes with every step. Take does not reset it.
    int stays = 0;
    Collision lastImpact;

private:
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.object().Name()); }
    void OnCollisionExit(const Collision& collision) override { events.push_back("part " + collision.other->Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.other->Name());
        // Kept from the latest hit; parting does not change it.
        lastImpact = collision;
    }

    std::vector<std::string> events;
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Block(std::string name, Vec3 centre, Vec3 size = Vec3::one, Quat rotation = {}) {
        return NewObject(std::move(name), centre, rotation).Add<BoxCollider>(size);
    }

    static RigidBody& Crate(Vec3 centre, std::string name = "Crate") {
        // The expected speeds and spins of the tests are worked out from this mass of 10 and the
        // default size of 1 m.
        return Block(std::move(name), centre).object().Add<RigidBody>(10);
    }

    /// Two triangles that face upwards at height 0.
    static MeshCollider& Ground(float reach = 600) {
        return NewObject("Ground").Add<MeshCollider>(MakeCollisionMesh(
            {{-reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, reach}, {reach, 0, -reach}}, {0, 1, 2, 0, 2, 3}));
    }
};

/// Runs code in every physics step.
class EachStep final : public Component {
public:
    // The action runs for as long as the component is enabled, so whatever it captures by
    // reference must live that long.
    explicit EachStep(std::function<void()> action) : action(std::move(action)) {}

private:
    void StepUpdate() override { action(); }

    std::function<void()> action;
};

}  // namespace corvadine
