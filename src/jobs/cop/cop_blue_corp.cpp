/*
 * Fills in CopJob's terms and hooks for the office: robbers' orders by spawn point, a crew of two,
 * and a weapon for each officer.
 */
#include "jobs/cop/cop_blue_corp.h"

#include "jobs/framework/site_elements.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

CopBlueCorp::CopBlueCorp()
    : CopJob({.title = "Blue Corp",
              .reward = 10000,
              .stars = 3,
              .doorCount = BlueCorpElement::doorCount,
              .policeModel = VehicleStreamer::fbiCar,
              .copHealth = 200,
              .robberType = CharacterInfo::RobberType::RobberSuit,
              .arrival = {"The robbers are inside the\nbuilding, armed and dangerous!", {180, 48}},
              .win = {"You cleared the Blue Corporation of all the robbers!", {350, 105}}}) {}

std::optional<CopJob::RobberOrders> CopBlueCorp::OrdersAt(int point) const {
    // Points 0 and 1 get weapon 0 and 20 metres to hold, 2 and 3 weapon 1 and 5 metres, and
    // whatever points follow a random weapon and 10.
    if (point < 2) return RobberOrders{.weapon = 0, .protectRadius = 20};
    if (point < 4) return RobberOrders{.weapon = 1, .protectRadius = 5, .shootingDistance = 30};
    return RobberOrders{.weapon = AICharacterController::randomWeapon, .protectRadius = 10};
}

void CopBlueCorp::OnPropLoaded(int elementId, Object& prop) {
    if (elementId == BlueCorpElement::CopyingConsole) prop.SetActive(false);
}

void CopBlueCorp::PrepareCrew(CarAIPoliceChase& car) const {
    car.copsToSpawn = 2;
}

void CopBlueCorp::EquipOfficer(AICharacterController& officer, int number) const {
    // CopsSpawned numbers the officers from 0, so the crew of two gets weapons 1 and 2.
    officer.aiAggressive->SetWeapon(number + 1);
}

}  // namespace corvadine
