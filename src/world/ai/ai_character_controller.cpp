/*
 * Runs an AI human's life from one frame to the next. Update counts down a corpse or hands the
 * frame to the brain that activeAI names, while alerts, hits and taser shots decide whether that
 * brain should change. EnableAI is the switch between the two. GetDead either starts a getaway or
 * leaves a body, and OnEnable brings a dead fighter back through Respawned. While StayInteligent
 * keeps inteligent set, death is ignored.
 */
#include "world/ai/ai_character_controller.h"

#include "core/game_manager.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_cop.h"
#include "world/ai/ai_pedestrian.h"
#include "world/ai/nav_areas.h"

namespace corvadine {
namespace {

using CharacterType = CharacterInfo::CharacterType;
using RobberType = CharacterInfo::RobberType;

constexpr float normalHealth = 100;
constexpr float toughHealth = 150;
constexpr int sidearm = 0;

constexpr float corpseSeconds = 15;
constexpr Vec3 morgue{3000, 3000, 3000};
constexpr float deathPush = 50;
// How someone who must not die gets away.
constexpr float getawaySeconds = 30;
constexpr float getawaySearchDistance = 10;

bool PlayerIsRobber() {
    return GameManager::Instance()->playerTeam == GameManager::Robber;
}

}  // namespace

// aiAggressive and aiCop are left out because some characters lack them; code that uses them tests
// first or counts on its caller.
void AICharacterController::Validate(Wiring& wiring) const {
    wiring.Require(characterInfo, "characterInfo");
    wiring.Require(aiPedestrian, "aiPedestrian");
    wiring.Require(rigidBody, "rigidBody");
    wiring.Require(agent, "agent");
}

void AICharacterController::OnEnable() {
    dice = RandomStreamAt("ai", position());
    // Undoes the switch-off in GetDead, without which a returning character could not walk.
    agent->SetEnabled(true);
    if (aiAggressive && !characterInfo->IsAlive()) Respawned();
}

void AICharacterController::OnDisable() {
    // The routine that would close the window ends with the object.
    inteligent = false;
    aiPedestrian->searchDistance = AIPedestrian::defaultSearchDistance;
    // A link may be half crossed, and the body would otherwise come back with its collisions still
    // off.
    LeaveLink();
}

void AICharacterController::Update() {
    if (dead) {
        bodyDisposeTimer -= Time::Delta();
        if (bodyDisposeTimer > 0) return;
        characterInfo->ClearRagdoll();
        transform().SetPosition(morgue);
    } else if (activeAI == AITypes::Aggressive) {
        aiAggressive->UpdateAggressiveAI();
    } else {
        aiPedestrian->UpdatePedestrian();
        if (aiCop && aiCop->UpdateOffDutyCop()) SetAlerted(GameManager::Instance()->Player, true);
    }
}

bool AICharacterController::IsCopAlerted() const {
    return IsCop() && activeAI == AITypes::Aggressive && !dead && !aiAggressive->lateAlert;
}

bool AICharacterController::IsPedAlerted() const {
    return aiPedestrian->IsAlerted();
}

bool AICharacterController::SameTeam() const {
    return !PlayerIsRobber() && (IsCop() || characterInfo->characterType != CharacterType::Robber);
}

void AICharacterController::EnableAI(AITypes ai) {
    activeAI = ai;
    aiPedestrian->SetEnabled(ai == AITypes::Pedestrian);
    if (aiAggressive) aiAggressive->SetEnabled(ai == AITypes::Aggressive);
}

// The character must have an aggressive brain. The reset comes first so that it cannot undo the
// weapon and target chosen here.
void AICharacterController::MakeAggressive(Object* target, int weapon, bool asStatic) {
    if (weapon == randomWeapon) weapon = dice.Range(0, Count(aiAggressive->weapons));
    aiAggressive->ResetSettings();
    aiAggressive->SetWeapon(weapon);
    EnableAI(AITypes::Aggressive);
    _static = asStatic;
    if (target) aiAggressive->AddTarget(target);
}

void AICharacterController::MakePedestrian() {
    aiPedestrian->ResetSettings();
    if (aiAggressive) aiAggressive->ResetSettings();
    // Follows the reset, which clears isMoving and searchAreas; the other way round he would stand
    // still.
    aiPedestrian->SetMoving(false);
    EnableAI(AITypes::Pedestrian);
}

void AICharacterController::StartRunning() {
    aiPedestrian->ResetSettings();
    // With his own position as destination he has arrived at once, so the next thought picks a
    // fresh waypoint or the objective.
    aiPedestrian->ResetDestination();
    aiPedestrian->SetMoving(true);
    EnableAI(AITypes::Pedestrian);
}

void AICharacterController::SendToObjective(Object* objective) {
    StartRunning();
    aiPedestrian->SetObjective(objective);
}

void AICharacterController::IncreaseInteligence(float time, float searchDistance, AreaMask allowedAreas,
                                                bool firstSpawn) {
    // Must precede the search settings: it sets searchAreas to the pavements and would overwrite
    // allowedAreas.
    if (firstSpawn) StartRunning();
    aiPedestrian->searchDistance = searchDistance;
    aiPedestrian->searchAreas = allowedAreas;
    Run(StayInteligent(time));
}

Routine AICharacterController::StayInteligent(float time) {
    inteligent = true;
    co_await Seconds(time);
    aiPedestrian->searchDistance = AIPedestrian::defaultSearchDistance;
    aiPedestrian->searchAreas = NavArea::offTheRoad;
    inteligent = false;
}

void AICharacterController::SetAlerted(Object* enemy, bool late) {
    // Someone already fighting keeps his weapon and target, which MakeAggressive would set anew.
    if (dead || characterInfo->IsStunned() || activeAI != AITypes::Pedestrian) return;
    if (IsPedestrianOnly()) {
        aiPedestrian->SetAlerted(enemy);
    } else if (IsCop()) {
        if (late) aiAggressive->lateAlert = true;
        MakeAggressive(enemy, sidearm, false);
    }
}

void AICharacterController::GetHit(Object* enemy) {
    if (IsPedestrianOnly()) return;
    if (activeAI == AITypes::Aggressive) return aiAggressive->GetHit(enemy, false);

    characterInfo->ChangeMovement(MovementType::idle);
    aiAggressive->GetHit(enemy, true);
    if (dontDie && characterInfo->IsAlive()) MakeAggressive(enemy, sidearm, false);
}

void AICharacterController::AfterTasered(Object* enemy) {
    if (activeAI != AITypes::Pedestrian) return;
    if (IsPedestrianOnly()) {
        // SetAlerted would ignore an enemy he already flees, and he would not be set running again
        // after the shock.
        aiPedestrian->ForceAlerted(enemy);
    } else if (SameTeam()) {
        aiPedestrian->SetMoving(false);
    } else if (PlayerIsRobber() && IsCop()) {
        SetAlerted(enemy, true);
    }
}

void AICharacterController::GetDead() {
    // Covers the getaway below too: while its 30 seconds last, another lethal hit changes nothing.
    if (inteligent) return;
    if (std::exchange(_static, false)) std::erase(ActorsManager::Instance()->actorsStatic, this);
    if (activeAI == AITypes::Aggressive) aiAggressive->OnDeath();

    if (dontDie) {
        IncreaseInteligence(getawaySeconds, getawaySearchDistance, NavArea::outsideShops, true);
        // Comes second, as IncreaseInteligence has just set him running.
        characterInfo->ChangeMovement(MovementType::jogging);
    } else {
        dead = true;
        LeaveLink();
        const Vec3 blast = characterInfo->explosionForce;
        const Vec3 shot = GameManager::Instance()->Player->transform().Forward() * deathPush;
        // With no explosion recorded, the body is thrown the way the player faces, whoever killed
        // it.
        characterInfo->ToggleDeath(blast != Vec3::zero ? blast : shot);
        bodyDisposeTimer = corpseSeconds;
        agent->SetEnabled(false);
    }
    if (aiAggressive) aiAggressive->SetEnabled(false);
}

void AICharacterController::Respawned() {
    dead = false;
    if (!aiAggressive) return;
    const CharacterType type = characterInfo->characterType;
    const RobberType robber = characterInfo->robberType;
    // A SWAT man gets 150 against a robber player but 100 against a cop, unless one of the other
    // conditions holds. Characters without an aggressive brain have left above with their health
    // untouched.
    const bool tough = aiAggressive->increasedAggressivity ||
                       ((type == CharacterType::SWAT || type == CharacterType::FBI) && PlayerIsRobber()) ||
                       robber == RobberType::RobberModern || robber == RobberType::RobberSuit;
    characterInfo->SetHealth(tough ? toughHealth : normalHealth);
}

void AICharacterController::FullCharacterReset() {
    inteligent = false;
    // Set directly because EnableAI would switch the pedestrian brain on; a later call such as
    // MakePedestrian or MakeAggressive does that.
    activeAI = AITypes::Pedestrian;
    aiPedestrian->SetEnabled(false);
    aiPedestrian->ResetSettings();
    if (aiAggressive) {
        aiAggressive->SetEnabled(false);
        aiAggressive->ResetSettings();
    }
    characterInfo->ChangeMovement(MovementType::idle);
}

}  // namespace corvadine
