#pragma once

#include "platform/math/vec3.h"

/// A map point is a place on the map picture, in canvas units from its centre, with north up.
namespace corvadine::MapPoints {

/// Map units to the metre.
inline constexpr float locationOffset = 0.328f;
/// The map point of the world's origin.
inline constexpr Vec2 pivotOffset{59, -37.5f};
/// The side of a circle's picture for each metre of its radius. The circle itself is a little smaller.
inline constexpr float sizeOffset = 0.75f;
/// The side of the map picture.
inline constexpr float pictureSize = 600;
/// The big map is dragged by its top left corner.
inline constexpr Vec2 centreFromCorner{pictureSize / 2, -pictureSize / 2};

constexpr Vec2 RelativePosition(Vec3 world) {
    return world.XZ() * locationOffset + pivotOffset;
}

/// The world's x and z.
constexpr Vec2 InversePosition(Vec2 mapPoint) {
    return (mapPoint - pivotOffset) / locationOffset;
}

}  // namespace corvadine::MapPoints
