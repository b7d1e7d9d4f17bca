/*
 * Sets up a visit to the city and passes what happens to the player on to the rules of the current
 * mode. Start applies the profile's graphics settings, fills the effect pools, then enables one
 * mode and adds its scene to the city. From then on Update and the player's events go to that
 * mode, while interiors, objectives and the timing of interstitials are handled here. Entering and
 * leaving an interior switch the city, the sky's light and the interior state together.
 */
#include "core/game_manager.h"

#include "core/custom_ads_manager.h"
#include "core/messages.h"
#include "core/mode.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "core/scene_names.h"
#include "core/singleplayer.h"
#include "core/warnings.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/objectives/player_objective.h"
#include "hud/status/stats_ui.h"
#include "net/model/server_info.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/render/specular_light.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/services/shell.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/sky/sky_manager.h"
#include "world/streaming/map_streamer.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine {
namespace {

constexpr float interiorExitSeconds = 1;
constexpr float secondsBetweenInterstitials = 900;
constexpr float interstitialPostponement = 5;

}  // namespace

void GameManager::Validate(Wiring& wiring) const {
    wiring.Require(singlePlayer, "singlePlayer");
    wiring.Require(multiPlayer, "multiPlayer");
    wiring.Require(Player, "Player");
    wiring.Require(playerController, "playerController");
    wiring.Require(playerPosition, "playerPosition");
    wiring.Require(playerCharacterInfo, "playerCharacterInfo");
    wiring.Require(playerObjective, "playerObjective");
    wiring.Require(specularityLight, "specularityLight");
    wiring.RequireAtLeast(robberSpawns, 1, "robberSpawns");
    wiring.RequireAtLeast(copSpawns, 2, "copSpawns");
    wiring.RequireCount(moneyText, 2, "moneyText");
    ValidatePools(wiring);
}

void GameManager::Start() {
    const PlayerData& profile = *PlayerData::Instance();
    // The Fps setting chooses the lower cap when it is on.
    Shell::SetFrameCap(profile.GetBoolSetting(PlayerData::Fps) ? 30 : 60);
    if (profile.GetBoolSetting(PlayerData::LowGraphics)) specularityLight->SetEnabled(false);
    // The spawn points are used in turn, and this picks where the turn begins.
    lastRobberSpawn = Random("spawns").Range(0, Count(robberSpawns));
    lastCopSpawn = Random("spawns").Range(0, Count(copSpawns));
    FillPools();

    if (InMultiplayer()) {
        multiPlayer->SetEnabled(true);
        // Loaded additively, as the default way would be to replace the city that this object
        // belongs to.
        Scenes::LoadAsync(SceneName::MultiplayerOnly, LoadMode::Additive);
    } else if (InSingleplayer()) {
        singlePlayer->SetEnabled(true);
        Scenes::LoadAsync(SceneName::SingleplayerOnly, LoadMode::Additive);
    }
}

void GameManager::Update() {
    CheckWater();
    if (InSingleplayer()) singlePlayer->SingleplayerUpdate();
    if (InMultiplayer()) multiPlayer->MultiplayerUpdate();
}

void GameManager::OnPlayerShoot(std::span<const TargetHitInfo> hits) {
    if (InSingleplayer()) singlePlayer->OnPlayerShoot(hits, false);
    if (InMultiplayer()) multiPlayer->OnPlayerShoot(hits);
}

void GameManager::OnPlayerKill() {
    // Multiplayer rules are not told of kills from here.
    if (InSingleplayer()) singlePlayer->OnPlayerKill();
}

// Multiplayer spares only JobStaticActor, for both teams. In single-player civilians are spared by
// both teams, while JobStaticActor, StreetCop and SWAT are spared by a cop alone, so a robber may
// hurt all three. The early return for other modes keeps the single-player rules below from
// applying to them.
bool GameManager::CanDamageCharacter(const CharacterInfo& target) const {
    using enum CharacterInfo::CharacterType;
    const auto type = target.characterType;
    const bool isCop = playerTeam == Cop;

    if (InMultiplayer() && type == JobStaticActor) return Refuse(StopShooting("civilians", EnemiesOf(playerTeam)));
    if (!InSingleplayer()) return true;
    constexpr std::string_view harmless = "They are not your enemy!";
    if (type == Civilian || (isCop && type == JobStaticActor)) return Refuse(StopShooting("civilians", harmless));
    if (isCop && (type == StreetCop || type == SWAT)) return Refuse(StopShooting("your team", harmless));
    return true;
}

void GameManager::OnPlayerEnterVehicle(VehicleInfo& vehicle, bool steal, int seat) {
    // Each mode hears a different detail: single-player whether the vehicle was stolen,
    // multiplayer which seat was taken.
    if (InSingleplayer()) singlePlayer->OnPlayerEnterVehicle(vehicle, steal);
    if (InMultiplayer()) multiPlayer->OnPlayerEnterVehicle(vehicle, seat);
    SceneStreamer::Instance()->ReleaseMemory();
}

void GameManager::OnPlayerExitVehicle(VehicleInfo& vehicle) {
    if (InSingleplayer()) singlePlayer->OnPlayerExitVehicle(vehicle);
    if (InMultiplayer()) multiPlayer->OnPlayerExitVehicle(vehicle);
    SceneStreamer::Instance()->ReleaseMemory();
}

void GameManager::OnPlayerEnterInterior() {
    MapStreamer::Instance()->HideCity();
    playerInInterior = true;
    lastInteriorUpdate = Time::Now();
    SceneStreamer::Instance()->ReleaseMemory();
    SkyManager::Instance()->InteriorRenderLightAdjustments(true);
}

void GameManager::OnPlayerExitInterior() {
    // An exit without an entry before it leaves the city's visibility alone, but the steps below
    // still run, including the message to a waiter.
    if (playerInInterior) MapStreamer::Instance()->ShowCity();
    playerInInterior = false;
    lastInteriorUpdate = Time::Now();
    if (waitForInteriorExit) waitForInteriorExit->Send(Msg::OnPlayerExitInterior);
    waitForInteriorExit = nullptr;
    SceneStreamer::Instance()->ReleaseMemory();
    SkyManager::Instance()->InteriorRenderLightAdjustments(false);
}

bool GameManager::PlayerInInterior() const {
    // After an exit at 50 s this still answers true until 51.
    return playerInInterior || Time::Now() - lastInteriorUpdate < interiorExitSeconds;
}

void GameManager::SetObjective(Object& owner, Vec3 location, float size, Color markerColor, bool invisible) {
    // An invisible objective lacks only the marker. It is still set on playerObjective, so
    // reaching it counts as usual.
    if (!invisible) ObjectivesUI::Instance()->ShowObjectiveMarker(location, markerColor);
    playerObjective->SetObjective(&owner, location, size);
}

void GameManager::StopObjective() {
    ObjectivesUI::Instance()->StopObjectiveMarker();
    playerObjective->StopObjective();
}

void GameManager::SyncWithServerSettings(const ServerInfo& serverInfo) {
    SkyManager::Instance()->SetTime(serverInfo.currentTime, false);
}

// Meant to be called again and again, as a call that shows nothing leaves the advert due. The
// clock it reads lives in CustomAdsManager and starts at 0, so no interstitial is shown from here
// in the first 900 seconds of game time.
void GameManager::TimeAdvertising() {
    CustomAdsManager& adverts = *CustomAdsManager::Instance();
    if (Time::Now() - adverts.lastInterstitial <= secondsBetweenInterstitials) return;
    // Death does not move the clock, so the advert is still due once the player is alive again.
    if (!playerCharacterInfo->IsAlive()) return;

    const bool inDanger =
        InMultiplayer() ? multiPlayer->PlayerWantedTime() > 0 || multiPlayer->InHighRiskArea(Multiplayer::localPlayer)
                        : singlePlayer->PlayerWantedLevel() != 0;
    if (inDanger) {
        // Moves the old mark on by 5 seconds and not to the present. With the mark at 0, a call at
        // 901 s while wanted sets it to 5, and the next advert is due just after 905. Had the call
        // come at 1000, the advert would still be due at the next one.
        adverts.lastInterstitial += interstitialPostponement;
    } else {
        // The clock restarts when the advert is really shown. While one is loading, further calls
        // come back here without requesting another.
        adverts.ShowInterstitialAd();
    }
}

}  // namespace corvadine
