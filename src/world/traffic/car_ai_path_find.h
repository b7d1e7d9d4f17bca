#pragma once

#include <optional>

#include "platform/navigation/nav_area.h"
#include "platform/navigation/nav_path.h"
#include "platform/scene/component.h"

namespace corvadine {

class RoadCheckpoint;

/// The way of a car that has left the lanes. The mesh is made for walkers, so its corners are bent away from walls,
/// onto the lanes at junctions, and around obstacles. The costly queries are rationed.
class CarAIPathFind final : public Component {
public:
    /// The driver calls this in each physics step.
    void GetPath(Vec3 location);
    /// The next GetPath finds a new path.
    void ForceRepath();
    /// Leads the path past the side of the obstacle.
    void FindAvoidance(const Object& obstacle);

    /// The corner to head for; nothing past the last one.
    std::optional<Vec3> GetCurrentCheckpoint() const;
    /// Square metres to the next sharp turn, which is 0 while the car is in one; infinity if there is none.
    float GetCornerDistance() const;
    /// Degrees between the car's heading and the current corner.
    float GetCheckpointAngle();
    bool CanGoForward();
    /// The area that the target was in when the path was found, whether or not a car can go there.
    AreaMask GetTargetArea() const { return targetArea; }

private:
    /// A corner that was moved away from a wall.
    struct Adjustment {
        Vec3 from;
        Vec3 to;
    };

    static constexpr float repathInterval = 2;
    static constexpr float adjustInterval = 0.2f;

    void OnDisable() override { ForceRepath(); }

    bool HasCorner() const;
    void Repath(Vec3 location);
    bool IsPastCorner() const;
    void PassReachedCorners();
    void KeepClearOfWalls();
    void AdjustToRoadCps();
    const RoadCheckpoint* FittingLane(Vec3 heading) const;

    NavPath path;
    int currentCp = 1;
    std::optional<Adjustment> adjusted;
    AreaMask targetArea = 0;
    float repathTimer = repathInterval;
    float adjustTimer = 0;
    float lastAvoid = 0;

    bool canGoForward = true;
    float canGoForwardLastTime = 0;
    float cpAngle = 0;
    float cpAngleLastTime = 0;
};

}  // namespace corvadine
