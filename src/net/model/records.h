#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/quat.h"

// The small records that messages carry and histories keep.

namespace corvadine {

/// Seconds between two uploads of a client's positions.
constexpr float positionsUpdateRate = 0.06f;
/// Time stamps count seconds up to this and start again.
constexpr float maxLocalTime = 655;

struct PlayerPositionInfo {
    /// The bits of `movementType`; exactly one of the first four is set.
    enum Flag : std::uint8_t {
        Idle = 1,
        Walking = 2,
        Jogging = 4,
        Running = 8,
        Jump = 16,
        Crouching = 32,
        InTheAir = 64,
        Teleport = 128,
    };

    bool Has(Flag flag) const { return (movementType & flag) != 0; }

    int forPlayer = 0;
    /// Of the feet.
    Vec3 position{};
    /// The heading, in degrees.
    float rotation = 0;
    /// The view's pitch, in whole degrees.
    int aim = 0;
    std::uint8_t movementType = 0;
    /// Seconds on the sender's clock; in a teleport record, his teleport counter divided by 100.
    float timestamp = 0;
    /// The engine time of its arrival.
    float lastUpdate = 0;
};

struct VehiclePositionInfo {
    /// The bits of `actions`.
    enum Flag : std::uint8_t {
        SteeringLeft = 1,
        SteeringRight = 2,
        Reversing = 4,
        Braking = 8,
        Handbrake = 16,
        /// Set by the server: the vehicle is taken from its driver and put at this pose.
        Reset = 128,
    };

    bool Has(Flag flag) const { return (actions & flag) != 0; }

    int forVehicle = 0;
    /// A short record, which carries no velocities or revs.
    bool compressed = false;
    Vec3 position{};
    Quat rotation{};
    Vec3 velocity{};
    Vec3 avelocity{};
    /// A car's displayed speed, or the helicopter's rotor revs.
    float revs = 0;
    std::uint8_t actions = 0;
    float timestamp = 0;
    float lastUpdate = 0;
    /// The length of `velocity`, up to what the vehicle can do: -1 from when a history takes the record until its
    /// replay measures it. A record written straight into a history, as the vehicle's own driver's are, keeps 0.
    float velMagnitude = 0;
};

/// Grenades as the wire numbers them.
struct GrenadeKind {
    enum : int { None, Frag, Stun, Impact };
};

/// One sample of a grenade's flight.
struct OtherPositionsInfo {
    /// A `GrenadeKind`.
    int type = 0;
    int id = 0;
    /// The thrower.
    int auth = 0;
    Vec3 position{};
    /// Euler angles.
    Vec3 rotation{};
    float timestamp = 0;
};

struct VehicleUpdateInfo {
    /// Values of `siren`; those in between are the siren's sounds, counted from 1.
    static constexpr int sirenOff = 0;
    static constexpr int sirenHorn = 7;

    int playerId = 0;
    int vehicleId = 0;
    int authority = 0;
    int seat = 0;
    /// Who sits in each seat, the driver first; 0 for nobody.
    std::vector<int> seats{};
    int siren = sirenOff;
    /// Tenths of a percent.
    int fuel = 0;
};

struct FullCharacterUpdateInfo {
    int forPlayer = 0;
    int health = 0;
    int armour = 0;
    int currentWeapon = 0;
    int onDrugs = 0;
};

struct HPUpdateInfo {
    int forPlayer = 0;
    int newHealth = 0;
    int newArmour = 0;

    bool operator==(const HPUpdateInfo&) const = default;
};

}  // namespace corvadine
