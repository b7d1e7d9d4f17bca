/*
 * Handles the player's health from a hit to death and back. A hit in single player starts a slow
 * recovery, and CheckWater takes health from a player who is too low in the water. OnPlayerDeath
 * stops the recovery, hides the HUD and runs PlayerDeathTimer, which ends in a respawn unless the
 * multiplayer client is waiting for a revive. RevivePlayer then puts the player back in play where
 * he is, while CancelRevive sends him to a spawn.
 */
#include "core/custom_ads_manager.h"
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/mode.h"
#include "core/multiplayer.h"
#include "core/singleplayer.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "online/social/multiplayer_ui.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/streaming/scene_streamer.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float deathScreenSeconds = 6;

constexpr float secondsPerHealthPoint = 0.5f;
constexpr float druggedSecondsPerHealthPoint = 0.15f;

constexpr float waterCheckSeconds = 0.2f;
constexpr float drowningSeatHeight = -1;
constexpr float drowningBodyHeight = -1.4f;
constexpr float waterDamageInVehicle = 10;
constexpr float waterDamageOnFoot = 20;

}  // namespace

void GameManager::SetPlayerHealth(float health, float armour) {
    playerCharacterInfo->SetHealth(health);
    // Passing keepArmour changes the health alone.
    if (armour != keepArmour) SetPlayerArmour(armour);
}

void GameManager::SetPlayerArmour(float armour) {
    playerCharacterInfo->SetArmour(armour);
}

void GameManager::OnPlayerGetHit(Object* enemy) {
    if (!InSingleplayer()) return;
    // The running timer is checked so that a second hit doesn't start a second recovery, which
    // would double the rate.
    if (!increaseHealthTimer && playerCharacterInfo->GetHealth() < fullHealth) {
        increaseHealthTimer = Run(IncreaseHealth());
    }
    singlePlayer->AskForHelp(enemy);
}

Routine GameManager::IncreaseHealth() {
    while (playerCharacterInfo->GetHealth() < fullHealth) {
        playerCharacterInfo->SetHealth(playerCharacterInfo->GetHealth() + 1);
        // The pace is chosen anew after each point: 20 points take 10 seconds, or 3 while drugged.
        co_await Seconds(playerCharacterInfo->drugged > 0 ? druggedSecondsPerHealthPoint : secondsPerHealthPoint);
    }
    // Health with a fraction can step past the top, as the loop adds whole points. This brings it
    // back to exactly fullHealth.
    playerCharacterInfo->SetHealth(fullHealth);
}

void GameManager::CheckWater() {
    if (Time::Now() - lastWaterDmg <= waterCheckSeconds || playerPosition->IsFrozen()) return;
    // Marks the time of the check, whether or not it does damage. Damage thus comes at most five
    // times a second: up to 100 points a second on foot and 50 in a vehicle.
    lastWaterDmg = Time::Now();
    if (!playerCharacterInfo->IsAlive()) return;

    if (const VehicleInfo* vehicle = playerController->currentVehicle) {
        if (vehicle->seats.front()->position().y < drowningSeatHeight) {
            playerCharacterInfo->GiveDamage(waterDamageInVehicle, nullptr, true);
        }
    } else if (playerPosition->position().y < drowningBodyHeight && !PlayerInInterior()) {
        playerCharacterInfo->GiveDamage(waterDamageOnFoot, nullptr, true);
    }
}

void GameManager::OnPlayerDeath() {
    // A recovery left running would go on raising the health of a dead player.
    increaseHealthTimer.Stop();
    playerController->TogglePlayerControllable(false, true, true);

    MapUIManager::Instance()->HideMiniMap();
    MapUIManager::Instance()->HideBigMap(false);
    StatsUI::Instance()->HideStats();
    if (InMultiplayer()) {
        MultiplayerUI::Instance()->HideMultiplayerUI();
        ObjectivesUI::Instance()->HideHoldButton();
    }

    playerCharacterInfo->drugged = 0;
    StatsUI::Instance()->ShowDeathScreen(0);
    GameController::Instance()->PlayAudio(GameController::AudioTypes::DeathSound, 1);
    Run(PlayerDeathTimer());
    CustomAdsManager::Instance()->RequestInterstitialAd();
}

Routine GameManager::PlayerDeathTimer() {
    for (float seconds = 0; seconds < deathScreenSeconds;) {
        seconds += Time::Delta();
        StatsUI::Instance()->ShowDeathScreen(seconds);
        co_await NextFrame();
    }
    // The client ends such a wait with RevivePlayer or CancelRevive.
    if (InMultiplayer() && MPClient::Instance()->ShouldWaitForRevive()) co_return;

    // The pause lasts until LatePlayerStart resumes the city, once the respawned player has ground
    // under him.
    if (InSingleplayer()) singlePlayer->PauseSingleplayer();
    CancelRevive();
}

// Unlike RespawnPlayer, this neither moves the player nor shows the loading screen, so control can
// return at once.
void GameManager::RevivePlayer() {
    ClearDeathState();
    playerController->SafeTaserStop();
    SetPlayerHealth(fullHealth, 0);
    ReturnControl();
    if (InMultiplayer()) StatsUI::Instance()->ShowHeistMoney();
    SceneStreamer::Instance()->ReleaseMemory();
}

void GameManager::CancelRevive() {
    if (InMultiplayer()) multiPlayer->AfterPlayerDeath();
    RespawnPlayer(true);
}

}  // namespace corvadine
