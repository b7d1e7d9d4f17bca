#pragma once

#include "content/kit/mesh_builder.h"
#include "content/plan/sites.h"
#include "platform/render/material.h"

namespace corvadine::content {

/// How a room is finished.
struct RoomFinish {
    enum class Lamps { Panels, Spots, Chandeliers, Tubes };
    /// What is on its walls.
    enum class Decor { Posters, Paintings, Niches, Columns, Neon, Notices, Pipes };

    Finish floor;
    /// The wall below the rail, and above it.
    Finish dado, wall;
    /// Of rails, skirting and door frames.
    Color trim;
    Finish ceiling;
    Lamps lamps;
    Decor decor;
};

RoomFinish FinishOf(plan::SiteKind site, plan::RoomStyle style);

/// The colour of a site's signs, counters and upholstery.
Color BrandColor(plan::SiteKind site);

/// Holds the patterns of the rooms' finishes.
const MaterialPtr& RoomMaterial();

}  // namespace corvadine::content
