#pragma once

#include <span>

#include "platform/scene/object.h"

namespace corvadine {
class AIAggressive;
class CarAIPoliceChase;
}  // namespace corvadine

/// What robberies ask of the police, beyond the wanted level.
namespace corvadine::backup {

enum class Force { StreetCop, Swat, Fbi };
constexpr int anyWeapon = -1;

/// An officer who hunts the player from a spawn point.
AIAggressive& SpawnOfficer(Force force, const Object& spawn, int weapon = anyWeapon);
/// Has each of a car's officers guard the post of his own number, while the posts last.
void PostOfficers(const CarAIPoliceChase& car, std::span<const Ref<Object>> posts, float radius,
                  bool aggressive = false);

/// Whether the wanted level brings its usual patrol cars, which it does not while a robbery brings its own police.
void SendPatrols(bool send);

/// For a robbery deep inside a building: stops new traffic until the player comes out, which `job` then hears of, and
/// takes up to `idleCars` patrol cars that have nothing to do off the streets.
void ClearTheStreets(Object& job, int idleCars);
void ResumeTraffic();
/// Idle patrol cars stop counting as traffic, which makes room for fresh ones.
void ReleaseIdleCars();

}  // namespace corvadine::backup
