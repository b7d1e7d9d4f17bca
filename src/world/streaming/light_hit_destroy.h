#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class MeshRenderer;
class PropsMeshCombine;
class RigidBody;

/// A street prop that stands firm against a nudge and flies to pieces when it is hit hard.
class LightHitDestroy final : public Component {
public:
    /// The wreck: an object with an SFXAutoplay, and a rigid body on each of its children.
    Template fxPrefab;
    /// Optional.
    Ref<RigidBody> rb;
    std::vector<Ref<Collider>> cols;
    /// The lamps of a traffic light or a street lamp, which go out when it breaks. Optional.
    Ref<Object> lights;
    /// It is drawn either as a run of a combined mesh's indices, or by a renderer of its own.
    Ref<PropsMeshCombine> meshCombined;
    int triangleIndex = 0;
    int triangles = 0;
    Ref<MeshRenderer> meshSingle;
    /// Where it stands in the world.
    Vec3 pos;
    Quat rot;

    bool IsDestroyed() const { return destroyed; }
    /// Breaks it, throwing the pieces in the direction `force` after a hit of `velocity` metres a second.
    void StartDestruction(Vec3 force, float velocity);

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void SetStanding(bool standing);

    bool destroyed = false;
};

/// One mesh that draws many breakable props.
class PropsMeshCombine final : public Component {
public:
    /// In the order of their runs of indices.
    std::vector<Ref<LightHitDestroy>> props;
    Ref<MeshRenderer> meshFilter;

    /// Cuts the prop's triangles out of the mesh.
    void RemoveProp(const LightHitDestroy& prop);

private:
    void Validate(Wiring& wiring) const override;
};

}  // namespace corvadine
