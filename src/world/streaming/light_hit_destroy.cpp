/*
 * Swaps a prop for a wreck when something hits it hard, and braces it against lighter hits.
 * OnCollisionEnter decides; StartDestruction marks the prop, switches its parts off, throws the
 * wreck's pieces and has a combined mesh cut the prop's triangles out. The destroyed flag keeps
 * later hits from doing it again.
 */
#include "world/streaming/light_hit_destroy.h"

#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/effects/sfx_autoplay.h"

namespace corvadine {
namespace {

/// Metres a second.
constexpr float breakingSpeed = 5;
constexpr float loudestSpeed = 15;
/// Newton seconds on each piece for each metre a second of the hit.
constexpr float throwStrength = 20;

constexpr float bracedDrag = 100;
constexpr float bracedMass = 500'000;
constexpr float restingMass = 2000;

void SetResistance(RigidBody& body, float drag, float mass) {
    body.drag = body.angularDrag = drag;
    body.SetMass(mass);
}

}  // namespace

void LightHitDestroy::Validate(Wiring& wiring) const {
    wiring.Require(fxPrefab, "fxPrefab");
    wiring.RequireAtLeast(cols, 1, "cols");
}

void LightHitDestroy::OnEnable() {
    transform().SetPose(pos, rot);
    // Triangles cut from a combined mesh stay cut, so such a prop must not come back as an unseen wall.
    SetStanding(!destroyed || !meshCombined);
}

void LightHitDestroy::SetStanding(bool standing) {
    if (meshSingle) meshSingle->SetEnabled(standing);
    for (Collider* collider : cols) collider->SetEnabled(standing);
    if (lights) lights->SetActive(standing);
    // Without its colliders a free body would fall through the ground, so it is made kinematic.
    if (rb) rb->SetKinematic(!standing).SetDetectsCollisions(standing);
}

void LightHitDestroy::OnCollisionEnter(const Collision& collision) {
    if (destroyed) return;
    const float speed = Length(collision.relativeVelocity);
    if (speed > breakingSpeed && !collision.other->HasTag(Tag::Grenade)) {
        StartDestruction(Normalized(collision.point - collision.other->position()), speed);
    } else if (speed > 0 && rb) {
        // A grenade lands here at any speed above 0, as does a hit of exactly 5.
        SetResistance(*rb, bracedDrag, bracedMass);
    }
}

void LightHitDestroy::OnCollisionExit(const Collision&) {
    // The drag doubles as the sign that the prop was braced.
    if (!rb || rb->drag != bracedDrag) return;
    SetResistance(*rb, 0, restingMass);
    transform().SetPose(pos, rot);
}

void LightHitDestroy::StartDestruction(Vec3 force, float velocity) {
    destroyed = true;
    // Comes before the wreck, whose pieces would otherwise start inside the prop's own colliders.
    SetStanding(false);

    Object& wreck = Instantiate(fxPrefab, position(), transform().Rotation(), &object());
    // A hit at 6 metres a second gives 6 / 15 = 0.4, shifted by up to 0.2 either way.
    wreck.Get<SFXAutoplay>()->PlaySFX(Clamp(velocity / loudestSpeed, 0.3f, 0.8f) + Random("sound").Range(-0.2f, 0.2f));
    // From a collision `force` is a unit direction, so a hit at 10 metres a second gives each
    // piece 200 newton seconds.
    for (Object* piece : wreck.Children()) piece->Get<RigidBody>()->AddImpulse(force * velocity * throwStrength);

    if (meshCombined) meshCombined->RemoveProp(*this);
}

void PropsMeshCombine::Validate(Wiring& wiring) const {
    wiring.Require(meshFilter, "meshFilter");
}

void PropsMeshCombine::RemoveProp(const LightHitDestroy& prop) {
    const int index = IndexOf(props, &prop);
    if (index < 0) return;
    meshFilter->CutIndices(prop.triangleIndex, prop.triangles);
    RemoveAt(props, index);
    // The props must stand in the order of their triangles in the mesh. If 300 are cut from the
    // front, a prop that began at 450 now begins at 150.
    for (int later = index; later < Count(props); ++later) props[later]->triangleIndex -= prop.triangles;
}

}  // namespace corvadine
