#pragma once

#include "content/weapons/arsenal.h"
#include "platform/math/quat.h"

namespace corvadine::content {

/// The first-person hands and weapon at one moment.
struct Handling {
    /// From the eye. The right hand goes with it.
    Pose weapon;
    // The others are in the weapon's frame.
    Pose leftHand;
    Vec3 magazine;
    /// 0 is closed and 1 fully drawn.
    float action = 0;
    /// A loose shell is between the left hand's fingers.
    bool holdsShell = false;
    /// The grenade has left the hand.
    bool thrown = false;
};

/// All that the player does with one weapon. Each move takes a phase from 0 to 1.
class WeaponMoves {
public:
    explicit WeaponMoves(int weaponIndex);

    float FireSeconds() const;

    Handling Rest(float phase) const;
    Handling Fire(float phase) const;
    Handling ChangeMagazine(float phase) const;
    /// It ends as it begins, so that it can be repeated.
    Handling LoadShell(float phase) const;
    Handling PumpAfterLoading(float phase) const;
    Handling WindUp(float phase) const;
    Handling Throw(float phase) const;

private:
    Pose Tilted() const;
    Pose DrawnBack() const;
    void WorkAction(Handling& handling, float drawn) const;

    const WeaponDesign& design;
    const WeaponParts& parts;
    const Handling rest;
};

}  // namespace corvadine::content
