/*
 * Lays the shadow where a ray down from the parent lands, and hides it when nothing is hit or the
 * hit is not above height 0.
 */
#include "world/vehicles/ground_shadow.h"

#include "core/layers.h"
#include "platform/physics/casts.h"
#include "platform/render/renderer.h"

namespace corvadine {
namespace {

constexpr float reachMetres = 40;
constexpr float liftMetres = 0.08f;

}  // namespace

void GroundShadow::LateUpdate() {
    const Transform& caster = object().Parent()->transform();
    // Starts a metre above the parent, so ground more than 39 metres below it gets no shadow.
    const auto ground = CastRay(caster.Position() + Vec3::up, Vec3::down, reachMetres,
                                MaskOf(Layer::Default, Layer::Terrain), Triggers::Ignore);
    const bool onLand = ground && ground->point.y > 0;
    object().Get<Renderer>()->SetEnabled(onLand);
    if (onLand) transform().SetPose(ground->point + Vec3::up * liftMetres, Quat::Yaw(caster.EulerAngles().y));
}

}  // namespace corvadine
