#pragma once

#include <memory>
#include <string_view>

namespace corvadine {
struct Mesh;
}

namespace corvadine::content {

/// The whole weapon of index 1 to 18 as one vertex-coloured mesh, life size. The firing hand is on the origin and the
/// muzzle points along z, so an icon looks at it along x.
std::shared_ptr<const Mesh> WeaponMesh(int weaponIndex);

/// What the shop calls it.
std::string_view WeaponName(int weaponIndex);

}  // namespace corvadine::content
