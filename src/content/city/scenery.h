#pragma once

#include <array>

#include "content/city/city_light.h"
#include "content/city/clusters.h"
#include "content/plan/sites.h"
#include "platform/render/material.h"

#include <functional>

namespace corvadine {
class MeshRenderer;
}

namespace corvadine::content {
class MeshBuilder;
}

namespace corvadine::content::town {

/// From these distances to their pivots, in metres, the skyline takes over from a block's own ground and buildings.
/// They are a little less than those at which the map streamer takes them away.
inline constexpr float groundHandOver = 320;
inline constexpr float buildingsHandOver = 305;

/// Lets a renderer be drawn only from, or only up to, a distance from its pivot.
void ShowBeyond(Renderer& renderer, float distance);
void ShowWithin(Renderer& renderer, float distance);

/// Makes the renderers of the town, in one light. No mesh is modelled until a camera comes near it.
class Scenery {
public:
    /// Builds in world space, on any thread.
    using Model = std::function<void(MeshBuilder&)>;

    explicit Scenery(CityLight light) : light(light) {}

    /// Makes a child that shows a model, which stays within these bounds of the world.
    MeshRenderer& Add(Object& parent, std::string name, const Bounds& bounds, MaterialPtr material, Model model) const;

    // These go on an object that stands on the pivot of their block or quarter.
    void AddGround(Object& tile, int block) const;
    void AddBuildings(Object& group, const Quarter& quarter) const;
    /// The mesh has the cluster's props in their order.
    MeshRenderer& AddBreakables(Object& group, const Cluster& cluster) const;
    /// The halo of a lamp, if it has one, on an object that stands where it does.
    void AddHalo(Object& lamp, PropKind kind) const;

    /// Only the look of a site from the street: its body, and what rises over its roof.
    std::array<MeshRenderer*, 2> AddSite(Object& parent, const plan::Site& site) const;

    /// The whole town as it is seen from afar, and its landmarks.
    void AddSkyline(Object& parent) const;

private:
    void AddDistantQuarter(Object& parent, const Quarter& quarter) const;
    void AddLandmark(Object& parent, const Prop& landmark) const;

    CityLight light;
};

/// All the ground of a block, which reaches a little beyond its tile.
Area ExtentOf(int block);
/// That of all blocks.
Area IslandExtent();

}  // namespace corvadine::content::town
