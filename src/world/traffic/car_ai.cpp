/*
 * Switches a car between its driving modes by setting the mode, the handling and which of the
 * driver components are enabled. The Make methods prepare a mode, and TakeTheWheel applies the
 * start speed and any held chase order when the hub is enabled. OnDisable undoes this: it stops
 * the routines and drivers and gives the car its own handling back. Delayed work, such as the
 * start of a chase, the watch for the player and the search for an escape route, runs in routines
 * whose handles keep a second one from starting beside the first.
 */
#include "world/traffic/car_ai.h"

#include "core/game_manager.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "world/ai/ai_cop.h"
#include "world/traffic/car_ai_drive_to_checkpoint.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/car_ai_path_find.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/car_ai_traffic_driving.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

constexpr float aiSteerAngle = 25;
constexpr FrictionCurve aiFriction{.extremumSlip = 0.5f, .extremumValue = 2, .asymptoteSlip = 1, .asymptoteValue = 1};
constexpr float trafficEntryKph = 40;
constexpr float kphPerMetrePerSecond = 3.6f;

// Compared with a squared speed, so it stands for 5 m/s, or 18 km/h.
constexpr float sqrCrashSpeed = 25;
constexpr float secondsStoppedByCrash = 10;
constexpr float chaseDelaySeconds = 1;
constexpr float patrolSightAngle = 120;

constexpr float fleeSteerAngle = 30;
constexpr float fleeCorneringSpeed = 35;
constexpr float fleeArrivalRadius = 15;
/// A fleeing car makes for a junction in a ring round a point this many metres ahead of the threat.
constexpr float fleeProbeDistance = 100;
constexpr float fleeRingInner = 100;
constexpr float fleeRingOuter = 250;

}  // namespace

void CarAI::Validate(Wiring& wiring) const {
    // The chase driver is not required, because its presence is what marks a cop car.
    wiring.Require(vehicleInfo, "vehicleInfo");
    wiring.Require(carController, "carController");
    wiring.Require(rigidBody, "rigidBody");
    wiring.Require(aiObstacles, "aiObstacles");
    wiring.Require(aiPathFind, "aiPathFind");
    wiring.Require(aiTrafficDriving, "aiTrafficDriving");
    wiring.Require(aiDriveToCheckpoint, "aiDriveToCheckpoint");
}

void CarAI::Start() {
    started = true;
    TakeTheWheel();
}

void CarAI::OnEnable() {
    // The first time is left to Start, so that the wheel is not taken twice.
    if (started) TakeTheWheel();
}

void CarAI::TakeTheWheel() {
    // 40 km/h becomes about 11.1 m/s. A start speed of 0 leaves the velocity alone, so a car that
    // is already rolling keeps its motion.
    if (startSpeed > 0) rigidBody->SetVelocity(transform().Forward() * startSpeed / kphPerMetrePerSecond);
    carController->selfDrive = true;
    carController->PowerEngine(true, false);
    if (makeCopOnDuty) {
        // The order was held back while the car was inactive. Given again now, it clears the
        // stored target.
        MakeCopOnDuty(makeCopOnDuty);
    } else if (IsCopCar() && !chaseSwitch) {
        ReactToWantedPlayer();
    }
}

void CarAI::ReactToWantedPlayer() {
    const Singleplayer& rules = *Singleplayer::Instance();
    if (rules.PlayerWantedLevel() == 0) return;
    // During a robbery, a level 1 player is left to the cops already on duty, if there are some.
    // Otherwise a car only watches while the player is in a vehicle or outside the wanted area.
    const bool onlyWatches = rules.RobberyInProgress()
                                 ? rules.PlayerWantedLevel() == 1 && VehicleStreamer::Instance()->CopsOnDuty() > 0
                                 : rules.playerController->IsInVehicle() || !rules.PlayerInWantedArea();
    if (onlyWatches) {
        StartOffDutyCopUpdate();
    } else {
        MakeCopOnDuty(rules.Player);
    }
}

void CarAI::OnDisable() {
    // Has to come before the routines are stopped: the signal would be cut off before it reached
    // its own StopSiren, and the siren would stay on.
    if (shortSirenAnimation) vehicleInfo->policeSiren->StopSiren(false);
    StopAllRoutines();
    DisableDrivers();
    carController->selfDrive = false;
    carController->PowerEngine(false, false);
    // Emptying the store lets the next AI mode take a fresh copy of the car's own values.
    if (ownHandling) SetHandling(*std::exchange(ownHandling, std::nullopt));
    if (IsCopCar()) vehicleInfo->UnlockVehicle();
}

void CarAI::DisableCarAI() {
    DisableDrivers();
    SetEnabled(false);
}

void CarAI::DisableDrivers() {
    aiObstacles->SetEnabled(false);
    aiPathFind->SetEnabled(false);
    aiTrafficDriving->SetEnabled(false);
    aiDriveToCheckpoint->SetEnabled(false);
    if (aiPoliceChase) aiPoliceChase->SetEnabled(false);
}

void CarAI::SetHandling(const Handling& handling) {
    carController->m_MaximumSteerAngle = handling.maxSteerAngle;
    for (int i = 0; i < CarController::wheelCount; ++i) {
        carController->m_WheelColliders[i]->forwardFriction = handling.friction[i][0];
        carController->m_WheelColliders[i]->sidewaysFriction = handling.friction[i][1];
    }
}

void CarAI::AIDefaultDriveSettings() {
    Handling own{carController->m_MaximumSteerAngle, {}};
    Handling ai{aiSteerAngle, {}};
    for (int i = 0; i < CarController::wheelCount; ++i) {
        const Wheel& wheel = *carController->m_WheelColliders[i];
        own.friction[i] = {wheel.forwardFriction, wheel.sidewaysFriction};
        ai.friction[i] = {aiFriction, aiFriction};
    }
    // Only the first call stores what it read. On a change from traffic to chase the wheels
    // already carry the AI's values, and storing those would lose the car's own.
    if (!ownHandling) ownHandling = own;
    SetHandling(ai);
    if (IsCopCar()) vehicleInfo->LockVehicle();
    // Clears the speed left by an earlier mode, so a caller that wants one must set it after this
    // call.
    startSpeed = 0;
}

void CarAI::MakeTrafficCar(RoadCheckpoint* firstTarget) {
    AIDefaultDriveSettings();
    currentAIType = CarAIType::TrafficCar;
    // Set before the hub is enabled below, since TakeTheWheel reads it at that moment.
    startSpeed = trafficEntryKph;
    // Drops a chase order that is still held, which would otherwise turn the car into a cop on
    // duty as it is enabled.
    makeCopOnDuty = nullptr;
    vehicleInfo->trafficVehicle = true;
    aiObstacles->IgnoreTarget(nullptr);
    aiObstacles->SetEnabled(true);
    aiTrafficDriving->SetTarget(firstTarget);
    aiTrafficDriving->SetEnabled(true);
    SetEnabled(true);
}

// For cop cars only, as the chase driver is used without a check. The hub is not enabled here.
void CarAI::MakeCopOnDuty(Object* target) {
    AIDefaultDriveSettings();
    currentAIType = CarAIType::PoliceChase;
    aiPoliceChase->SetTarget(target);
    aiObstacles->IgnoreTarget(target);
    makeCopOnDuty = object().IsActive() ? nullptr : target;
    // A new order during the delay only changes the target; the chase that is about to begin picks
    // it up.
    if (!chaseSwitch) chaseSwitch = Run(BeginChase());
}

Routine CarAI::BeginChase() {
    co_await Seconds(chaseDelaySeconds);
    // Left running, the short signal would reach its StopSiren and silence the chase.
    shortSirenAnimation.Stop();
    vehicleInfo->policeSiren->SetSirenType(PoliceSiren::SirenType::wail);
    vehicleInfo->policeSiren->StartSiren();
    // The other drivers let go of the drag before the chase takes note of it.
    fleeSearch.Stop();
    aiTrafficDriving->SetEnabled(false);
    aiDriveToCheckpoint->SetEnabled(false);
    aiObstacles->SetEnabled(true);
    aiPathFind->SetEnabled(true);
    aiPoliceChase->SetEnabled(true);
}

void CarAI::MakeRunFromPlayer(Object* player) {
    // A patrol car that is about to give chase has better things to do.
    if (chaseSwitch) return;
    AIDefaultDriveSettings();
    currentAIType = CarAIType::RunFromPlayer;
    // Must follow the default settings, which have just set 25 degrees.
    carController->m_MaximumSteerAngle = fleeSteerAngle;
    aiTrafficDriving->SetEnabled(false);
    aiObstacles->SetEnabled(true);
    aiPathFind->SetEnabled(true);
    aiDriveToCheckpoint->SetDrivingSettings(1, 0.5f, carController->m_Topspeed, fleeCorneringSpeed);
    // The pose is taken now, so the search works from where the threat stood at the call. A search
    // under way is not restarted.
    if (!fleeSearch) fleeSearch = Run(FindFleeTarget(player->transform().WorldPose()));
}

Routine CarAI::FindFleeTarget(Pose threat) {
    // A copy, because the routine pauses between probes and the manager's list might change
    // meanwhile.
    const std::vector<Ref<RoadIntersection>> junctions = TrafficManager::Instance()->intersections;
    const int count = Count(junctions);
    const int first = vehicleInfo->dice.Range(0, count);
    constexpr std::array ways{Vec3::forward, Vec3::right, Vec3::left, Vec3::back};

    Ref<RoadIntersection> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Tests the junctions against one way after another, from a random first junction. With 50
    // junctions and first at 30, probe 25 tests junction 5 ahead, and probe 60 tests junction 40
    // to the right.
    for (int probe = 0; probe < count * Count(ways); ++probe) {
        const Ref<RoadIntersection> junction = junctions[(first + probe) % count];
        const float distance = Distance(threat.ToWorld(ways[probe / count] * fleeProbeDistance), junction->position());
        const bool inRing = distance > fleeRingInner && distance < fleeRingOuter;
        // A junction inside the ring is taken at once, even if a nearer one outside it was found
        // before. Without one, the nearest to a probed point is kept.
        if (inRing || distance < bestDistance) {
            best = junction;
            bestDistance = distance;
        }
        if (inRing) break;
        // Two probes a step spread the work: 50 junctions in four ways take up to 100 steps.
        if (probe % 2 == 1) co_await NextStep();
    }
    // With no junction, or one without checkpoints, the car gets no new target.
    if (!best || best->checkpoints.empty()) co_return;
    aiDriveToCheckpoint->SetTarget(vehicleInfo->dice.Pick(best->checkpoints)->position(), fleeArrivalRadius);
    aiDriveToCheckpoint->SetEnabled(true);
}

void CarAI::OnDriveToCheckpointArrive() {
    // The car passes itself as the threat, so the next search begins 100 m ahead of its own nose
    // and the flight goes on.
    if (currentAIType == CarAIType::RunFromPlayer) MakeRunFromPlayer(&object());
}

void CarAI::MakeTrafficDrivingToLocation(Vec3 start, Vec3 end) {
    AIDefaultDriveSettings();
    currentAIType = CarAIType::TrafficDriveToCheckpoint;
    aiObstacles->SetEnabled(true);
    aiPathFind->SetEnabled(true);
    SetEnabled(true);
    // Cleared before the request, so that an old route is not taken for the new one.
    currentTrafficPath.reset();
    TrafficManager::Instance()->FindTrafficPath(this, start, end);
}

bool CarAI::IsIdlePatrolCar() const {
    // The cop test comes first, as other cars have no chase driver whose officers could be read.
    return IsCopCar() && vehicleInfo->trafficVehicle && !CopOnDuty() && aiPoliceChase->cops.empty();
}

void CarAI::StartOffDutyCopUpdate() {
    if (IsLive() && !copUpdateTimer) copUpdateTimer = Run(UpdateOffDutyCop());
}

Routine CarAI::UpdateOffDutyCop() {
    while (!CopOnDuty() && Singleplayer::Instance()->PlayerWantedLevel() > 0) {
        co_await Seconds(vehicleInfo->dice.Range(0.5f, 2.f));
        // Tested again after the wait, since the car may have gone on duty in the meantime. The
        // random wait of half a second to two seconds keeps cars from looking all at the same
        // moment.
        if (IsCopCar() && !CopOnDuty() && NoticesWantedPlayer(object(), patrolSightAngle))
            MakeCopOnDuty(GameManager::Instance()->Player);
    }
}

void CarAI::StartShortSirenAnimation() {
    // A siren that is already on is left alone, because the end of the signal would switch it off.
    if (!shortSirenAnimation && !vehicleInfo->policeSiren->IsStarted()) shortSirenAnimation = Run(ShortSirenSignal());
}

Routine CarAI::ShortSirenSignal() {
    co_await Seconds(0.5f);
    vehicleInfo->policeSiren->SetSirenType(PoliceSiren::SirenType::priorityLights);
    vehicleInfo->policeSiren->StartSiren();
    vehicleInfo->policeSiren->SirenHorn();
    co_await Seconds(1);
    vehicleInfo->policeSiren->StopSiren(false);
}

void CarAI::CollisionEnter(Object* other, float sqrRelativeVelocity) {
    // A hit at 4 m/s gives 16 and is ignored, while 6 m/s gives 36 and counts. Cars that chase,
    // flee or drive to a place do not react.
    if (sqrRelativeVelocity <= sqrCrashSpeed || !IsEnabled() || currentAIType != CarAIType::TrafficCar) return;
    if (!other || !other->HasTag(Tag::Car)) return;

    if (!IsCopCar()) {
        aiTrafficDriving->pauseDriving = secondsStoppedByCrash;
    } else if (GameManager::Instance()->playerTeam == GameManager::Cop) {
        // While the player is a cop, a rammed patrol car only flashes and sounds its horn.
        StartShortSirenAnimation();
    } else if (const VehicleInfo* rammer = other->Get<VehicleInfo>(); rammer && rammer->GetDriver()) {
        // The chase goes after the driver and not the car, so a rammer without a driver sets off
        // nothing.
        MakeCopOnDuty(&rammer->GetDriver()->object());
        Singleplayer& rules = *Singleplayer::Instance();
        // A level the player already has is kept; only 0 is raised to 1.
        if (rules.PlayerWantedLevel() == 0) rules.SetWantedLevel(1);
    }
}

void CarAI::OnVehicleUnstreamed(bool _static) {
    if (aiPoliceChase) aiPoliceChase->OnVehicleUnstreamed(_static);
}

}  // namespace corvadine
