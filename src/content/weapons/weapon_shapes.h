#pragma once

#include "content/weapons/weapon_parts.h"

namespace corvadine::content {

// handgun_shapes.cpp
WeaponParts ServicePistol();
WeaponParts StreetPistol();
WeaponParts HandCannon();
WeaponParts StunGun();
WeaponParts FragGrenade();
WeaponParts StunGrenade();

// automatic_shapes.cpp
WeaponParts MachinePistol();
WeaponParts PoliceSubmachineGun();
WeaponParts SilencedSubmachineGun();
WeaponParts DrumGun();
WeaponParts WoodenRifle();
WeaponParts Carbine();
WeaponParts CompactRifle();
WeaponParts BattleRifle();

// heavy_shapes.cpp
WeaponParts SawnOffShotgun();
WeaponParts RiotShotgun();
WeaponParts SniperRifle();
WeaponParts GrenadeLauncher();
/// Both are centred on the origin and point along z.
MeshPtr ShotgunShell();
MeshPtr LauncherRound();

}  // namespace corvadine::content
