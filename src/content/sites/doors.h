#pragma once

#include "content/kit/mesh_builder.h"
#include "content/sites/premises.h"

namespace corvadine {
class NavLink;
}  // namespace corvadine

namespace corvadine::content {

/// All the doors of a site. Its street door leads into `interior`, if it is one that is entered by teleport.
void AddDoors(const Premises& premises, Object& interior);

/// Lets the AI through an opening that the navigation mesh leaves shut.
NavLink& AddWayThrough(Object& object, const plan::Opening& opening);

/// The double door of a teleport, which never opens. It stands on the origin against the plane z = 0, facing -z.
void ModelStreetDoor(MeshBuilder& mesh, plan::SiteKind site, Finish panes);

}  // namespace corvadine::content
