#pragma once

#include "content/city/layout/layout.h"
#include "content/kit/mesh_builder.h"
#include "platform/render/material.h"

namespace corvadine::content::town {

/// Has a layer for each `Facade`. A unit of its texture coordinates is one bay by one floor.
const MaterialPtr& FacadeMaterial();
Finish FinishOf(Facade facade, Color color);
/// The width in metres that a bay looks right at.
float BayWidthOf(Facade facade);

/// Has a layer for each `Ground`.
const MaterialPtr& GroundMaterial();
/// The same, for what is laid on the ground: paths, lawns and road paint.
const MaterialPtr& GroundOverlayMaterial();
Finish FinishOf(Ground ground, Color color);

}  // namespace corvadine::content::town
