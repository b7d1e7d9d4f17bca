#pragma once

#include <vector>

#include "net/model/vehicle_models.h"
#include "net/wire/vehicle_messages.h"
#include "platform/math/random.h"
#include "server/game/interval.h"
#include "server/game/roster.h"

namespace corvadine::server {

struct Vehicle {
    static constexpr float fullTank = 100;

    int Driver() const { return seats[0]; }
    bool IsEmpty() const;
    /// The last record of it, or else where it was parked.
    const VehiclePositionInfo& State() const {
        return info.currentPosition ? *info.currentPosition : info.spawnPosition;
    }
    void AddFuel(float percent) { fuel = Clamp(fuel + percent, 0, fullTank); }

    VehicleSpawnInfo info;
    const VehicleModelInfo* model;
    std::vector<int> seats;
    /// Percent.
    float fuel;
    /// The player whose client moves it: its driver, or the last one until it rests. 0 for nobody.
    int authority = 0;
    int siren = VehicleUpdateInfo::sirenOff;
    float secondsSinceRecord = 0;
    /// The fuel that its driver knows of, in tenths of a percent.
    int toldFuel = 0;
};

/// The city's vehicles: who sits in them and moves them, their sirens and their fuel.
class Fleet {
public:
    Fleet(Roster& roster, RandomSource& random);

    /// Takes any number.
    Vehicle* Find(int vehicleId);
    Vehicle* VehicleOf(const Player& player);
    Vehicle* DrivenBy(const Player& player);

    /// Tells a client of every vehicle and who sits in it.
    void Introduce(Player& player);
    void OnUpdate(Player& player, const NetMsg_VehicleUpdate& update);
    /// False when it is not his to move.
    bool OnRecord(const Player& player, const VehiclePositionInfo& record);
    void OnStreamedIn(Player& player, int vehicleId);
    void OnStreamedOut(const Player& player, int vehicleId);
    void OnCanister(Player& player);
    /// Frees the seat of one who has left the city, and takes back whatever he was moving.
    void Release(Player& player);

    void Update(float elapsedSeconds);

private:
    void Enter(Player& player, Vehicle& vehicle, int seat);
    void Exit(const Player& player, Vehicle& vehicle);
    void SetSiren(const Player& player, Vehicle& vehicle, int siren);
    void WithdrawAuthority(Vehicle& vehicle);
    void BurnFuel(Vehicle& vehicle, const Player& driver, float elapsedSeconds);
    void TellFuel(Vehicle& vehicle, Player& driver);
    bool IsLost(const Vehicle& vehicle) const;
    void PutBack(Vehicle& vehicle);

    Roster& roster;
    RandomSource& random;
    /// By vehicle id.
    std::vector<Vehicle> vehicles;
    Interval fuelReports{0.5f};
};

}  // namespace corvadine::server
