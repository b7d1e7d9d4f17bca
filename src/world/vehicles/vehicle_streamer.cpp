#include "world/vehicles/vehicle_streamer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/layers.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/physics/rigid_body.h"
#include "player/player_position.h"
#include "world/streaming/players_sight.h"
#include "world/traffic/car_ai.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/garage_save_space.h"
#include "world/vehicles/garage_storage.h"

namespace corvadine {
namespace {

using VehicleType = VehicleInfo::VehicleType;

constexpr Vec3 outOfTheWay{1000, 500, 100};
/// A vehicle's own component runs within this share of the squared stream distance.
constexpr float scriptDistanceShare = 1.f / 3;

/// Draws above a full tank make a full tank the likeliest.
constexpr float leastFuel = 30;
constexpr float mostFuel = 120;
constexpr float mostFuelAfterReset = 130;

/// From the middle of a car to beyond its bumpers, in metres.
constexpr float carReach = 2.8f;
/// How far ahead of its nose a car beyond the stream distance must find the road, in seconds of its speed.
constexpr float roadLead = 0.5f;
constexpr float groundProbeHeight = 5;

/// Within the stream distance the ground is sure to be there. Beyond it the blocks of the city go as the player leaves
/// them, and their roads with them, so a car stays only while the road goes on under it and a little ahead of it.
bool HasRoadUnder(const VehicleInfo& vehicle) {
    const Transform& body = vehicle.transform();
    const float speed = std::max(Dot(vehicle.Body().Velocity(), body.Forward()), 0.f);
    const std::array<Vec3, 2> ends{body.Position() + body.Forward() * (carReach + speed * roadLead),
                                   body.Position() - body.Forward() * carReach};
    return std::ranges::all_of(ends, [](Vec3 end) {
        return CastRay(end + Vec3::up * groundProbeHeight, Vec3::down, 2 * groundProbeHeight, MaskOf(Layer::Terrain),
                       Triggers::Ignore)
            .has_value();
    });
}

bool Suits(const VehicleInfo& vehicle, int model) {
    if (model > VehicleStreamer::fbiCar) return vehicle.modelId == model;
    if (model == VehicleStreamer::anyCar) return vehicle.vehicleType <= VehicleType::PoliceCar;
    return vehicle.vehicleType == static_cast<VehicleType>(model);
}

/// Takes the first match out of a pool, going round from `start`.
VehicleInfo* TakeFirst(std::vector<Ref<VehicleInfo>>& pool, int start, const auto& matches) {
    for (int i = 0; i < Count(pool); ++i) {
        const int index = (start + i) % Count(pool);
        if (VehicleInfo* vehicle = pool[index]; matches(*vehicle)) {
            RemoveAt(pool, index);
            return vehicle;
        }
    }
    return nullptr;
}

}  // namespace

VehicleInfo* VehicleStreamer::SpawnVehicle(int model, Vec3 position, float angle, bool _static, bool instantSpawn,
                                           bool cache) {
    VehicleInfo* vehicle = cache ? TakeCached(model) : TakeTrashed(model);
    if (!vehicle) {
        const VehicleTemplate* prefab = FindVehicleTemplate(allCarPrefabs, model);
        if (!prefab) return nullptr;
        vehicle = &prefab->Make();
    }

    spawnedVehicles.push_back({vehicle, instantSpawn, _static, cache, position, {0, angle, 0}});
    vehicle->transform().SetPose(position, Quat::Yaw(angle));
    vehicle->dice = RandomStreamAt("vehicle", position);
    vehicle->SetFuel(vehicle->dice.Range(leastFuel, mostFuel));
    // A pooled vehicle is as it was left, which may have been far from the player.
    if (instantSpawn && SqrDistance(PlayerPosition::Instance()->position(), position) < ScriptStreamDistance())
        vehicle->SetEnabled(true);
    vehicle->object().SetActive(instantSpawn);
    return vehicle;
}

void VehicleStreamer::CacheVehicle(const VehicleInfo* vehicle) {
    for (VehicleData& entry : spawnedVehicles) {
        if (entry.vehicleInfo != vehicle) continue;
        entry._static = false;
        entry.cache = entry.visible = true;
    }
}

// The entries stay `visible`, so that their turn streams them out in the usual way.
void VehicleStreamer::ForceUnstream(const std::vector<int>& vehicles) {
    for (int index : vehicles) {
        Object& vehicle = spawnedVehicles.at(index).vehicleInfo->object();
        vehicle.SetActive(false);
        vehicle.transform().SetPosition(outOfTheWay);
    }
}

// Examined a few at a time, the cars beside him would come in one by one during his first second in the street.
void VehicleStreamer::ResumeVehicleStreaming() {
    object().SetActive(true);
    streamDistance = Square(defaultStreamDistance);
    Stream(0, Count(spawnedVehicles));
}

void VehicleStreamer::UnstreamAllVehicles() {
    Stream(0, Count(spawnedVehicles));
}

float VehicleStreamer::IsInRestrictedArea(Vec3 position) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (Vec3 point : vehiclesRestrictedAreas) nearest = std::min(nearest, SqrDistance(point, position));
    return nearest;
}

void VehicleStreamer::Validate(Wiring& wiring) const {
    wiring.RequireAtLeast(civilianCarPrefabs, 1, "civilianCarPrefabs");
    wiring.RequireAtLeast(policeCarPrefabs, 1, "policeCarPrefabs");
    wiring.RequireAtLeast(allCarPrefabs, 1, "allCarPrefabs");
    wiring.Require(swatCarPrefab, "swatCarPrefab");
    wiring.Require(fbiCarPrefab, "fbiCarPrefab");
    RequireTemplates(wiring, civilianCarPrefabs, "civilianCarPrefabs");
    RequireTemplates(wiring, policeCarPrefabs, "policeCarPrefabs");
    RequireTemplates(wiring, allCarPrefabs, "allCarPrefabs");
}

void VehicleStreamer::Start() {
    streamDistance = Square(defaultStreamDistance);
    streamPerFrame = PlayerData::Instance()->GetBoolSetting(PlayerData::HighGraphics) ? 3 : 1;
    AdoptParkedVehicles();
    FillPool();
    for (const StoredVehicle& stored : ReadGarages()) SpawnSaved(stored);
    object().SetActive(false);
    ++Singleplayer::Instance()->readyToSetupPlayer;
}

// The window moves on by one entry, however wide it is.
void VehicleStreamer::StepUpdate() {
    if (streamDistance == 0) return UnstreamAllVehicles();
    if (streamIndex >= Count(spawnedVehicles)) streamIndex = 0;
    Stream(streamIndex++, streamPerFrame);
    LetGoOfStrays();
}

void VehicleStreamer::AdoptParkedVehicles() {
    for (Object* child : object().Children()) {
        if (!child->HasTag(Tag::Car)) continue;
        VehicleInfo& vehicle = *child->Get<VehicleInfo>();
        spawnedVehicles.push_back({.vehicleInfo = vehicle,
                                   ._static = true,
                                   .originalSpawn = child->position(),
                                   .originalRot = child->transform().EulerAngles()});
        vehicle.dice = RandomStreamAt("vehicle", child->position());
        vehicle.SetFuel(vehicle.dice.Range(leastFuel, mostFuel));
        child->SetActive(false);
        child->SetParent(nullptr);
    }
}

void VehicleStreamer::FillPool() {
    const auto fill = [this](const std::vector<VehicleTemplate>& prefabs, int count, int first) {
        for (int i = 0; i < count; ++i) cachedVehicles.emplace_back(prefabs[(first + i) % Count(prefabs)].Make());
    };
    fill(policeCarPrefabs, maxPoliceCache, 0);
    fill({swatCarPrefab}, maxSwatCache, 0);
    fill({fbiCarPrefab}, maxFBICache, 0);
    fill(civilianCarPrefabs, maxCivCache, Random("vehicle pool").Range(0, Count(civilianCarPrefabs)));
}

VehicleInfo* VehicleStreamer::SpawnSaved(const StoredVehicle& stored) {
    VehicleInfo* vehicle = SpawnVehicle(stored.modelId, stored.position, stored.yaw, false, false, false);
    if (!vehicle) return nullptr;
    vehicle->SetColor(stored.color);
    vehicle->SetFuel(stored.fuel);
    vehicle->savedInGarage = true;
    return vehicle;
}

VehicleInfo* VehicleStreamer::TakeCached(int model) {
    const int start = model <= policeCar ? Random("vehicle pool").Range(0, Count(cachedVehicles) - 1) : 0;
    return TakeFirst(cachedVehicles, std::max(start, 0),
                     [model](const VehicleInfo& vehicle) { return Suits(vehicle, model); });
}

VehicleInfo* VehicleStreamer::TakeTrashed(int model) {
    return TakeFirst(trashedVehicles, 0, [model](const VehicleInfo& vehicle) { return vehicle.modelId == model; });
}

// Examining an entry may append others, so entries are named by index and none is removed until all are examined.
void VehicleStreamer::Stream(int first, int count) {
    std::vector<int> leaving;
    const int end = std::min(first + count, Count(spawnedVehicles));
    for (int index = first; index < end; ++index) {
        if (Examine(index)) leaving.push_back(index);
        if (streamDistance == 0 && spawnedVehicles[index]._static) ResetStatic(index);
    }

    Remove(leaving);
}

// The few that stay beyond the stream distance are watched at every step, as the player may leave them far behind at
// once, and the ground with them.
void VehicleStreamer::LetGoOfStrays() {
    std::vector<int> leaving;
    for (int index = 0; index < Count(spawnedVehicles); ++index) {
        if (IsStaying(index) && !HasRoadUnder(*spawnedVehicles[index].vehicleInfo) && StreamOut(index))
            leaving.push_back(index);
    }
    Remove(leaving);
}

void VehicleStreamer::Remove(const std::vector<int>& leaving) {
    int removed = 0;
    for (int index : leaving) {
        const VehicleData& entry = spawnedVehicles[index - removed];
        (entry.cache ? cachedVehicles : trashedVehicles).push_back(entry.vehicleInfo);
        RemoveAt(spawnedVehicles, index - removed++);
    }
}

bool VehicleStreamer::IsStaying(int index) const {
    const VehicleData& entry = spawnedVehicles[index];
    return entry.visible &&
           SqrDistance(PlayerPosition::Instance()->position(), entry.vehicleInfo->position()) >= streamDistance;
}

// A car that the player can still see would vanish before his eyes, as the fog is thin at the stream distance. It goes
// once it is out of sight, behind a building or round a corner.
bool VehicleStreamer::MayStay(const VehicleInfo& vehicle) const {
    return streamDistance > 0 && vehicle.object().IsActive() && HasRoadUnder(vehicle) &&
           IsInPlayersSight(vehicle.transform().WorldPose(), Outline::car);
}

bool VehicleStreamer::Examine(int index) {
    VehicleInfo& vehicle = *spawnedVehicles[index].vehicleInfo;
    const bool visible = spawnedVehicles[index].visible;
    const float sqrDistance = SqrDistance(PlayerPosition::Instance()->position(), vehicle.position());

    if (visible && sqrDistance >= streamDistance && !MayStay(vehicle)) return StreamOut(index);
    if (sqrDistance < ScriptStreamDistance()) {
        vehicle.SetEnabled(true);
    } else if (!vehicle.trafficVehicle) {
        vehicle.SetEnabled(false);
        vehicle.carAudio->ForceStop();
    }
    // Its component is set first, so that it is whole from its first frame: one left off since it was far away would
    // let a person walk into it until its next turn.
    if (!visible && sqrDistance < streamDistance) {
        spawnedVehicles[index].visible = true;
        vehicle.object().SetActive(true);
    }
    return false;
}

float VehicleStreamer::ScriptStreamDistance() const {
    return Square(defaultStreamDistance) * scriptDistanceShare;
}

bool VehicleStreamer::StreamOut(int index) {
    spawnedVehicles[index].visible = false;
    const VehicleData entry = spawnedVehicles[index];
    VehicleInfo& vehicle = *entry.vehicleInfo;
    vehicle.object().SetActive(false);
    vehicle.OnVehicleUnstreamed(entry._static);
    if (entry._static) return false;
    if (!entry.cache) return !vehicle.savedInGarage;

    vehicle.LeaveTraffic();
    if (vehicle.carAI) vehicle.carAI->SetEnabled(false);
    CheckIfSavedInGarage(vehicle);
    return true;
}

void VehicleStreamer::ResetStatic(int index) {
    const VehicleData entry = spawnedVehicles[index];
    VehicleInfo& vehicle = *entry.vehicleInfo;
    CheckIfSavedInGarage(vehicle);
    vehicle.transform().SetPose(entry.originalSpawn, Quat::Euler(entry.originalRot));
    vehicle.SetFuel(vehicle.dice.Range(leastFuel, mostFuelAfterReset));
}

// The vehicle's body is needed elsewhere, so a copy keeps its place in the garage.
void VehicleStreamer::CheckIfSavedInGarage(VehicleInfo& vehicle) {
    if (!std::exchange(vehicle.savedInGarage, false)) return;
    VehicleInfo* copy = SpawnSaved(StoredVehicle::Of(vehicle));
    if (!copy) return;
    for (GarageSaveSpace* garage : garages) garage->ReplaceVehicle(vehicle, *copy);
}

void VehicleStreamer::SwitchNightLights(bool on) const {
    for (const VehicleData& entry : spawnedVehicles) {
        if (entry.visible && entry.vehicleInfo->EngineStarted())
            on ? entry.vehicleInfo->ShowNightLights() : entry.vehicleInfo->HideNightLights();
    }
}

}  // namespace corvadine
