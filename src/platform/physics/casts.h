#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

// A cast finds the first collider along a line. It never reports one that it starts in or on, nor the back of a
// triangle. An overlap finds all that a shape touches. Both see every transform as it is at this moment.

namespace corvadine {

enum class Triggers { Hit, Ignore };

inline constexpr LayerMask defaultCastLayers = allLayers & ~MaskOf(ignoreRaycastLayer);
/// Further than anything in a scene, in metres.
inline constexpr float endlessCast = 1e4f;

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the shape travelled.
    float distance = 0;

    /// What was hit: the collider's body's object, or else the collider's own.
    Object& object() const { return collider->Whole(); }
    bool HasTag(std::string_view tag) const { return object().HasTag(tag); }
};

/// The direction may have any length.
std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance = endlessCast,
                               LayerMask layers = defaultCastLayers, Triggers triggers = Triggers::Hit);
std::optional<CastHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = defaultCastLayers,
                                Triggers triggers = Triggers::Hit);
std::optional<CastHit> CastSphere(Vec3 center, float radius, Vec3 direction, float maxDistance,
                                  LayerMask layers = defaultCastLayers, Triggers triggers = Triggers::Hit);
std::optional<CastHit> CastBox(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float maxDistance,
                               LayerMask layers = defaultCastLayers, Triggers triggers = Triggers::Hit);

/// In the order in which the colliders were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = defaultCastLayers,
                                         Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = defaultCastLayers,
                                      Triggers triggers = Triggers::Hit);

}  // namespace corvadine
