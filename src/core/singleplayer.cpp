/*
 * Runs single-player frame by frame and empties or refills the city. SingleplayerUpdate sets the
 * player up once the services have reported through readyToSetupPlayer, then, for a robber alone,
 * advances the wanted rules and the drug timer. ChangePlayerTeam pauses the city and drops the old
 * jobs; creating the new team's jobs and resuming are separate calls.
 */
#include "core/singleplayer.h"

#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/jobs_manager.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

/// The job registry, the actor pools and the vehicle streamer.
constexpr int cityServices = 3;
constexpr Color drugsOrange{1, 0.5f, 0};

}  // namespace

void Singleplayer::Validate(Wiring& wiring) const {
    wiring.Require(playerController, "playerController");
    wiring.Require(Player, "Player");
    wiring.Require(playerPosition, "playerPosition");
    wiring.Require(playerCharacterInfo, "playerCharacterInfo");
}

void Singleplayer::SingleplayerUpdate() {
    GameManager& game = *GameManager::Instance();
    // The reset to 0 keeps the setup from running again in the next frame.
    if (readyToSetupPlayer == cityServices) {
        game.SetupPlayer();
        readyToSetupPlayer = 0;
    }
    if (game.playerTeam != GameManager::Robber) return;
    if (wantedLevel > 0) UpdateWanted();
    UpdateDrugs();
}

void Singleplayer::UpdateDrugs() {
    float& drugged = playerCharacterInfo->drugged;
    if (drugged <= 0) return;
    drugged = std::max(drugged - Time::Delta(), 0.f);
    // With 0.01 s left and a frame of 0.016 s the clamp gives exactly 0, so the notice shows in
    // this frame; the next one leaves at the first check.
    if (drugged > 0) return;
    ObjectivesUI::Instance()->ShowNotification(
        fmt::format("<color=#{}>Drugs effect is over!</color>", ToHex(drugsOrange)), "", {160, 25}, 3);
}

void Singleplayer::SetPlayerTeam(int team) {
    JobsManager::Instance()->CreateJobs(team);
}

void Singleplayer::ChangePlayerTeam() {
    JobsManager::Instance()->OnPlayerChangeTeam();
    PauseSingleplayer();
    PlayerData::Instance()->UpdateWeaponsData(GameManager::Instance()->playerTeam);
    JobsManager::Instance()->RemoveAllJobs();
}

void Singleplayer::PauseSingleplayer() {
    // New requests are switched off before the streets are emptied, so that these flags don't call
    // for replacements meanwhile.
    TrafficManager::Instance()->requestCars = false;
    ActorsManager::Instance()->requestPeds = false;
    VehicleStreamer::Instance()->PauseVehicleStreaming();
    VehicleStreamer::Instance()->UnstreamAllVehicles();
    ActorsManager::Instance()->UnstreamAllActors();
}

void Singleplayer::ResumeSingleplayer() {
    VehicleStreamer::Instance()->ResumeVehicleStreaming();
    TrafficManager::Instance()->requestCars = true;
    ActorsManager::Instance()->requestPeds = true;
}

}  // namespace corvadine
