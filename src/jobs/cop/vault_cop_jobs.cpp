/*
 * Runs a police job whose vault is blown by a fuse once the player's body enters a trigger. Props
 * arrive one by one through OnPropLoaded and may be missing, so the later steps skip an unset one.
 * The trigger guards the fuse: ResetProps arms it, and the player's entry or the job becoming
 * unavailable disarms it. The bank and the casino supply their texts and the orders for each
 * robber's spawn point.
 */
#include "jobs/cop/vault_cop_jobs.h"

#include "core/game_manager.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/vault_door_pieces.h"
#include "platform/physics/collider.h"
#include "player/effects/the_explosion.h"
#include "world/ai/ai_character_controller.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

constexpr float fuseSeconds = 10;

}  // namespace

VaultCopJob::VaultCopJob(const char* title, const char* arrivalInfo, const char* winInfo)
    : CopJob({.title = title,
              .reward = 10000,
              .stars = 3,
              .doorCount = VaultElement::doorCount,
              .policeModel = VehicleStreamer::swatCar,
              .robberType = CharacterInfo::RobberType::RobberSuit,
              .arrival = {arrivalInfo, {180, 48}},
              .win = {winInfo, {280, 105}}}) {}

void VaultCopJob::Validate(Wiring& wiring) const {
    CopJob::Validate(wiring);
    wiring.Require(bombTrigger, "bombTrigger");
}

void VaultCopJob::OnPropLoaded(int elementId, Object& prop) {
    switch (elementId) {
    case VaultElement::SafeDoor: safeDoor = prop; break;
    case VaultElement::Bombs: ShowProp(theBombs = prop, false); break;
    case VaultElement::Explosion: theExplosion = prop.Get<TheExplosion>(); break;
    case VaultElement::Cash: theCash = prop; break;
    case VaultElement::CashChange: ShowProp(theCashChange = prop, false); break;
    case VaultElement::DoorPieces:
        // The assignment inside the condition keeps the pieces for later and skips the hiding when
        // the prop has no such component.
        if ((vaultDoorPieces = prop.Get<VaultDoorPieces>())) vaultDoorPieces->Hide();
        break;
    }
}

void VaultCopJob::ResetProps() {
    ShowProp(safeDoor, true);
    for (Object* prop : {theCash, theCashChange, theBombs}) ShowProp(prop, false);
    if (vaultDoorPieces) vaultDoorPieces->Hide();
    bombTrigger->SetEnabled(true);
}

void VaultCopJob::OnUnavailable() {
    bombTrigger->SetEnabled(false);
}

void VaultCopJob::OnTriggerEnter(Collider& other) {
    // Anyone but the player, such as a robber, passes through and leaves the trigger armed.
    if (&other.object() != GameManager::Instance()->Player) return;
    // Disarmed before the fuse starts, so that walking out and in again cannot light a second one.
    bombTrigger->SetEnabled(false);
    Run(ExplodeBomb());
}

Routine VaultCopJob::ExplodeBomb() {
    // The fuse burns on after the run has ended, by when the site may be streamed out.
    co_await Seconds(fuseSeconds);
    // Nothing waits between these steps, so the cash appears in the same frame as the safe door
    // vanishes.
    ShowProp(theCash, true);
    ShowProp(safeDoor, false);
    if (theExplosion) theExplosion->Explode();
    if (vaultDoorPieces) vaultDoorPieces->Explode();
}

CopBank::CopBank()
    : VaultCopJob("Central Bank", "The robbers are inside the\nBank, armed and dangerous!",
                  "You cleared the Bank of all the robbers!") {}

void CopBank::Validate(Wiring& wiring) const {
    VaultCopJob::Validate(wiring);
    // Counts both waves, 10 + 2 = 12, because OnArrival spawns at points 10 and 11.
    wiring.RequireCount(robbersSpawns, firstWave + secondWave, "robbersSpawns");
}

std::optional<CopJob::RobberOrders> CopBank::OrdersAt(int point) const {
    if (point >= firstWave) return std::nullopt;
    // Points 0 and 7 get weapon 0, and the other eight of the first wave get weapon 1.
    return RobberOrders{.weapon = point == 0 || point == 7 ? 0 : 1, .protectRadius = 15};
}

void CopBank::OnArrival() {
    for (int point = firstWave; point < firstWave + secondWave; ++point)
        SpawnRobber(point, {.weapon = 1, .protectRadius = 60});
}

CopCasino::CopCasino()
    : VaultCopJob("Casino", "The robbers are inside the\nCasino, armed and dangerous!",
                  "You cleared the Casino of all the robbers!") {}

std::optional<CopJob::RobberOrders> CopCasino::OrdersAt(int point) const {
    RobberOrders orders{.weapon = 1, .protectRadius = point == 2 ? 35.f : 15.f};
    // Point 5 meets both this condition and the next, so it has a random weapon and a shooting
    // distance of 60. Point 6 gets only the random weapon, and points 3 and 4 only the distance.
    if (point == 5 || point == 6) orders.weapon = AICharacterController::randomWeapon;
    if (point >= 3 && point <= 5) orders.shootingDistance = 60;
    return orders;
}

}  // namespace corvadine
