#pragma once

#include "platform/render/mesh.h"

namespace corvadine::content {

/// A weapon's model, in metres. The middle of the firing hand is on the origin and the muzzle points along z.
struct WeaponParts {
    MeshPtr body;
    /// What a reload takes out, and what slides with each shot. Either may be empty.
    MeshPtr magazine;
    MeshPtr action;
    MeshPtr whole;

    Vec3 muzzle;
    /// The middle of what the other hand holds while firing, and of what it takes hold of to reload.
    Vec3 foregrip;
    Vec3 magazineGrip;
    /// The direction in which the magazine comes out.
    Vec3 magazineWay = Vec3::down;
    /// How far the action slides along z.
    float actionTravel = 0;
};

}  // namespace corvadine::content
