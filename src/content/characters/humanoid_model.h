#pragma once

#include "content/characters/look.h"
#include "platform/render/mesh.h"

namespace corvadine::content {

/// One person, skinned to the humanoid rig.
struct HumanoidModel {
    /// What tells him apart from across the street.
    MeshPtr body;
    /// His eyes, pockets and buckles, which are only drawn from close by.
    MeshPtr trim;
};

/// Built at the first call for each look. Main thread only.
const HumanoidModel& ModelOf(Look look);

}  // namespace corvadine::content
