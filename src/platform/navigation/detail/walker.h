#pragma once

#include "platform/navigation/detail/live_mesh.h"

#include <DetourPathCorridor.h>

namespace corvadine {

/// A point that keeps to the mesh and knows its way to a goal: the moving part of an agent.
class Walker {
public:
    struct Crossing {
        Vec3 start;
        Vec3 end;
        unsigned link;
    };

    explicit Walker(LiveMesh& mesh);

    /// Stands on the mesh near the point, without a goal. False, and off the mesh, when there is none.
    bool Place(Vec3 point);
    void LeaveMesh();
    bool IsOnMesh() const { return onMesh; }
    Vec3 Position() const { return position; }

    bool SetGoal(Vec3 point);
    float RemainingDistance();

    /// The velocity that follows the path and can still stop at its end. Zero on reaching a link, whose crossing
    /// begins.
    Vec3 Steer(float speed, float deceleration, float dt);
    /// Slides along the mesh's edges. Returns how far it really went.
    Vec3 Move(Vec3 offset);

    const std::optional<Crossing>& CurrentCrossing() const { return crossing; }
    /// Goes towards the end of the link and completes it there. Returns how far it went.
    Vec3 MoveAlongLink(float distance);
    void CompleteCrossing();

    dtQueryFilter filter = MakeFilter(allAreas);

private:
    /// Finds its feet and its way again when the polygons under its path were replaced.
    void CatchUpWithMesh();
    bool Plan();
    void BeginCrossing(dtPolyRef linkPolygon);
    Vec3 CorridorStart() const;

    LiveMesh& mesh;
    dtPathCorridor corridor;
    bool onMesh = false;
    /// The corridor's start, except during a crossing, when the corridor already starts at the link's end.
    Vec3 position;
    std::optional<Vec3> goal;
    std::optional<Crossing> crossing;
    unsigned meshRevision = 0;
    float untilShortcut = 0;
};

}  // namespace corvadine
