#pragma once

#include "platform/scene/layer.h"

namespace corvadine::Layer {

/// Buildings: the only layer that blocks the sight of a police search, so no triggers.
inline constexpr int Default = defaultLayer;
inline constexpr int IgnoreRaycast = ignoreRaycastLayer;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Character = 8;
/// A vehicle's root, with the trigger that offers a seat.
inline constexpr int Vehicle = 9;
/// A vehicle's solid body.
inline constexpr int VehicleCollider = 10;
inline constexpr int VehiclePushCollider = 11;
inline constexpr int WheelCollider = 12;
inline constexpr int InteriorCollider = 13;
inline constexpr int Terrain = 14;
inline constexpr int IgnoreExplosionRaycast = 16;
/// The proxy that stands for the player on foot and in a vehicle.
inline constexpr int PlayerPosition = 17;
inline constexpr int Ragdoll = 18;
/// A collider that follows a vehicle without being part of its body. Shots and police sight pass through it.
inline constexpr int VehicleColliderFC = 20;
/// Round leaves, awnings and street lamps, which keep the follow camera out of them and in front of them, and stop
/// nothing else: people, vehicles, shots and sight pass through.
inline constexpr int CameraObstacle = 21;

// These only decide which camera draws a thing.
inline constexpr int Sky = 24;
inline constexpr int FirstPerson = 25;
inline constexpr int Lobby = 26;

}  // namespace corvadine::Layer
