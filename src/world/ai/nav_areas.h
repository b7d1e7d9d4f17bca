#pragma once

#include "platform/navigation/nav_area.h"

/// The kinds of ground in the city's navigation mesh.
namespace corvadine::NavArea {

inline constexpr int Walkable = 0;
inline constexpr int CiviliansSpawn = 3;  ///< Pavements.
/// The parking strips, which a driver keeps out of as long as the lanes will do.
inline constexpr int Roadside = 4;
inline constexpr int Road = 5;
/// Interiors, doorways, and ground too narrow for a car.
inline constexpr int OnFootOnly = 7;
/// The floors of walk-in shops, outside which street cops wait for a robber.
inline constexpr int Shop = 8;

inline constexpr AreaMask pavements = AreaBit(CiviliansSpawn);
inline constexpr AreaMask offTheRoad = pavements | AreaBit(Walkable);
inline constexpr AreaMask outsideShops = ~AreaBit(Shop);
inline constexpr AreaMask openToCars = ~(AreaBit(OnFootOnly) | AreaBit(Shop));

/// Just above the streets: where the mesh is looked for under a target that is on a roof or in the air.
inline constexpr float streetHeight = 3.5f;

}  // namespace corvadine::NavArea
