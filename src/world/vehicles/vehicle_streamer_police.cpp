/*
 * Puts police cars on duty against a target, either called in by distance or because they notice
 * him themselves, and tells how many are engaged. Each sweep gathers the police afresh from the
 * live vehicles, so no second list has to be kept in step with streaming. Both ways of putting
 * cars on duty pass over those that are not live or are on duty already.
 */
#include "core/singleplayer.h"
#include "platform/base/lists.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

using VehicleData = VehicleStreamer::VehicleData;

constexpr float secondsBetweenAlerts = 2;
constexpr float alertMetres = 60;
constexpr float generalAlertMetres = 200;

/// A patrol notices anything this near, and further off whatever is not behind it.
constexpr float noticeSqrMetres = 1250;
// Both limits are squares, compared without taking a root: 2500 is 50 metres, and 1250 about 35.
constexpr float sightSqrMetres = 2500;
constexpr float sightDegrees = 120;

std::vector<Ref<CarAI>> CopCars(const std::vector<VehicleData>& vehicles) {
    std::vector<Ref<CarAI>> cars;
    for (const VehicleData& entry : vehicles) {
        if (CarAI* ai = entry.vehicleInfo->carAI; ai && ai->IsCopCar()) cars.emplace_back(ai);
    }
    return cars;
}

bool IsPatrolling(const CarAI& car) {
    return car.IsLive() && !car.CopOnDuty();
}

}  // namespace

int VehicleStreamer::AlertCopCars(Object* target, Vec3 position, bool everyone) {
    // A general alert skips the wait but still restarts it: after one at 10 s, a lesser call at 11
    // s returns 0 and one at 12 s goes through.
    if (!everyone && Time::Now() - lastCopsAlert < secondsBetweenAlerts) return 0;
    lastCopsAlert = Time::Now();

    int alerted = 0;
    float range = everyone ? generalAlertMetres : alertMetres;
    for (CarAI* car : CopCars(spawnedVehicles)) {
        if (!IsPatrolling(*car)) continue;
        // The nearer of the two points decides: at a range of 60, a car 80 metres from the
        // position but 50 from the target is called.
        if (std::min(Distance(car->position(), position), Distance(car->position(), target->position())) >= range) {
            car->StartOffDutyCopUpdate();
            continue;
        }
        car->MakeCopOnDuty(target);
        ++alerted;
        // A petty crime calls only one car from afar.
        if (Singleplayer::Instance()->PlayerWantedLevel() == 1) range = alertMetres;
    }
    return alerted;
}

int VehicleStreamer::SoftAlertCopCars(Object* target) {
    int alerted = 0;
    for (CarAI* car : CopCars(spawnedVehicles)) {
        const Vec3 way = target->position() - car->position();
        const bool ahead = Angle(car->transform().Forward(), way) < sightDegrees;
        // At 40 metres the square is 1600: a car facing the target goes on duty, while one with
        // its back to him does not.
        if (!IsPatrolling(*car) || SqrLength(way) >= (ahead ? sightSqrMetres : noticeSqrMetres)) continue;
        car->MakeCopOnDuty(target);
        ++alerted;
    }
    return alerted;
}

void VehicleStreamer::AlertCopCars() {
    for (CarAI* car : CopCars(spawnedVehicles)) {
        if (!car->IsSearching()) car->StartOffDutyCopUpdate();
    }
}

int VehicleStreamer::CopsOnDuty() const {
    const auto isBusy = [](const CarAI* car) { return car->CopOnDuty() || !car->aiPoliceChase->cops.empty(); };
    return static_cast<int>(std::ranges::count_if(CopCars(spawnedVehicles), isBusy));
}

Object* VehicleStreamer::GetOnDutyCop(int index) const {
    // The index runs over all live vehicles, not over the police alone, so a walk through them
    // meets nulls on the way.
    const CarAI* car = HasIndex(spawnedVehicles, index) ? spawnedVehicles[index].vehicleInfo->carAI.get() : nullptr;
    return car && car->CopOnDuty() ? &car->object() : nullptr;
}

}  // namespace corvadine
