#pragma once

#include "platform/math/vec3.h"
#include "platform/navigation/nav_area.h"

#include <string>
#include <vector>

namespace corvadine {

/// An upright box, turned about the vertical.
struct NavBox {
    Vec3 centre;
    Vec3 size;
    float yaw = 0;

    static NavBox Between(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    /// The corners of its underside, in order around it.
    std::array<Vec3, 4> Footprint() const;
};

/// The world as the navigation mesh is baked from it: what can be stood on and what is in the way. World space.
struct NavGeometry {
    struct Floor {
        std::array<Vec3, 4> corners;
        int area;
    };

    struct Area {
        std::string name;
        /// Per metre, for the paths of `NavMesh::CalculatePath`. Agents bring their own costs.
        float cost = 1;
    };

    /// The top of a box as ground. Where floors overlap within a step's height, the highest area number holds.
    void AddFloor(const NavBox& box, int area);
    /// Level ground or a slope, by its four corners in order around it.
    void AddFloor(const std::array<Vec3, 4>& corners, int area);
    /// A straight ramp or flight of stairs between the middles of its two ends.
    void AddRamp(Vec3 from, Vec3 to, float width, int area);
    /// Takes away the ground that the box stands on or hangs over lower than a head. Nobody walks on top of it.
    void AddSolid(const NavBox& box);
    /// Bakes the box's surroundings finely enough for rooms, so that a gap of 1.2 m stays open. Elsewhere a gap needs 3
    /// m.
    void AddDetail(const NavBox& box);

    std::vector<Floor> floors;
    std::vector<NavBox> solids;
    std::vector<NavBox> details;
    std::array<Area, navAreaCount> areas;
};

}  // namespace corvadine
