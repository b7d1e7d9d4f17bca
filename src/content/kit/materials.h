#pragma once

#include "platform/render/material.h"

/// The materials that nearly everything shares. Colour, gloss and glow are in the vertices (see `Finish`), and things
/// of one material are drawn together, so make another only for a texture or for a colour that changes in play.
namespace corvadine::content {

/// Out of doors, and whatever moves.
const MaterialPtr& SolidMaterial();
/// Rooms and their furniture, bright at any hour.
const MaterialPtr& IndoorMaterial();
/// See-through by the alpha of its vertex colours, from both sides.
const MaterialPtr& GlassMaterial();
/// Adds its vertex colours, times their alpha, to what is behind, from both sides: light beams, lasers, markers.
const MaterialPtr& BeamMaterial();
/// Unlit and see-through by alpha, from both sides: lines, hard-edged particles such as shards.
const MaterialPtr& FlatMaterial();
/// Like `FlatMaterial`, but lies on the ground: skid marks.
const MaterialPtr& DecalMaterial();

/// For particles: a soft, lumpy puff.
const MaterialPtr& SmokeMaterial();
/// For particles and flares: a round glow that is added to what is behind.
const MaterialPtr& GlowMaterial();
/// For flares and flashes: a glow with rays.
const MaterialPtr& StarMaterial();
/// A soft dark patch on the ground.
const MaterialPtr& ShadowMaterial();

/// A picture that shines by itself, such as a screen.
std::shared_ptr<Material> MakeScreenMaterial(TexturePtr picture);

}  // namespace corvadine::content
