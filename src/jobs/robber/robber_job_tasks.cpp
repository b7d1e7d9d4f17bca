/*
 * Supplies the steps that robberies share: waking guards, marking an objective, timed work,
 * collecting cash and sending police squads. Timed work and collecting run as routines that
 * advance once a frame. When one completes, it changes jobStep first and then calls
 * OnObjectiveReached, where the derived job picks its next move. Starting either again stops its
 * earlier run, so two timers of the same kind never add up.
 */
#include "core/game_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/robber/robber_job.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

namespace {

using namespace heist;

/// The bag on the cash bar fills in jumps of this share.
constexpr float bagStep = 0.2f;
constexpr float squadRetrySeconds = 5;

}  // namespace

void RobberJob::AlertGuards(int firstActor, const std::vector<int>& weapons) {
    // Weapon i goes to actor firstActor + i: with firstActor 1 and two weapons, actors 1 and 2
    // wake. The caller must make sure that those actors exist.
    for (int i = 0; i < Count(weapons); ++i) {
        AICharacterController& guard = Actor(firstActor + i);
        AddUnique(ActorsManager::Instance()->actorsLoaded, &guard);
        guard.object().SetActive(true);
        guard.MakeAggressive(Player(), weapons[i], false);
    }
}

void RobberJob::SetObjective(const Object& point, float radius) {
    GameManager::Instance()->SetObjective(object(), point.position(), radius, Color::green, true);
    ObjectivesUI::Instance()->ShowObjectiveMarker(point.position() + Vec3::up * (workMarkHeight - workPointHeight),
                                                  Color::green);
}

void RobberJob::StopObjective() {
    GameManager::Instance()->StopObjective();
}

void RobberJob::WorkWith(const Tool& tool, bool owned) {
    // Without the tool no timer starts, and the flag stays set until a later call finds the tool
    // owned or AbandonWork clears it.
    waitsForTool = !owned;
    if (owned) return StartWork(tool.speed, tool.label);
    Notify(Red(fmt::format("{} NEEDED!", tool.name)), fmt::format("{} {} from the shop!", tool.purpose, Red(tool.name)),
           {170, 50}, 2);
}

void RobberJob::StartWork(float speed, const char* label) {
    workTimer.Stop();
    if (label) ObjectivesUI::Instance()->ShowBasicLoading(label);
    workTimer = Run(WorkTimer(speed, label != nullptr));
}

void RobberJob::AbandonWork() {
    waitsForTool = false;
    workTimer.Stop();
    ObjectivesUI::Instance()->HideBasicLoading();
}

// `speed` is the share of the work done in a second, so 0.1 takes about ten seconds. The last
// frame can carry `done` past 1, and OnWorkProgress receives that value too.
Routine RobberJob::WorkTimer(float speed, bool showsBar) {
    for (float done = 0; done < 1;) {
        done += Time::Delta() * speed;
        if (showsBar) ObjectivesUI::Instance()->UpdateBasicLoading(done);
        OnWorkProgress(done);
        co_await EndOfFrame();
    }
    if (showsBar) ObjectivesUI::Instance()->HideBasicLoading();
    ++jobStep;
    OnObjectiveReached();
}

void RobberJob::StartCollecting(float seconds, float& collected) {
    collectCashTimer.Stop();
    collectCashTimer = Run(CollectCash(seconds, &collected));
}

bool RobberJob::StopCollecting() {
    // Read before Stop, so that the caller learns whether collecting was under way.
    const bool wasCollecting = static_cast<bool>(collectCashTimer);
    collectCashTimer.Stop();
    ObjectivesUI::Instance()->HideCashLoading();
    return wasCollecting;
}

Routine RobberJob::CollectCash(float seconds, float* collected) {
    const auto maximum = static_cast<float>(cashInSafe);
    while (*collected < maximum && PlayerIsAlive()) {
        const float share = *collected / maximum;
        // Scaled by the frame time, so the full sum takes `seconds` at any frame rate: 50000 over
        // 120 seconds is about 417 a second.
        const float handful = Time::Delta() * maximum / seconds;
        *collected += handful;
        // When the caller's counter is totalCashStole itself, adding here as well would count each
        // handful twice.
        if (collected != &totalCashStole) totalCashStole += handful;
        // At a share of 0.5 the bag gets floor(2.5) * 0.2 = 0.4, while the bar gets 0.5.
        if (ShowsCashBar()) ObjectivesUI::Instance()->ShowCashLoading(share, std::floor(share / bagStep) * bagStep);
        co_await EndOfFrame();
    }
    ObjectivesUI::Instance()->HideCashLoading();
    // Falling short of the maximum here means that the player died, so the job keeps its step.
    if (*collected < maximum) co_return;
    jobStep = StepAfterCollecting();
    OnObjectiveReached();
}

void RobberJob::StepAwayFromCash(float noticeSeconds) {
    StopCollecting();
    Notify(Dollars(totalCashStole), "There is more! Keep collecting or escape the police!", {180, 48}, noticeSeconds);
    ShowLoot();
}

void RobberJob::AnnounceAllTaken(Vec2 size) {
    Notify(Dollars(totalCashStole), "Escape the police to keep the money!", size, 5);
    ShowLoot();
}

void RobberJob::ShowLoot() const {
    StatsUI::Instance()->SetHeistMoney(static_cast<int>(totalCashStole), true);
}

Routine RobberJob::CallSquad(Squad squad, float delay, bool protect) {
    co_await Seconds(delay);
    const auto request = squad == Squad::Swat ? &TrafficManager::RequestSwatCar : &TrafficManager::RequestFBICar;
    // A null answer means that no car was provided, so the request is repeated every
    // squadRetrySeconds. OnSquadSent therefore runs once for a car obtained, not for each request.
    VehicleInfo* vehicle = nullptr;
    while (!(vehicle = (TrafficManager::Instance()->*request)(Player()))) co_await Seconds(squadRetrySeconds);

    CarAIPoliceChase& chase = *vehicle->carAI->aiPoliceChase;
    chase.copsToSpawn = squadSize;
    if (protect) chase.waitToSpawnCops = object();
    OnSquadSent();
}

}  // namespace corvadine
