/*
 * Lets the crew out, counts it back in and starts the chase again. An officer who has entered the
 * car stays in cops with an inactive object, and copsInVehicle counts the entries since the car
 * was last parked. Once that number covers the whole list, the AI is enabled again. SpawnCops
 * sends out the officers already listed and makes new ones only when the list is empty.
 */
#include "core/messages.h"
#include "core/singleplayer.h"
#include "platform/base/lists.h"
#include "player/character/character_info.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int sidearm = 0;
constexpr int longGun = 1;

bool IsSeriousCase() {
    return Singleplayer::Instance()->PlayerWantedLevel() >= 2;
}

/// Hands out a vehicle's doors in turn.
class Exits {
public:
    explicit Exits(const VehicleInfo& vehicle) : vehicle(vehicle) {}

    // Goes on from the seat that the last call returned and wraps round, so that with four seats 3
    // is followed by 0. The vehicle needs at least one seat for the remainder to be defined.
    void Next() { seat = vehicle.GetExitPosition((seat + 1) % Count(vehicle.seats), position, rotation, seat); }

    Vec3 position;
    Vec3 rotation;

private:
    const VehicleInfo& vehicle;
    int seat = VehicleInfo::noSeat;
};

}  // namespace

void CarAIPoliceChase::SpawnCops(bool definitive) {
    if (cops.empty()) {
        LetFreshCopsOut();
    } else {
        LetCrewOut();
    }
    for (const AICharacterController* cop : cops) cop->aiAggressive->hasVehicle = this;
    // Undoes the links just made and empties the list, so a later call would make new officers.
    if (definitive) ForgetCops();
    Park();
    // Sent last, when the crew is out and the car is parked. The field is emptied before the call,
    // so a new waiter set by the receiver is kept.
    if (Object* waiter = std::exchange(waitToSpawnCops, nullptr)) waiter->Send(Msg::CopsSpawned, this);
}

void CarAIPoliceChase::LetCrewOut() {
    Exits exit(*carAI->vehicleInfo);
    for (AICharacterController* cop : cops) {
        // An active officer is already outside.
        if (cop->object().IsActive()) continue;
        exit.Next();
        const int weapon = cop == cops.front() && IsSeriousCase() ? sidearm : longGun;
        ActorsManager::Instance()->SpawnCarCop(*cop, exit.position, exit.rotation, targetCharacter, weapon);
    }
}

void CarAIPoliceChase::LetFreshCopsOut() {
    Exits exit(*carAI->vehicleInfo);
    for (int number = 0; number < copsToSpawn; ++number) {
        exit.Next();
        AICharacterController* cop = cops.emplace_back(SpawnFreshCop(number, exit.position, exit.rotation));
        if (protectCarDistance > 0) cop->aiAggressive->SetProtectedArea(cop->position(), protectCarDistance, true);
    }
}

AICharacterController* CarAIPoliceChase::SpawnFreshCop(int number, Vec3 position, Vec3 rotation) const {
    ActorsManager& actors = *ActorsManager::Instance();
    // A Checkpoint target has no person, so targetCharacter is null for posted officers.
    const bool posted = targetType == TargetType::Checkpoint;
    switch (carAI->vehicleInfo->vehicleType) {
    case VehicleInfo::VehicleType::SwatCar:
        return actors.SpawnSwat(position, rotation, targetCharacter, AICharacterController::randomWeapon, posted);
    case VehicleInfo::VehicleType::FBICar: return actors.SpawnFBI(position, rotation, targetCharacter, number, posted);
    default:
        // At wanted level 2 or more, officers 0 and 2 get the sidearm and 1 and 3 the longGun;
        // below that, all get the sidearm.
        const int weapon = IsSeriousCase() && number % 2 == 1 ? longGun : sidearm;
        return actors.SpawnStreetCop(position, rotation, targetCharacter, weapon, posted);
    }
}

void CarAIPoliceChase::EnterCar(AICharacterController& cop) {
    ++copsInVehicle;
    cop.object().SetActive(false);
    ResumeWhenAllAreIn();
}

void CarAIPoliceChase::RemoveCop(AICharacterController& cop) {
    // Losing the one officer still outside can complete the crew: with two of three inside, the
    // list shrinks to two and the car sets off.
    if (RemoveFirst(cops, &cop)) ResumeWhenAllAreIn();
}

void CarAIPoliceChase::CopDied(AICharacterController& cop) {
    RemoveCop(cop);
    if (cops.empty()) ReleaseFBIIntervention();
}

void CarAIPoliceChase::ResumeWhenAllAreIn() {
    // The test for 0 keeps a car whose list is empty from driving off, since 0 is not less than 0.
    // Without a person to chase the car stays parked.
    if (copsInVehicle == 0 || copsInVehicle < Count(cops) || !targetCharacter) return;
    carAI->SetEnabled(true);
    carAI->MakeCopOnDuty(&targetCharacter->object());
}

void CarAIPoliceChase::ForgetCops() {
    for (const AICharacterController* cop : std::exchange(cops, {})) {
        // An officer who belongs to another car by now keeps that link.
        if (cop->aiAggressive->hasVehicle == this) cop->aiAggressive->hasVehicle = nullptr;
    }
    copsInVehicle = 0;
}

void CarAIPoliceChase::ClearCops() {
    for (AICharacterController* cop : cops) {
        // An inactive object alone does not prove that the officer is in the car, so somebody must
        // have entered it as well.
        const bool inside = copsInVehicle > 0 && !cop->object().IsActive() && !cop->_static;
        if (inside) ActorsManager::Instance()->TrashActor(*cop);
    }
    ForgetCops();
}

void CarAIPoliceChase::OnVehicleUnstreamed(bool _static) {
    if (target && targetType == TargetType::Checkpoint) {
        // It finishes its trip unseen.
        transform().SetPose(target->position(), target->transform().Rotation());
        target = nullptr;
        // targetType is still Checkpoint here, so new officers are made as posted ones, and the
        // car has already been moved to the target.
        if (waitToSpawnCops) SpawnCops(false);
    }
    if (_static) return;
    ClearCops();
    ReleaseFBIIntervention();
}

void CarAIPoliceChase::ReleaseFBIIntervention() const {
    Singleplayer& rules = *Singleplayer::Instance();
    // Other police cars must not end an intervention that they are not part of.
    if (rules.IsFromFBIIntervention(*carAI->vehicleInfo)) rules.ClearFBIIntervention(true);
}

}  // namespace corvadine
