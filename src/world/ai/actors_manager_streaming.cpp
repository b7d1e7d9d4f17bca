#include "core/singleplayer.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/nav_areas.h"
#include "world/streaming/players_sight.h"
#include "world/traffic/car_ai_police_chase.h"

namespace corvadine {
namespace {

constexpr float scanInterval = 1;
/// A scan that took someone away is followed by the next this many seconds sooner.
constexpr float busyScanHeadStart = 0.5f;

constexpr int lastSpawnSearch = 6;
/// The share of the stream distance at which pedestrians appear.
constexpr float spawnRangeShare = 0.9f;
/// Metres further to the sides that each search may look.
constexpr float spawnSpread = 10;
constexpr float restrictedRadius = 50;
constexpr float pavementSearchRadius = 50;
constexpr float crowdRadius = 100;
constexpr float personalSpace = 5;
constexpr float edgeMargin = 1;
constexpr float pavementCrossing = 3;
constexpr float clearWayAhead = 6;

/// Someone whom the player can still see stays, but not beyond this many times the stream distance, so that those
/// watched walking off down a long street do not gather there.
constexpr float seenPedsReach = 2;

/// While the player drives, at most one street cop appears in this many seconds for each wanted level.
constexpr float copSpawnInterval = 10;

float SqrDistanceToPlayer(const AICharacterController& actor) {
    return SqrDistance(actor.position(), PlayerPosition::Instance()->position());
}

bool IsOutBeyond(const AICharacterController& actor, float sqrRange) {
    return actor.object().IsActive() && SqrDistanceToPlayer(actor) >= sqrRange;
}

/// There is no fog yet at the stream distance, so a passer-by who left there would vanish before the player's eyes. One
/// who stays still counts against the crowd, which keeps the number of people as it was.
bool StaysInSight(const AICharacterController& ped, float sqrRange) {
    return sqrRange > 0 && SqrDistanceToPlayer(ped) < sqrRange * Square(seenPedsReach) &&
           IsInPlayersSight(ped.transform().WorldPose(), Outline::person);
}

/// Counts a step, and tells when the next scan is due.
bool IsDue(float& sinceLastScan) {
    sinceLastScan += Time::step;
    if (sinceLastScan <= scanInterval) return false;
    sinceLastScan = 0;
    return true;
}

/// One of the four ways of the compass, if possible one along the pavement.
Quat ChooseHeading(Vec3 from) {
    const int first = Random("pedestrians").Range(-2, 3);
    Quat heading;
    for (int quarter = first; quarter < first + 4; ++quarter) {
        heading = Quat::Yaw(static_cast<float>(quarter) * 90);
        if (!NavMesh::Raycast(from, from + heading * Vec3::forward * clearWayAhead, NavArea::pavements)) break;
    }
    return heading;
}

}  // namespace

void ActorsManager::StepUpdate() {
    if (IsDue(pedsUnstreamDt)) UnstreamPeds(pedsStreamDistance);
    if (IsDue(pedsStreamDt) && requestPeds && activePeds < maxPeds) {
        if (const std::optional<Pose> spawn = FindSpawn(); spawn && SpawnPed(*spawn)) ++activePeds;
    }
    if (IsDue(actorsUnstreamDt)) UnstreamActors(actorsStreamDistance);
    if (IsDue(actorsStreamDt)) StreamStaticActors();
}

void ActorsManager::UnstreamAllActors() {
    UnstreamPeds(0);
    UnstreamActors(0);
    // What is left sits in police cars, which list their officers again as they let them out.
    pedsLoaded.clear();
    actorsLoaded.clear();
}

void ActorsManager::StreamOut(AICharacterController& actor) {
    const bool keepsPost =
        actor._static || actor.characterInfo->characterType == CharacterInfo::CharacterType::JobStaticActor;
    if (keepsPost) {
        std::erase(actorsLoaded, &actor);
    } else {
        if (actor.aiAggressive && actor.aiAggressive->hasVehicle) actor.aiAggressive->hasVehicle->RemoveCop(actor);
        TrashActor(actor);
    }
    actor.object().SetActive(false);
}

void ActorsManager::UnstreamPeds(float sqrRange) {
    for (AICharacterController* ped : Actors(pedsLoaded)) {
        if (!IsOutBeyond(*ped, sqrRange) || StaysInSight(*ped, sqrRange) ||
            (ped->IsCopAlerted() && ped->aiAggressive->UnstreamInVehicle()))
            continue;
        StreamOut(*ped);
        --activePeds;
        pedsUnstreamDt = busyScanHeadStart;
        if (sqrRange > 0) return;
    }
}

void ActorsManager::UnstreamActors(float sqrRange) {
    for (AICharacterController* actor : Actors(actorsLoaded)) {
        if (!IsOutBeyond(*actor, sqrRange)) continue;
        StreamOut(*actor);
        actorsUnstreamDt = busyScanHeadStart;
        if (sqrRange > sweepingStreamDistance) return;
    }
}

void ActorsManager::StreamStaticActors() {
    for (AICharacterController* actor : actorsStatic) {
        if (actor->object().IsActive()) continue;
        const bool inRange = SqrDistanceToPlayer(*actor) < pedsStreamDistance;
        if (actor->inverseStream && !inRange) {
            actor->inverseStream = false;
            return;
        }
        if (!actor->inverseStream && inRange) {
            AddUnique(actorsLoaded, actor);
            return actor->object().SetActive(true);
        }
    }
}

std::optional<Pose> ActorsManager::FindSpawn() {
    const Transform& player = PlayerPosition::Instance()->transform();
    const Vec3 ahead = player.Position() + player.Forward() * spawnRangeShare * std::sqrt(pedsStreamDistance);
    for (; spawnSearches <= lastSpawnSearch; ++spawnSearches) {
        const float aside = Random("pedestrians").Range(-spawnSpread, spawnSpread) * static_cast<float>(spawnSearches);
        if (const std::optional<Vec3> point = SpawnPointNear(ahead + player.Right() * aside)) {
            spawnSearches = 0;
            return Pose{*point, ChooseHeading(*point)};
        }
    }
    spawnSearches = 1;
    return std::nullopt;
}

std::optional<Vec3> ActorsManager::SpawnPointNear(Vec3 candidate) const {
    if (pedsRestrictedArea && SqrDistance(candidate, *pedsRestrictedArea) < Square(restrictedRadius)) return {};
    const std::optional<NavSample> pavement = NavMesh::Sample(candidate, pavementSearchRadius, NavArea::pavements);
    if (!pavement || IsCrowded(pavement->position)) return {};

    const std::optional<Vec3> edge = NavMesh::ClosestEdge(pavement->position, NavArea::pavements);
    if (!edge || SqrDistance(*edge, pavement->position) > Square(edgeMargin)) return edge;
    const Vec3 across = *edge + Normalized((*edge - candidate).WithY(0)) * pavementCrossing;
    const std::optional<NavSample> inside = NavMesh::Sample(across, edgeMargin, NavArea::pavements);
    return inside ? std::optional(inside->position) : std::nullopt;
}

bool ActorsManager::IsCrowded(Vec3 point) const {
    const auto countWithin = [&](float radius) {
        return std::ranges::count_if(pedsLoaded, [&](const AICharacterController* ped) {
            return SqrDistance(ped->position(), point) < Square(radius);
        });
    };
    return countWithin(crowdRadius) >= pedsDensity || countWithin(personalSpace) > 0;
}

bool ActorsManager::SpawnPed(Pose pose) {
    AICharacterController* ped = ChoosePed();
    if (!ped) return false;
    std::erase(pedsCache, ped);
    ped->Respawned();
    BringOut(*ped, pose, false);

    const Singleplayer& rules = *Singleplayer::Instance();
    if (ped->IsCop() && rules.RobberyInProgress()) {
        ped->MakeAggressive(rules.Player, 0, false);
    } else {
        ped->MakePedestrian();
    }
    return true;
}

AICharacterController* ActorsManager::ChoosePed() {
    const int start = Random("pedestrians").Range(0, Count(pedsCache));
    AICharacterController* spareCop = nullptr;
    for (int i = 1; i <= Count(pedsCache); ++i) {
        AICharacterController* ped = pedsCache[(start + i) % Count(pedsCache)];
        const bool skipped = ped->object().IsActive() || (ped->IsCop() && HoldsBackCop());
        if (!skipped && (!ped->IsCop() || Singleplayer::Instance()->sendReinforcement)) return ped;
        spareCop = skipped ? nullptr : ped;
    }
    return spareCop;
}

bool ActorsManager::HoldsBackCop() {
    const int wantedLevel = Singleplayer::Instance()->PlayerWantedLevel();
    if (wantedLevel == 0 || !PlayerPosition::Instance()->InVehicle()) return false;
    if (Time::Now() - lastCopSpawn <= copSpawnInterval * static_cast<float>(wantedLevel)) return true;
    lastCopSpawn = Time::Now();
    return Random("pedestrians").Chance(0.5f);
}

}  // namespace corvadine
