#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/component.h"

class btCollisionShape;

namespace corvadine {

class RigidBody;

namespace detail {
struct Fixture;
}

/// A shape that things run into, or as a trigger notice entering. It is on its own object's layer, follows its
/// transform with the scale, and is part of the nearest RigidBody at or above it. `SetEnabled` switches it.
///
/// A trigger and whatever overlaps it both get OnTriggerEnter, OnTriggerStay and OnTriggerExit, on the collider's own
/// object and on its body's, if one of the two has a body or is a CapsuleMover. Switching either off raises no exit.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool on);

    /// Without one it has the values of a default PhysicsMaterial.
    const std::optional<PhysicsMaterial>& SurfaceMaterial() const { return material; }
    void SetSurfaceMaterial(std::optional<PhysicsMaterial> newMaterial) { material = newMaterial; }

    /// The shape's middle in its object's frame.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    /// Also while it is disabled or inactive.
    Bounds WorldBounds() const;

    RigidBody* Body() const;
    /// The whole thing that it is part of: its body's object, or else its own.
    Object& Whole() const;
    bool HasTag(std::string_view tag) const { return object().HasTag(tag); }

    /// The two pass through each other from now on, also after being switched off and on.
    void Ignore(Collider& other);
    bool Ignores(const Collider& other) const;

protected:
    explicit Collider(Vec3 center);

    /// For a subclass whose dimensions have changed.
    void Reshape();
    const detail::Fixture* LiveFixture() const { return fixture.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;
    friend struct detail::Fixture;

    /// Around the centre, with `scale` applied.
    virtual Bounds ScaledBounds(Vec3 scale) const = 0;
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onBody) const = 0;
    /// Raises trigger events without having a body.
    virtual bool MovesByItself() const { return false; }

    void OnTransformChanged() final;
    void OnParentChanged() final;
    void OnLayerChanged() final { Refit(); }
    void Refit();

    Vec3 center;
    bool trigger = false;
    std::optional<PhysicsMaterial> material;
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<detail::Fixture> fixture;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::one, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onBody) const override;

    Vec3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onBody) const override;

    float radius;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// The height is from tip to tip.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y)
        : Collider(center), radius(radius), height(height), axis(axis) {}

    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    float Height() const { return height; }
    void SetHeight(float newHeight);

private:
    Bounds ScaledBounds(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onBody) const override;

    float radius;
    float height;
    Axis axis;
};

/// Exact triangles while it has no body, and their convex hull as part of one.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(CollisionMeshPtr mesh) : Collider({}), mesh(std::move(mesh)) {}

    const CollisionMeshPtr& SharedMesh() const { return mesh; }

private:
    void Validate(Wiring& wiring) const override { wiring.Require(mesh, "mesh"); }
    Bounds ScaledBounds(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onBody) const override;

    CollisionMeshPtr mesh;
};

}  // namespace corvadine
