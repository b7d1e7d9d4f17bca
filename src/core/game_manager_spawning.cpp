/*
 * Puts the player into the world, for a team change, after a death or for a job. RespawnPlayer
 * places him, raises the loading screen and starts LatePlayerStart, which waits until the streamed
 * world has ground below him. FinishSpawn then marks him ready and may show an advert. With
 * autoStart, control comes back by itself; without it, RespawnForJob hands control over in a later
 * step. The death code shares RespawnPlayer, ClearDeathState and ReturnControl.
 */
#include "core/custom_ads_manager.h"
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/messages.h"
#include "core/mode.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "online/social/multiplayer_ui.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "player/weapons/weaps_manager.h"
#include "world/sky/sky_manager.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine {
namespace {

constexpr float groundCheckSeconds = 1;
constexpr float groundReachMetres = 10;
/// Lets the first picture of the street be drawn before the loading screen goes.
constexpr float revealSeconds = 0.25f;
constexpr int earliestSpawnHour = 1;
constexpr int latestSpawnHour = 22;

}  // namespace

void GameManager::SetupPlayer() {
    SetPlayerTeam(GameController::Instance()->tmpTeam);
}

void GameManager::SetPlayerTeam(int team) {
    // Any value other than Robber makes a cop, so playerTeam holds one of the two from here on.
    playerTeam = team == Robber ? Robber : Cop;
    StatsUI::Instance()->HideStats();
    MapUIManager::Instance()->SetPlayerArrowColor(playerTeam == Cop ? copBlue : robberGrey);
    UpdatePlayerMoney();
    // The other team's money is not counted down to this one's.
    currentMoney = PlayerData::Instance()->GetPlayerMoney();
    playerController->weapsManager->SyncWithTeamWeapons(playerTeam);
    if (InSingleplayer()) singlePlayer->SetPlayerTeam(playerTeam);
    if (InMultiplayer()) multiPlayer->SetPlayerTeam();
    RespawnPlayer(true);
}

void GameManager::ChangePlayerTeam() {
    playerController->TogglePlayerControllable(false, true, false);
    if (InSingleplayer()) {
        singlePlayer->ChangePlayerTeam();
        SetPlayerTeam(playerTeam == Robber ? Cop : Robber);
    } else if (InMultiplayer()) {
        // In multiplayer the team isn't switched here: the request goes to multiPlayer, and
        // playerTeam stays as it is for now.
        multiPlayer->ChangePlayerTeam();
    }
}

void GameManager::SetNextSpawn(Vec3 pos, Vec3 rot) {
    presetSpawnPos = pos;
    presetSpawnRot = rot;
}

// The steps belong in the order PlacePlayer, ResumeCity, HandOverControl. The first pauses the
// city and takes control away, and the other two undo that. Any other step does nothing.
void GameManager::RespawnForJob(int step) {
    if (step == PlacePlayer) {
        singlePlayer->PauseSingleplayer();
        playerController->TogglePlayerControllable(false, true, false);
        RespawnPlayer(false);
    } else if (step == ResumeCity) {
        singlePlayer->ResumeSingleplayer();
    } else if (step == HandOverControl) {
        ReturnControl();
    }
}

void GameManager::RespawnPlayer(bool autoStart) {
    // Position updates are off from here until LatePlayerStart finds ground and turns them on
    // again.
    playerPosition->UpdatePosition(false);
    PlacePlayerAtSpawn();
    if (playerController->IsInVehicle()) playerController->RemoveFromVehicle(false);
    playerController->playerState = PlayerController::PlayerState::OnFoot;
    ClearDeathState();

    // Stays false through the wait for the ground, until FinishSpawn sets it.
    playerReady = false;
    GameController::Instance()->ShowLoadingScreen();
    SceneStreamer::Instance()->Stream(true);
    Run(LatePlayerStart(autoStart));

    SetPlayerHealth(fullHealth, fullArmour);
    playerCharacterInfo->drugged = 0;
    if (InSingleplayer()) {
        const int hour = Random("spawns").Range(earliestSpawnHour, latestSpawnHour + 1);
        SkyManager::Instance()->SetTime(static_cast<float>(hour), false);
    }
}

void GameManager::PlacePlayerAtSpawn() {
    // A preset place serves one spawn and is then cleared, without using up a turn in the spawn
    // lists. Zero means that none is set, so the exact origin can't be preset.
    if (presetSpawnPos != Vec3::zero) {
        playerPosition->SetPlayerPosition(presetSpawnPos, presetSpawnRot, false, false);
        SetNextSpawn({}, {});
        return;
    }
    const Pose spawn =
        playerTeam == Robber ? robberSpawns[lastRobberSpawn++ % robberSpawns.size()] : copSpawns[NextCopSpawn()];
    const Vec3 place = InMultiplayer() ? multiPlayer->SpawnPlaceAt(spawn) : spawn.position;
    playerPosition->SetPlayerPosition(place, spawn.rotation.EulerAngles(), false, false);
}

/// A station that is being raided sends its cop to the other. If that is raided too, no advert covers his arrival.
int GameManager::NextCopSpawn() {
    // The first two entries of copSpawns must be the stations, as only turns 0 and 1 are checked
    // for a raid. If station 0 is raided the cop goes to 1, and the other way round. Later turns
    // are returned unchanged.
    constexpr int stationCount = 2;
    const int turn = lastCopSpawn++ % Count(copSpawns);
    if (!InMultiplayer() || turn >= stationCount || !multiPlayer->IsStationRaided(turn)) return turn;

    const int otherStation = 1 - turn;
    if (multiPlayer->IsStationRaided(otherStation)) skipAdsThisRound = true;
    return otherStation;
}

Routine GameManager::LatePlayerStart(bool autoStart) {
    playerController->TurnPlayerOffCompletely();
    // The wait comes before the test, so even a spawn on loaded ground takes at least one second.
    // There is no time limit: without ground the player stays switched off.
    do {
        co_await Seconds(groundCheckSeconds);
    } while (!HasGroundToStandOn());

    playerController->ClearPlayerInterior();
    playerPosition->UpdatePosition(true);
    // The pointer is emptied before the message goes out, so a waiter is told once and may
    // register again while it handles the message.
    if (Object* waiter = std::exchange(waitForPlayerRespawn, nullptr)) waiter->Send(Msg::OnPlayerRespawned);
    if (InSingleplayer()) singlePlayer->ClearWantedLevel(false, true);
    playerController->weapsManager->OnRespawn();
    playerController->SafeTaserStop();

    if (autoStart) {
        if (InSingleplayer()) singlePlayer->ResumeSingleplayer();
        ReturnControl();
        co_await Seconds(revealSeconds);
        GameController::Instance()->HideLoadingScreen();
    } else {
        // The loading screen stays up and control isn't returned on this path. RespawnForJob gives
        // control back in its HandOverControl step.
        playerController->DisablePlayerView();
    }
    FinishSpawn(autoStart);
}

bool GameManager::HasGroundToStandOn() const {
    // People and water are masked out, since neither is ground: over open water the answer stays
    // no. The ray is cast only once the streamer is ready.
    constexpr LayerMask ground = allLayers & ~MaskOf(Layer::Character, Layer::Water, Layer::Vehicle);
    return SceneStreamer::Instance()->IsReady() &&
           CastRay(playerPosition->position(), Vec3::down, groundReachMetres, ground);
}

void GameManager::FinishSpawn(bool autoStart) {
    SceneStreamer::Instance()->ReleaseMemory();
    playerReady = true;
    if (InMultiplayer()) multiPlayer->OnSpawned();
    if (autoStart) {
        const bool isFirstSpawn = ++respawns == 1;
        // The exchange comes first so that the flag is cleared even when this is the first spawn,
        // which shows no advert anyway. A spawn without autoStart neither counts as a respawn nor
        // uses up the flag.
        if (!std::exchange(skipAdsThisRound, false) && !isFirstSpawn)
            CustomAdsManager::Instance()->ShowInterstitialAd();
    }
    GameController::Instance()->StopMainMenuMusic();
}

void GameManager::ClearDeathState() {
    playerController->ToggleHeadColliders(false);
    playerController->ResetInputs();
    StatsUI::Instance()->HideDeathScreen();
    ObjectivesUI::Instance()->HideAll();
    CustomAdsManager::Instance()->HideBannerAd();
}

// Undoes what OnPlayerDeath hid, apart from the big map and the objectives.
void GameManager::ReturnControl() {
    playerController->TogglePlayerControllable(true, false, false);
    MapUIManager::Instance()->ShowMiniMap();
    StatsUI::Instance()->ShowStats();
    if (InMultiplayer()) MultiplayerUI::Instance()->ShowMultiplayerUI();
}

}  // namespace corvadine
