#pragma once

#include <optional>

#include "content/city/props/prop_types.h"

namespace corvadine::content::town {

/// Walls and roofs, for `FacadeMaterial()`. From afar it does without cornices and doors.
void AddShell(MeshBuilder& mesh, const Building& building, Nearness nearness);
/// A box that a gabled or hipped roof wholly encloses, half as high as the roof, for hiding what is behind it.
std::optional<Volume> RoofCoreOf(const Building& building);
/// Round the eaves and cornices that stand out past its walls, and what they carry, in world space.
std::vector<Bounds> RoofEdgesOf(const Building& building);

/// What is only seen of a street front from close by, for `SolidMaterial()`: awnings, signs, balconies, porches.
void AddTrimmings(MeshBuilder& mesh, const Building& building, Side side);
/// The awnings and porches of its street fronts, which jut out of its walls, in world space.
std::vector<Bounds> OverheadOf(const Building& building);
/// The posts that carry the porches of a house's street fronts, which stop whoever runs or drives into them, in world
/// space.
std::vector<Bounds> PorchPostsOf(const Building& building);
/// What of its street fronts stops whoever meets it, in world space: the posts and floors of porches.
std::vector<Bounds> SolidTrimmingsOf(const Building& building);

/// The frame of a wall for someone who looks at it: the origin in the middle of its foot, x to the right, z into it.
Pose WallFrame(const Volume& box, Side side);
/// How many bays a tier's wall has.
int BaysOf(const Tier& tier, Side side);

}  // namespace corvadine::content::town
