#pragma once

#include "content/plan/sites.h"
#include "platform/render/mesh.h"

#include <functional>

namespace corvadine {
class Object;
}

namespace corvadine::content {

/// The two roots of a site in its block's scene. Both stand at the site's street door.
struct SiteObjects {
    /// The building as it is seen from the street: renderers only, for the block to light and to hide with the city.
    Object& facade;
    /// Its walls and floors as colliders, its rooms, doors and props. It stays active while the block is loaded.
    Object& premises;
};

/// Models a site, on any thread. The result makes its objects while the block's scene is being built.
std::function<SiteObjects()> PrepareSite(const plan::Site& site);

/// The building as it is seen from the street, about its street door, in `SolidMaterial()`.
struct FacadeModels {
    MeshPtr body;
    /// What rises over the roof and stands apart, such as flags and a dome; it may show over houses that hide the
    /// body. Empty for a building that has none.
    MeshPtr raised;
};

/// Any thread may ask.
FacadeModels SiteFacade(const plan::Site& site);

}  // namespace corvadine::content
