/*
 * Runs the local player's course through an online game: team lobby, spawn, vehicles, death and
 * change of team. isSpawned and inVehicle hold the player's state here, and the changes are passed
 * on to MPClient. Changing team undoes a spawn and loads the lobby on top of the running scene, as
 * Start does. OnSpawned clears away what the last life left behind.
 */
#include "core/multiplayer.h"

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "core/scene_names.h"
#include "core/warnings.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/shop/weaps_stats_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_characters_streamer.h"
#include "online/sites/mp_jobs.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/streaming/scene_streamer.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

void Multiplayer::Validate(Wiring& wiring) const {
    wiring.Require(playerController, "playerController");
    wiring.Require(playerPosition, "playerPosition");
    wiring.Require(playerCharacterInfo, "playerCharacterInfo");
    wiring.Require(otherAreas.policeStation1, "otherAreas.policeStation1");
    wiring.Require(otherAreas.policeStation2, "otherAreas.policeStation2");
}

void Multiplayer::Start() {
    Scenes::Load(SceneName::TeamLobby, LoadMode::Additive);
    playerController->CanvasTransform(PlayerController::CanvasType::MPUI).SetActive(true);
    MPClient& client = *MPClient::Instance();
    // Players who connected before this scene started are gone through once here, as their updates
    // may have come too early for it.
    for (const int player : client.playersList.ConnectedIds()) client.OnPlayerInfoUpdated(player);
    otherAreas.policeStation1->SetEnabled(true);
    otherAreas.policeStation2->SetEnabled(true);
}

void Multiplayer::MultiplayerUpdate() {
    CountDownWantedTime();
    ShowNearbyHighRiskAreas();
}

void Multiplayer::SetPlayerTeam() {
    MPJobs::Instance()->UpdateAllJobs();
}

void Multiplayer::ChangePlayerTeam() {
    GameController& app = *GameController::Instance();
    app.ShowLoadingScreen();
    // Done while playerTeam is still the team being left.
    PlayerData::Instance()->UpdateWeaponsData(GameManager::Instance()->playerTeam);
    playerController->TurnPlayerOffCompletely();
    SceneStreamer::Instance()->Stream(false);
    // Both choices are cleared before the lobby loads, so the old team and character do not carry
    // over into it.
    app.tmpCharacter = app.tmpTeam = noTeam;
    AnnounceSpawned(false);
    Scenes::Load(SceneName::TeamLobby, LoadMode::Additive);
}

void Multiplayer::OnSpawned() {
    AnnounceSpawned(true);
    MPJobs::Instance()->OnPlayerSpawned();
    StatsUI::Instance()->ClearHeistMoney();
    ObjectivesUI::Instance()->MPHideCashLoading();
    WeapsStatsUI::Instance()->HideJobInfoButton();

    MPClient& client = *MPClient::Instance();
    // The money is read and set to zero in one step, so the failure is reported once per robbery.
    // A player who carried nothing sees no notification.
    if (std::exchange(client.MyPlayerData().heistMoney, 0) > 0) {
        ObjectivesUI::Instance()->ShowNotification("<color=red>Robbery Failed!</color>", "You were killed!", {140, 40},
                                                   7);
    }
    // There may be no streamer, in which case there are no characters to bring up to date.
    if (client.charactersStreamer) client.charactersStreamer->SyncCharactersWithPlayersList(true);
}

// A spawn point is one spot, and the players of a team who arrive together would stand inside each other. So each
// has a place of his own in a row across the spot, picked by his id, unless someone stands there already.
Vec3 Multiplayer::SpawnPlaceAt(const Pose& spawn) const {
    constexpr int places = 5;
    constexpr float spacingMetres = 1.2f;
    constexpr float takenWithinMetres = 0.9f;
    const MPClient& client = *MPClient::Instance();
    const Vec3 across = spawn.rotation * Vec3::right;
    const auto placeOf = [&](int slot) {
        // Slots alternate outwards from the middle: 0, 1, 2, 3 and 4 give sides 0, 1, -1, 2 and
        // -2. Slot 3 thus lies 2.4 metres to the right of the spot.
        const int side = (slot + 1) / 2 * (slot % 2 == 1 ? 1 : -1);
        return spawn.position + across * (spacingMetres * static_cast<float>(side));
    };
    const auto isFree = [&](Vec3 place) {
        return std::ranges::none_of(client.playersList.ConnectedIds(), [&](int player) {
            // The player's own last position must not block a place. Height is ignored. The limit
            // is smaller than the spacing, so someone standing exactly on one place does not take
            // up the next.
            return player != client.myPlayerId && Distance(PositionOf(player).XZ(), place.XZ()) < takenWithinMetres;
        });
    };
    // Player 7 starts at slot 2 and then tries 3, 4, 0 and 1. Players with consecutive ids start
    // at different slots, so they spread out even before their positions are known.
    const int first = client.myPlayerId % places;
    for (int step = 0; step < places; ++step) {
        if (const Vec3 place = placeOf((first + step) % places); isFree(place)) return place;
    }
    // With every place taken the player gets his own one anyway, because a spawn cannot be
    // refused.
    return placeOf(first);
}

void Multiplayer::AfterPlayerDeath() {
    MPClient::Instance()->ClearPlayersReviveInfo();
    // The player counts as not spawned until OnSpawned runs again.
    AnnounceSpawned(false);
}

void Multiplayer::AnnounceSpawned(bool spawned) {
    isSpawned = spawned;
    MPClient::Instance()->UpdateMyPlayerInfo();
}

void Multiplayer::OnPlayerEnterVehicle(VehicleInfo& vehicle, int seat) {
    inVehicle = vehicle;
    MPClient::Instance()->OnPlayerEnterVehicle(vehicle, seat);

    constexpr float trackingWarningSeconds = 10;
    const bool stealsIt =
        GameManager::Instance()->playerTeam == GameManager::Robber && seat == PlayerController::driverSeat;
    // A wanted player is warned in any seat of a police vehicle. A robber who is not wanted is
    // warned only as the driver, since a passenger is not the one stealing it.
    if (vehicle.IsPoliceVehicle() && (wantedTime > 0 || stealsIt)) ShowTrackingWarning(trackingWarningSeconds);
}

void Multiplayer::OnPlayerExitVehicle(VehicleInfo& vehicle) {
    inVehicle = nullptr;
    MPClient::Instance()->OnPlayerExitVehicle(vehicle);
}

}  // namespace corvadine
