/*
 * Takes a cop job from its acceptance to the moment the player sets off. StartJob is a state
 * machine: the stages up to the intro name their successor in startStep, then start something that
 * brings the next StartJob, namely the wait for the respawn, the wait for the title and the intro
 * scene. The briefing is left through Go, by the button or when its countdown ends. Go spawns the
 * robbers and starts the travel countdown on the same jobTimer.
 */
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/singleplayer.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "jobs/cop/cop_job.h"
#include "jobs/cop/job_begin_scene.h"
#include "jobs/framework/jobs_manager.h"
#include "platform/base/lists.h"
#include "platform/ui/pointer_dispatcher.h"
#include "world/ai/actors_manager.h"
#include "world/sky/sky_manager.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

// Seconds. The briefing's count towards the travel if the player cuts it short.
constexpr int briefingTime = 15;
constexpr int travelTime = 60;
constexpr float titleTime = 4;
constexpr float titleFadeTime = 1.5f;
constexpr float respawnPollInterval = 0.5f;
constexpr float arrivalRadius = 30;
// White leaves the objective's colour as it is, and an alpha of 210 out of 255 makes it slightly
// transparent.
constexpr Color timerTint = Color::Bytes(255, 255, 255, 210);

std::string TimeText(int seconds) {
    return GameController::TimeToString(seconds, true);
}

// Of the pose's rotation just the heading is used.
VehicleInfo* PlaceVehicle(int model, Pose pose, bool instantSpawn) {
    return VehicleStreamer::Instance()->SpawnVehicle(model, pose.position, pose.rotation.EulerAngles().y, true,
                                                     instantSpawn, true);
}

}  // namespace

void CopJob::StartJob() {
    // A StartJob that arrives after the run was called off ends here.
    if (!jobAvailable) return;
    switch (startStep) {
    case StartStep::Offered: return ResetAndRespawn();
    case StartStep::VehiclesAndTitle: PlaceVehicles(); return ShowTitle();
    case StartStep::Intro: return PlayIntro();
    case StartStep::Briefing: return ShowBriefing();
    case StartStep::Go: return Go();
    case StartStep::UnderWay: return;
    }
}

void CopJob::ResetAndRespawn() {
    // A clean-up left from a failed run has to finish before PlaceVehicles, because it empties
    // policeCar and robberCar and would drop the new cars.
    FinishClearingActors();
    startStep = StartStep::VehiclesAndTitle;
    // Has to be read before the respawn, so that ShowTitle can tell how many hours have passed
    // since.
    startWorldTime = SkyManager::Instance()->GetTime();
    ResetJobElements();
    SendBystandersAway();
    JobsManager::Instance()->OnJobStarted(jobId);
    MapUIManager::Instance()->HideJobIcon(minimapIcon);

    const Transform& spawn = beginScene->playerSpawn->transform();
    GameManager::Instance()->SetNextSpawn(spawn.Position(), spawn.EulerAngles());
    GameManager::Instance()->RespawnForJob(GameManager::PlacePlayer);
    ActorsManager::Instance()->PedsRestrictedArea(position());
    Run(WaitForRespawn());
}

Routine CopJob::WaitForRespawn() {
    while (!GameManager::Instance()->playerReady) co_await Seconds(respawnPollInterval);
    StartJob();
}

void CopJob::PlaceVehicles() {
    GameManager::Instance()->RespawnForJob(GameManager::ResumeCity);
    TrafficManager::Instance()->maxPoliceCars = 0;
    Singleplayer::Instance()->sendReinforcement = false;
    policeCar = PlaceVehicle(terms.policeModel, policeCarSpawn, true);
    robberCar = PlaceVehicle(terms.robbersCarModel, robbersCarSpawn, false);
    // The robbers' car may be missing; PlayIntro allows for a missing police car in the same way.
    if (robberCar) robberCar->SetColor(terms.robbersCarColour);
}

void CopJob::ShowTitle() {
    startStep = StartStep::Intro;
    const int hours = SkyManager::WholeHoursBetween(startWorldTime, SkyManager::Instance()->GetTime());
    GameController::Instance()->ShowLoadingTitle(fmt::format("{} hours later", hours), titleTime, titleFadeTime);
    Run(WaitForTitle());
}

Routine CopJob::WaitForTitle() {
    while (GameController::Instance()->ShowingLoadingTitle()) co_await NextFrame();
    StartJob();
}

void CopJob::PlayIntro() {
    // Set before the scene starts, since its StartJob at the cut has to find the briefing next.
    startStep = StartStep::Briefing;
    beginScene->BeginScene(object());
    GameController::Instance()->HideLoadingScreen();
    if (!policeCar) return;

    CarAI& driver = *policeCar->carAI;
    driver.SetEnabled(true);
    driver.MakeCopOnDuty(policeCarCheckpoint);
    driver.aiPoliceChase->waitToSpawnCops = object();
    PrepareCrew(*driver.aiPoliceChase);
}

void CopJob::ShowBriefing() {
    startStep = StartStep::Go;
    // Taking the controls from the player has switched all touches off.
    GameController::Instance()->uiEventSystem->SetEnabled(true);
    const std::string briefing = fmt::format(
        "  Active armed robbery at the <color=#487AD7>{}</color>! Make sure you are fully equiped and hurry to help "
        "your team catching the robbers!\n\nYou have <color=#487AD7>1 minute</color> to get to the robbery!\n"
        "Mission completion reward: <color=#487AD7>{}</color>!",
        terms.title, MoneyText());
    DialogsUI& dialogs = *DialogsUI::Instance();
    dialogs.ShowCopJobDialog(&object(), beginScene->uiCamera, "Armed Robbery", briefing, terms.stars, jobComplete);
    // 15 + 60 = 75 seconds. Pressing Start after 5 leaves 70 for the travel; letting the briefing
    // run out leaves 60.
    jobTimer = briefingTime + travelTime;
    dialogs.UpdateCopJobCountdown(TimeText(jobTimer));
    jobTimerCountdown = Run(JobTimerCountdown(briefingTime));
}

void CopJob::StartPressed() {
    // Go moves the step on, so a second press, or one after the countdown has ended the briefing,
    // doesn't spawn the robbers again.
    if (startStep == StartStep::Go) Go();
}

void CopJob::Go() {
    // Has to precede the new countdown, which reads startStep to tell travel from briefing.
    startStep = StartStep::UnderWay;
    DialogsUI::Instance()->HideCopJobDialog();
    beginScene->EndScene();
    GameManager& game = *GameManager::Instance();
    game.RespawnForJob(GameManager::HandOverControl);
    game.WaitForPlayerRespawn(&object());

    jobTimerCountdown.Stop();
    // Runs for whatever the briefing left in jobTimer, so the loop and the displayed time end
    // together.
    jobTimerCountdown = Run(JobTimerCountdown(jobTimer));
    ObjectivesUI::Instance()->ShowObjectiveTimer(TimeText(jobTimer), ObjectiveColor() * timerTint);
    MapUIManager::Instance()->ShowObjective(position(), ObjectiveColor());
    game.SetObjective(object(), position(), arrivalRadius, Color::white, true);

    for (int point = 0; point < Count(robbersSpawns); ++point) {
        if (const std::optional<RobberOrders> orders = OrdersAt(point)) SpawnRobber(point, *orders);
    }
}

Routine CopJob::JobTimerCountdown(int endTime) {
    // Decided once for the whole countdown: it picks the display to update and what happens at the
    // end.
    const bool briefing = startStep == StartStep::Go;
    for (int count = 0; count < endTime; ++count) {
        co_await Seconds(1);
        const std::string time = TimeText(--jobTimer);
        if (briefing) {
            DialogsUI::Instance()->UpdateCopJobCountdown(time);
        } else {
            ObjectivesUI::Instance()->ObjectiveTimerUpdate(time);
        }
    }
    if (briefing) {
        Go();
    } else {
        // Running out of time shows this text at whichever site; Terms::tooFar is for leaving the
        // fight.
        LetRobbersEscape({"The robbers have escaped!", {180, 40}});
    }
}

}  // namespace corvadine
