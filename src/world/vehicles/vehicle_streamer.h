#pragma once

#include <vector>

#include "platform/scene/singleton.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

class GarageSaveSpace;
struct StoredVehicle;

/// Owns every vehicle of the single-player city. It shows those near the player, pools those that he has left behind
/// once he cannot see them, and gives the wanted rules their view of the police cars. Its children tagged "Car" are the
/// city's parked vehicles.
class VehicleStreamer final : public Singleton<VehicleStreamer> {
public:
    struct VehicleData {
        Ref<VehicleInfo> vehicleInfo;
        /// Streamed in.
        bool visible = false;
        /// Parked by the scene or placed by a job: distance never returns it to a pool.
        bool _static = false;
        /// It returns to the pool that is searched by kind.
        bool cache = false;
        /// Where the scene parked it, with its Euler angles.
        Vec3 originalSpawn;
        Vec3 originalRot;
    };

    /// What SpawnVehicle takes besides a model's id.
    enum Kind { anyCar = -1, civilianCar, policeCar, swatCar, fbiCar };

    std::vector<VehicleTemplate> civilianCarPrefabs;
    std::vector<VehicleTemplate> policeCarPrefabs;
    VehicleTemplate swatCarPrefab;
    VehicleTemplate fbiCarPrefab;
    std::vector<VehicleTemplate> allCarPrefabs;
    int maxCivCache = 25;
    int maxPoliceCache = 10;
    int maxSwatCache = 5;
    int maxFBICache = 5;
    /// Metres.
    float defaultStreamDistance = 200;
    /// Doorways that a vehicle left nearby must not close to those on foot.
    std::vector<Vec3> vehiclesRestrictedAreas;
    std::vector<Ref<GarageSaveSpace>> garages;

    /// Squared metres; 0 while streaming is paused.
    float streamDistance = 0;
    std::vector<VehicleData> spawnedVehicles;

    /// `model` is a Kind or a model's id, and `angle` the yaw. Null when there is no such vehicle to be had.
    VehicleInfo* SpawnVehicle(int model, Vec3 position, float angle, bool _static, bool instantSpawn, bool cache);
    /// A job's vehicle will return to the pool once the player has left it behind.
    void CacheVehicle(const VehicleInfo* vehicle);
    /// Takes these entries of `spawnedVehicles` off the street at once.
    void ForceUnstream(const std::vector<int>& vehicles);

    void PauseVehicleStreaming() { streamDistance = 0; }
    /// Also wakes the streamer's object, which sleeps from its start until then, and brings in at once every vehicle
    /// near the player, who is about to see the street.
    void ResumeVehicleStreaming();
    /// Examines every vehicle at once. While paused, that clears the streets and puts the parked ones back.
    void UnstreamAllVehicles();

    /// These two return how many police cars they have put on duty.
    int AlertCopCars(Object* target, Vec3 position, bool everyone);
    int SoftAlertCopCars(Object* target);
    /// Has every police car keep an eye out for the player.
    void AlertCopCars();
    /// Those whose officers are out on foot included.
    int CopsOnDuty() const;
    /// Null unless that entry is a police car on duty.
    Object* GetOnDutyCop(int index) const;
    int LoadedVehiclesCount() const { return static_cast<int>(spawnedVehicles.size()); }

    void ActivateVehiclesLights() { SwitchNightLights(true); }
    void DeactivateVehiclesLights() { SwitchNightLights(false); }
    /// The squared distance to the nearest restricted point.
    float IsInRestrictedArea(Vec3 position) const;

private:
    using Pool = std::vector<Ref<VehicleInfo>>;

    void Validate(Wiring& wiring) const override;
    void Start() override;
    void StepUpdate() override;

    void AdoptParkedVehicles();
    void FillPool();
    VehicleInfo* SpawnSaved(const StoredVehicle& stored);
    VehicleInfo* TakeCached(int model);
    VehicleInfo* TakeTrashed(int model);

    void Stream(int first, int count);
    /// Streams out those beyond the stream distance that have lost the road under them.
    void LetGoOfStrays();
    /// Takes these entries, in rising order, off the live list and back to their pools.
    void Remove(const std::vector<int>& leaving);
    /// Streamed in, and beyond the stream distance.
    bool IsStaying(int index) const;
    bool MayStay(const VehicleInfo& vehicle) const;
    /// Returns whether the entry is to leave the live list.
    bool Examine(int index);
    bool StreamOut(int index);
    /// Squared metres within which a vehicle's own component runs.
    float ScriptStreamDistance() const;
    void ResetStatic(int index);
    void CheckIfSavedInGarage(VehicleInfo& vehicle);
    void SwitchNightLights(bool on) const;

    Pool cachedVehicles;
    /// Searched by exact model.
    Pool trashedVehicles;
    int streamPerFrame = 3;
    int streamIndex = 0;
    float lastCopsAlert = 0;
};

}  // namespace corvadine
