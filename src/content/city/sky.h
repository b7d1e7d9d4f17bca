#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace corvadine::content::town {

/// All that is in the sky, and the materials by which it is changed.
struct Sky {
    /// With no turn of its own it is rising in the east; pitching it by 180 degrees takes it over the south to the
    /// west.
    Object& sun;
    Object& sunDisc;
    Object& dome;
    Object& clouds;
    Object& stars;
    std::shared_ptr<Material> skyboxMaterial;
    std::shared_ptr<Material> domeMaterial;
    std::shared_ptr<Material> cloudsMaterial;
    std::shared_ptr<Material> starsMaterial;
};

inline constexpr Color dayFogColor{0.78f, 0.87f, 0.95f};

/// Also gives the world its skybox and its fog. The dome's own tint multiplies its material's colour.
Sky AddSky(Object& parent, Color domeTint = Color::white);

/// A ring of mist far out at sea.
Object& AddFogBank(Object& parent, Vec3 centre);

}  // namespace corvadine::content::town
