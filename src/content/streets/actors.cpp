#include "content/streets/actors.h"

#include "content/characters/character_builder.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "player/character/character_info.h"
#include "player/character/low_weapon_info.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/ai_cop.h"
#include "world/ai/ai_pedestrian.h"

namespace corvadine::content {
namespace {

/// The pedestrian pool. Whoever appears is drawn from those who are not out, so it takes many spare civilians to keep a
/// fleeing robber from meeting a fresh cop at every corner. Police cars take their first crews from it too.
constexpr int pooledCivilians = 38;
constexpr int pooledStreetCops = 2;
/// All of them may be in the player's part of town at once.
constexpr int pedestriansInTheStreets = 16;

enum WeaponIndex : int {
    ServicePistol = 1,
    StreetPistol = 2,
    MachinePistol = 4,
    PoliceSmg = 5,
    Smg = 6,
    SawnOff = 8,
    RiotShotgun = 9,
    WoodenRifle = 10,
    Carbine = 11,
    CompactRifle = 12,
};

/// Jobs choose among a role's weapons by their place in this list.
std::vector<int> ArsenalOf(Role role) {
    switch (role) {
    case Role::StreetCop: return {ServicePistol, RiotShotgun};
    case Role::Swat: return {PoliceSmg, Carbine, RiotShotgun};
    case Role::Fbi: return {ServicePistol, PoliceSmg, Carbine, RiotShotgun};
    case Role::Gangster: return {StreetPistol, SawnOff, MachinePistol};
    case Role::ModernRobber: return {StreetPistol, Smg, WoodenRifle};
    case Role::SuitRobber: return {SawnOff, CompactRifle, Smg};
    case Role::Guard: return {ServicePistol, PoliceSmg, RiotShotgun};
    case Role::Clerk: return {StreetPistol, SawnOff};
    default: return {};
    }
}

void AddArmedBrain(AICharacterController& actor, std::vector<Ref<LowWeaponInfo>> weapons) {
    auto& brain = actor.object().Add<AIAggressive>();
    brain.SetEnabled(false);
    brain.aiCharacterController = actor;
    brain.characterInfo = actor.characterInfo;
    brain.agent = actor.agent;
    brain.weapons = std::move(weapons);
    actor.aiAggressive = brain;
}

AICharacterController& Build(Look look, const std::vector<int>& arsenal, Pose pose, Object* parent) {
    Object& root = NewObject("Actor", pose.position, pose.rotation);
    if (parent) root.SetParent(parent);
    const Character character = AddCharacter(root, look, arsenal);
    auto& agent = root.Add<NavAgent>();
    agent.movesTransform = false;

    auto& actor = root.Add<AICharacterController>();
    character.info.isAI = actor;
    actor.characterInfo = character.info;
    actor.rigidBody = character.info.rigidBody;
    actor.agent = agent;
    actor.aiPedestrian = root.Add<AIPedestrian>();
    actor.aiPedestrian->aiCharacterController = actor;
    actor.aiPedestrian->SetEnabled(false);
    if (!arsenal.empty()) AddArmedBrain(actor, character.weapons);
    if (look.role == Role::StreetCop) actor.aiCop = root.Add<AICop>();
    return actor;
}

/// Each character that it makes is the next variant of the role.
Template Casting(Role role, int firstVariant = 0) {
    return [look = Look{role, firstVariant - 1}]() mutable -> Object& {
        ++look.variant;
        return BuildActor(look).object();
    };
}

}  // namespace

AICharacterController& BuildActor(Look look, Pose pose, Object* parent) {
    return Build(look, ArsenalOf(look.role), pose, parent);
}

AICharacterController& BuildBystander(Look look, Pose pose, Object* parent) {
    AICharacterController& bystander = Build(look, {}, pose, parent);
    bystander.characterInfo->characterType = CharacterInfo::CharacterType::JobStaticActor;
    return bystander;
}

ActorsManager& BuildActorPools() {
    auto& pools = NewObject("ActorsManager").Add<ActorsManager>();
    pools.maxPeds = pools.pedsDensity = pedestriansInTheStreets;
    for (int i = 0; i < pooledCivilians; ++i) pools.civilianModels.push_back(Casting(Role::Civilian, i));
    for (int i = 0; i < pooledStreetCops; ++i) pools.streetCopModels.push_back(Casting(Role::StreetCop, i));
    pools.swatModel = Casting(Role::Swat);
    pools.fbiModel = Casting(Role::Fbi);
    // The first entry is for the robber type None, which no job asks for.
    pools.robbersModels = {Casting(Role::Gangster), Casting(Role::Gangster), Casting(Role::ModernRobber),
                           Casting(Role::SuitRobber)};
    return pools;
}

}  // namespace corvadine::content
