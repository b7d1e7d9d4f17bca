/*
 * Runs an armed AI's frame and its reactions to outside events. Each update stops it at the end of
 * its way, turns it, and counts down its pause from guarding and then its reaction delay; it
 * decides, and perhaps boards its car, only in a frame that starts with no delay left. A hit
 * lengthens that delay and may begin a spell of Protect, during which tmpObjective keeps the
 * objective to return to. Disabling it wipes most of this state, unless it is static.
 */
#include "world/ai/ai_aggressive.h"

#include "core/messages.h"
#include "core/singleplayer.h"
#include "hud/shop/weaps_stats_ui.h"
#include "platform/base/lists.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/character/low_weapon_info.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/nav_areas.h"
#include "world/traffic/car_ai_police_chase.h"

namespace corvadine {
namespace {

/// Metres of path to its car within which it gets in: as a rule, and rather than be streamed out.
constexpr float boardingDistance = 5;
constexpr float hurriedBoardingDistance = 25;

// Seconds that a hit adds to the reaction delay. Other AI cannot keep it flinching for more than a second.
constexpr float flinchFromPlayer = 0.3f;
constexpr float flinchFromAI = 0.1f;
constexpr float longestFlinchFromAI = 1;

/// Metres round an attack within which it fights back.
constexpr float skirmishRadius = 30;

}  // namespace

void AIAggressive::Validate(Wiring& wiring) const {
    wiring.Require(aiCharacterController, "aiCharacterController");
    wiring.Require(characterInfo, "characterInfo");
    wiring.Require(agent, "agent");
    // SetWeapon caps its index at the count minus one, which is no valid index in an empty list.
    wiring.RequireAtLeast(weapons, 1, "weapons");
}

void AIAggressive::OnCreate() {
    sqrShootingDistance = Square(defaultShootingDistance);
}

void AIAggressive::OnEnable() {
    // A static actor keeps its weapon through OnDisable, so characterInfo is told of it again
    // here.
    if (aiCharacterController->_static) characterInfo->SetWeapon(currentWeapon);
    if (Singleplayer::Instance()->IsControlledCop(*aiCharacterController)) WeapsStatsUI::Instance()->UpdateWeapsStats();
    agent->SetAreaCost(NavArea::Walkable, 1);
    agent->SetAreaCost(NavArea::CiviliansSpawn, 1);
    // Ten metres of road cost as much as twenty of walkable ground, so paths prefer to go round
    // it.
    agent->SetAreaCost(NavArea::Roadside, 2);
    agent->SetAreaCost(NavArea::Road, 2);
}

void AIAggressive::OnDisable() {
    if (aiCharacterController->_static) return;
    ResetSettings();
    ClearProtectedArea();
}

RandomSource& AIAggressive::Dice() const {
    return aiCharacterController->dice;
}

void AIAggressive::ResetSettings() {
    target = nullptr;
    targets.clear();
    targetVisible = targetInShootingRange = false;
    initialProtect = backToVehicle = increasedAggressivity = false;
    shootingAmount = 0;
    handicap = 0;
    objective = Objective::None;
    hasVehicle = nullptr;
    for (const LowWeaponInfo* weapon : weapons) weapon->object().SetActive(false);
    SetWeapon(noWeapon);
    aiCharacterController->_static = false;
    if (shootingDistanceRestore) defaultShootingDistance = *std::exchange(shootingDistanceRestore, std::nullopt);
    sqrShootingDistance = Square(defaultShootingDistance);
}

void AIAggressive::SetWeapon(int id) {
    // While it is surprised the choice is only noted, and a later call replaces an earlier one.
    if (lateAlert) {
        lateAlertWeapon = id;
        return;
    }
    if (currentWeapon) currentWeapon->object().SetActive(false);
    currentWeapon = id == noWeapon ? nullptr : weapons[std::min(id, Count(weapons) - 1)];
    if (currentWeapon) currentWeapon->object().SetActive(true);
    characterInfo->SetWeapon(currentWeapon);
}

void AIAggressive::SetShootingDistance(float distance) {
    // Only the first change is saved: after 25, 40 and then 60, a reset goes back to 25, not to
    // 40.
    if (!shootingDistanceRestore) shootingDistanceRestore = defaultShootingDistance;
    defaultShootingDistance = distance;
    sqrShootingDistance = Square(distance);
}

void AIAggressive::UpdateAggressiveAI() {
    if (characterInfo->IsStunned() || !agent->IsOnMesh()) return;
    StandAtEndOfWay();
    if (target) TurnToTarget();
    if (IsPaused()) {
        // This runs ahead of the delay check, so flinching does not prolong the pause. Stopping at
        // exactly 0 lets the next line restore the radius once, as the pause ends.
        pauseFromProtect = std::max(pauseFromProtect - Time::Delta(), 0.f);
        if (!IsPaused()) protectAreaDistance = originalPDistance;
    }
    // The frame in which the delay runs out still returns here; the decision comes in the next
    // one.
    if (handicap > 0) {
        handicap -= Time::Delta();
        return;
    }
    Decide();
    BoardWithin(boardingDistance);
}

bool AIAggressive::BoardWithin(float distance) {
    // Without backToVehicle, it would get in whenever its path ended near its car.
    if (!backToVehicle || !hasVehicle || agent->RemainingDistance() >= distance) return false;
    hasVehicle->EnterCar(*aiCharacterController);
    return true;
}

bool AIAggressive::UnstreamInVehicle() {
    return BoardWithin(hurriedBoardingDistance);
}

void AIAggressive::GetHit(Object* enemy, bool surprised) {
    Singleplayer& rules = *Singleplayer::Instance();
    // From a delay of 0.9, a hit by the player gives 1.2 but one by an AI gives 1. The lower bound
    // makes up for a delay that has run slightly below zero.
    handicap = enemy == rules.Player ? handicap + flinchFromPlayer
                                     : Clamp(handicap + flinchFromAI, flinchFromAI, longestFlinchFromAI);
    characterInfo->ToggleHit();
    if (characterInfo->CurrentMovement() == MovementType::jogging &&
        agent->RemainingDistance() < defaultShootingDistance)
        StandAndAim();
    if (objective == Objective::Protect && !targetVisible) PauseFromProtect();
    if (surprised) lateAlert = true;
    if (enemy && targets.size() > 1 && enemy != target && !targetVisible) TurnOnAttacker(*enemy);
    rules.AskForHelp(*aiCharacterController, enemy);
}

void AIAggressive::TurnOnAttacker(Object& enemy) {
    SetTarget(&enemy);
    // The target has changed even if this returns. A spell already under way must keep its saved
    // objective, which a second exchange would overwrite with Protect.
    if (tmpObjective != Objective::None || (objective != Objective::Protect && objective != Objective::Follow)) return;
    tmpObjective = std::exchange(objective, Objective::Protect);
    // A follower fights back round the place where it stands, while a guard keeps the area it has.
    if (tmpObjective == Objective::Follow) SetProtectedArea(position(), skirmishRadius, true);
    PauseFromProtect();
    movingToDestination = false;
}

void AIAggressive::HelpOther(Object* enemy) {
    const bool available = objective == Objective::Follow || initialProtect;
    if (!enemy || !available || targetVisible || IsPaused() || tmpObjective != Objective::None) return;
    tmpObjective = std::exchange(objective, Objective::Protect);
    PauseFromProtect();
    SetProtectedArea(enemy->position(), skirmishRadius, true);
    SetTarget(enemy);
    movingToDestination = false;
}

void AIAggressive::OnDeath() {
    if (hasVehicle) hasVehicle->CopDied(*aiCharacterController);
    // The listener is cleared before the message goes out, so a second call does not tell it
    // again.
    if (Object* listener = std::exchange(announceAIDeath, nullptr)) listener->Send(Msg::OnAIDeath);
}

}  // namespace corvadine
