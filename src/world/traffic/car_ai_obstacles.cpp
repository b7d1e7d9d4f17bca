/*
 * Sweeps a box ahead of the car and keeps what it hit until the next sweep. lastRaySearch counts
 * up to searchInterval in between; a clear way sets it back to 0, a hit only part of the way.
 */
#include "world/traffic/car_ai_obstacles.h"

#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float searchInterval = 0.5f;
constexpr float searchIntervalWhileBlocked = 0.2f;
constexpr float sweepHalfSize = 1.5f;
constexpr float sweepHeight = 0.5f;
constexpr float rangePerVigilance = 60;
constexpr LayerMask searchLayers = MaskOf(Layer::Character, Layer::Vehicle, Layer::VehicleCollider);

}  // namespace

void CarAIObstacles::SearchObstacles(float vigilance) {
    if (lastRaySearch < searchInterval) {
        lastRaySearch += Time::Delta();
        return;
    }
    const std::optional<CastHit> hit =
        CastBox(position() + Vec3::up * sweepHeight, Vec3::one * sweepHalfSize, transform().Rotation(),
                transform().Forward(), rangePerVigilance * vigilance, searchLayers, Triggers::Ignore);
    // The cast yields a single hit, so if that is the ignored target the way counts as clear.
    if (!hit || &hit->object() == ignoreTarget) return Clear();

    m_HitDetect = true;
    m_HitDistance = hit->distance;
    m_Obstacle = hit->object();
    if (!m_VehicleInfo && hit->HasTag(Tag::Car)) m_VehicleInfo = m_Obstacle->Get<VehicleInfo>();
    // Starts the count at 0.3, which leaves 0.2 seconds until a blocked car looks again.
    lastRaySearch = searchInterval - searchIntervalWhileBlocked;
}

void CarAIObstacles::Clear() {
    m_HitDetect = false;
    m_HitDistance = 0;
    m_VehicleInfo = nullptr;
    lastRaySearch = 0;
}

}  // namespace corvadine
