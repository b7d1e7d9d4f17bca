/*
 * Moves AI characters between the pools of free ones and the lists of those that are out, and
 * spreads alarms among the pedestrians. A spawn takes a character out of a pool, and BringOut then
 * lists, places and activates it; TrashActor leads back. Whether a character was made for the
 * pedestrian pool decides which pool it returns to, whatever list it was in. Start has to fill the
 * pools and square the stream distances before anything is spawned or streamed.
 */
#include "world/ai/actors_manager.h"

#include "core/singleplayer.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/nav_areas.h"

namespace corvadine {
namespace {

using CharacterType = CharacterInfo::CharacterType;

// Has to match the number of robber types, as CreateRobber uses the type as an index into the
// models: 0 to 3.
constexpr int robberTypeCount = 4;
constexpr int pooledOfficers = 10;
constexpr int pooledRobbers = 12;

constexpr float alarmInterval = 2;
constexpr float alarmRadius = 50;
constexpr float generalAlarmRadius = 200;
/// A theft is noticed all round within the first of these, and only ahead within the second.
constexpr float sqrEarshot = 1250;
// 50 m squared; the earshot above is about 35 m. A pedestrian 40 m away gives 1600, so he notices
// only what lies ahead of him.
constexpr float sqrEyeshot = 2500;
constexpr float eyeshotAngle = 90;

// How a driver gets away from his car.
constexpr float scrambleSeconds = 3;
constexpr float scrambleDistance = 15;

/// Takes the first fitting character that is free out of a pool.
AICharacterController* TakeFrom(ActorsManager::Actors& pool, const std::function<bool(const CharacterInfo&)>& fits) {
    // Being in the pool is not enough: TrashActor puts a character there before its caller has
    // switched it off, so an active one is passed over.
    const auto found = std::ranges::find_if(pool, [&](const AICharacterController* actor) {
        return !actor->object().IsActive() && fits(*actor->characterInfo);
    });
    if (found == pool.end()) return nullptr;
    AICharacterController* actor = *found;
    // From here on the character is in no pool. It is out of reach of later spawns until
    // TrashActor returns it.
    pool.erase(found);
    return actor;
}

auto OfType(CharacterType type) {
    return [type](const CharacterInfo& character) { return character.characterType == type; };
}

int AlertedCopsIn(const ActorsManager::Actors& actors) {
    return static_cast<int>(std::ranges::count_if(actors, &AICharacterController::IsCopAlerted));
}

}  // namespace

// SpawnStreetCop picks a random model, so that list must not be empty, while the robbers' list
// must hold exactly one model for each type.
void ActorsManager::Validate(Wiring& wiring) const {
    wiring.RequireAtLeast(civilianModels, 1, "civilianModels");
    wiring.RequireAtLeast(streetCopModels, 1, "streetCopModels");
    wiring.Require(swatModel, "swatModel");
    wiring.Require(fbiModel, "fbiModel");
    wiring.RequireCount(robbersModels, robberTypeCount, "robbersModels");
}

void ActorsManager::Start() {
    // From metres to square metres, to be compared with SqrDistance: 100 becomes 10,000 and 200
    // becomes 40,000. This must run only once, or the values are squared again.
    pedsStreamDistance = Square(pedsStreamDistance);
    actorsStreamDistance = Square(actorsStreamDistance);

    for (const std::vector<Template>* models : {&civilianModels, &streetCopModels}) {
        for (const Template& model : *models) pedsCache.emplace_back(CreateActor(model))->createdAsPed = true;
    }
    // Fills the second pool with 10 SWAT officers, 10 FBI agents and 12 robbers of each of the 4
    // types, 68 in all.
    const auto stock = [&](const Template& model, int count) {
        for (int i = 0; i < count; ++i) actorsTrash.emplace_back(CreateActor(model));
    };
    stock(swatModel, pooledOfficers);
    stock(fbiModel, pooledOfficers);
    for (const Template& model : robbersModels) stock(model, pooledRobbers);

    ++Singleplayer::Instance()->readyToSetupPlayer;
}

// The new character is switched off at once and put in no list; the caller either pools it or
// brings it out.
AICharacterController& ActorsManager::CreateActor(const Template& model) {
    Object& character = Instantiate(model, &object());
    character.SetActive(false);
    return *character.Get<AICharacterController>();
}

// Makes a new character when none is free. It joins the pool only when it is trashed, so the pool
// grows to the greatest number ever needed at once.
AICharacterController& ActorsManager::TakeActor(const std::function<bool(const CharacterInfo&)>& fits,
                                                const Template& model) {
    AICharacterController* pooled = TakeFrom(actorsTrash, fits);
    return pooled ? *pooled : CreateActor(model);
}

// A character is in at most one of the two loaded lists, and one that is already listed stays
// where it is. A cop from the pedestrian pool who is given a post goes to the actors, so the
// pedestrian scans leave him alone.
void ActorsManager::List(AICharacterController& actor, bool _static) {
    if (_static) AddUnique(actorsStatic, &actor);
    if (Contains(pedsLoaded, &actor) || Contains(actorsLoaded, &actor)) return;
    (actor.createdAsPed && !_static ? pedsLoaded : actorsLoaded).emplace_back(actor);
}

void ActorsManager::BringOut(AICharacterController& actor, Pose pose, bool _static) {
    List(actor, _static);
    // Placed before he is switched on, so that he is never active at his old spot.
    actor.transform().SetPose(pose.position, pose.rotation);
    actor.object().SetActive(true);
}

AICharacterController* ActorsManager::Arm(AICharacterController& actor, Pose pose, CharacterInfo* target, int weapon,
                                          bool _static) {
    actor.Respawned();
    BringOut(actor, pose, _static);
    actor.characterInfo->ChangeMovement(MovementType::idle);
    actor.MakeAggressive(target ? &target->object() : nullptr, weapon, _static);
    return &actor;
}

AICharacterController* ActorsManager::SpawnStreetCop(Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon,
                                                     bool _static) {
    // Looks in three places: the pedestrian pool, then the other pool, which holds the extra cops
    // made earlier, and last a new one of a random model.
    AICharacterController* cop = TakeFrom(pedsCache, OfType(CharacterType::StreetCop));
    if (!cop) cop = &TakeActor(OfType(CharacterType::StreetCop), Random("actor pools").Pick(streetCopModels));
    return Arm(*cop, {position, Quat::Euler(rotation)}, target, weapon, _static);
}

AICharacterController* ActorsManager::SpawnSwat(Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon,
                                                bool _static) {
    AICharacterController& officer = TakeActor(OfType(CharacterType::SWAT), swatModel);
    return Arm(officer, {position, Quat::Euler(rotation)}, target, weapon, _static);
}

AICharacterController* ActorsManager::SpawnFBI(Vec3 position, Vec3 rotation, CharacterInfo* target, int weapon,
                                               bool _static) {
    AICharacterController& agent = TakeActor(OfType(CharacterType::FBI), fbiModel);
    return Arm(agent, {position, Quat::Euler(rotation)}, target, weapon, _static);
}

// Unlike Arm, this does not call Respawned, since he is the same officer as before. BringOut lists
// him again if the lists were cleared while he sat in the car.
void ActorsManager::SpawnCarCop(AICharacterController& cop, Vec3 position, Vec3 rotation, CharacterInfo* target,
                                int weapon) {
    BringOut(cop, {position, Quat::Euler(rotation)}, false);
    cop.characterInfo->ChangeMovement(MovementType::idle);
    cop.MakeAggressive(target ? &target->object() : nullptr, weapon, false);
}

AICharacterController* ActorsManager::CreateRobber(int robberType, Vec3 position, Vec3 rotation) {
    const auto fits = [&](const CharacterInfo& character) {
        return character.characterType == CharacterType::Robber && static_cast<int>(character.robberType) == robberType;
    };
    // The model is looked up even when the pool has a fitting robber, so the type must be a valid
    // index in any case.
    AICharacterController& robber = TakeActor(fits, robbersModels[robberType]);
    robber.Respawned();
    robber.transform().SetPose(position, Quat::Euler(rotation));
    return &robber;
}

void ActorsManager::SpawnCivilian(Vec3 position, Vec3 rotation, Object* alerted) {
    // There is no fallback to a new character here, so the number of civilians stays as Start made
    // it.
    AICharacterController* civilian = TakeFrom(pedsCache, OfType(CharacterType::Civilian));
    if (!civilian) return;
    BringOut(*civilian, {position, Quat::Euler(rotation)}, false);
    if (alerted) {
        civilian->IncreaseInteligence(scrambleSeconds, scrambleDistance, NavArea::pavements, true);
    } else {
        civilian->MakePedestrian();
    }
}

void ActorsManager::TrashActor(AICharacterController& actor) {
    // One who was streamed out at his post has kept it until now.
    if (actor.aiAggressive) actor.aiAggressive->ClearProtectedArea();
    // Taken out of both lists, because a pedestrian cop who held a post was among the actors. He
    // still returns to the pedestrian pool. Adding uniquely makes a second call harmless.
    std::erase(pedsLoaded, &actor);
    std::erase(actorsLoaded, &actor);
    AddUnique(actor.createdAsPed ? pedsCache : actorsTrash, &actor);
}

int ActorsManager::AlertPedsThat(const std::function<bool(const Object&)>& notice, Object* threat) {
    int alertedCops = 0;
    for (AICharacterController* ped : pedsLoaded) {
        // An inactive one sits in a police car.
        if (!ped->object().IsActive() || !notice(ped->object())) continue;
        ped->SetAlerted(threat, false);
        // Asked after the alarm, so the count holds cops alerted just now as well as those who
        // already were.
        if (ped->IsCopAlerted()) ++alertedCops;
    }
    return alertedCops;
}

int ActorsManager::AlertPeds(Object* runFrom, Vec3 location, bool everyone) {
    // A result of 0 can thus also mean that the alarm was skipped. A general alarm is never
    // skipped, but it restarts the two seconds for ordinary ones.
    if (!everyone && Time::Now() - lastAlert < alarmInterval) return 0;
    lastAlert = Time::Now();
    // An ordinary alarm reaches 50 m, so 2500 squared: a pedestrian 45 m from the place gives 2025
    // and hears it, however far the threat itself is. A general one reaches 200 m.
    const float sqrRadius = Square(everyone ? generalAlarmRadius : alarmRadius);
    const auto hears = [&](const Object& ped) {
        return SqrDistance(ped.position(), runFrom->position()) < sqrRadius ||
               SqrDistance(ped.position(), location) < sqrRadius;
    };
    return AlertPedsThat(hears, runFrom);
}

// Has no waiting time and leaves that of AlertPeds untouched.
int ActorsManager::SoftAlertCops(Object* target) {
    const auto witnesses = [&](const Object& ped) {
        const Vec3 way = target->position() - ped.position();
        return SqrLength(way) < sqrEarshot ||
               (SqrLength(way) < sqrEyeshot && Angle(ped.transform().Forward(), way) < eyeshotAngle);
    };
    return AlertPedsThat(witnesses, target);
}

int ActorsManager::LoadedPedsCount() const {
    return Count(pedsLoaded);
}

int ActorsManager::LoadedActorsCount() const {
    return Count(actorsLoaded);
}

// The index is only a position in a list that changes as characters come and go, so it should not
// be kept. Null may mean an index out of range, someone who is no alerted cop, or an inactive one;
// a search through the list has to go on past it.
Object* ActorsManager::GetOnDutyCop(int index, Loaded type) const {
    const Actors& loaded = type == Loaded::Peds ? pedsLoaded : actorsLoaded;
    if (!HasIndex(loaded, index) || !loaded[index]->IsCopAlerted()) return nullptr;
    // One who has got back into his car does not look on from the kerb where he boarded.
    Object& cop = loaded[index]->object();
    return cop.IsActive() ? &cop : nullptr;
}

// Also counts alerted cops who are inactive, such as those back in their cars, whom GetOnDutyCop
// leaves out.
int ActorsManager::CopsOnDuty() const {
    return AlertedCopsIn(pedsLoaded) + AlertedCopsIn(actorsLoaded);
}

}  // namespace corvadine
