#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/client/mp_players_list.h"
#include "net/client/mp_vehicles_list.h"
#include "net/model/server_info.h"
#include "net/model/web_text.h"
#include "net/wire/channels.h"
#include "net/wire/commands.h"
#include "net/wire/player_messages.h"
#include "platform/scene/singleton.h"
#include "platform/web/web.h"

namespace corvadine {

class FuelStation;
class Grenade;
class HoldToLoad;
class MPCharacterIdentity;
class MPCharactersStreamer;
class MPClientPositionsUpdate;
class MPVehiclesStreamer;
class TeamLobby;
class VehicleInfo;
struct NetMsg_CreateVehicle;
struct NetMsg_DeathMessage;
struct NetMsg_GrenadeExplosion;
struct NetMsg_GrenadeThrowInfo;
struct NetMsg_IdentitiesPosUpdate;
struct NetMsg_ServerInfo;
struct NetMsg_ShootingInfo;
struct NetMsg_VehicleUpdate;

/// The game's one line to a game server, and the mirror of what that server has said. It outlives scene loads: the
/// connection is made in the menu and carries on into the city, whose components link themselves in as they start.
///
/// Whatever is sent while there is no connection is dropped. The code is spread over mp_client_*.cpp by concern.
class MPClient final : public Singleton<MPClient> {
public:
    static constexpr int version = clientVersion;

    /// A server may name higher numbers, which end the connection without a word.
    enum DisconnectReason : int { NoAnswer, Leaving, ConnectionLost, Unintelligible, LoggedOut, Kicked };

    // The connection.

    /// Does nothing while a connection is running.
    void ConnectToServer(std::string ip, int port, std::string name);
    void DisconnectFromServer(int reason);
    bool IsConnected() const { return isConnected; }
    void SendToServer(ByteView msg, int channel);
    /// Handles one message from the server.
    void OnData(ByteView data);

    /// An empty record before the server has let us in.
    MPPlayerData& MyPlayerData() { return playersList.Player(myPlayerId); }
    const MPPlayerInfo& MyPlayerInfo() { return MyPlayerData().mpPlayerInfo; }
    /// The server's Unix time, in whole seconds.
    int CurrentMsTimestamp() const;

    // The web API.

    WebRequest WebGet(std::string_view request, const WebFields& query = {}) const;
    WebRequest WebPost(std::string_view request, const WebFields& form) const;

    // Requests and reports.

    void SendClientMessage(ClientCommand messageCode, int shortMessage = 0, int message = 0);
    void SendWeaponChange(int currentWeapon);
    void SendWeaponReload(int ammo, bool loaded);
    void SendDoorCommand(int objectId, int status);
    /// `type` is a `HeldAction`.
    void SendOtherLoadingStartRequest(int type);
    void SendOtherLoadingStopRequest(int type);
    /// Names the button that gets the server's progress.
    void SetCurrentHoldToLoadScript(Ref<HoldToLoad> waiter) { currentHoldToLoad = waiter; }
    /// `type` is a `ShopOrder`. The waiter is sent OnMPResponse. False, and nothing sent, while another order waits.
    bool SendWeaponShopCommand(int type, int weaponId, Object& waiter);
    bool SendRewardsClaim(int rewardId, Object& waiter);
    void SendFriendRequest(int player);
    void SendFriendRequestResponse(int player, bool response);
    void SendChatMessage(std::string message, int chatType);
    void SendPrivateMessage(int player, std::string message);
    void SendPositionsUpdate(const NetMsg_IdentitiesPosUpdate& msg);
    void SendWeaponsData(std::vector<NetMsg_WeaponsData::Row> data);
    /// Requests made close together leave as one message.
    void RequestMPObjectStatus(int objectId);

    // Players.

    /// Sends whatever has changed of the own name, team, character, spawned flag and badges.
    void UpdateMyPlayerInfo();
    /// Applies a player's roster entry to his avatar, name tag, map dot and colour.
    void OnPlayerInfoUpdated(int connId);
    void OnCharacterStreamedIn(const MPCharacterIdentity& avatar);
    void OnCharacterStreamedOut(const MPCharacterIdentity& avatar);
    /// 1 once the local player has all of that team's achievements.
    static int LevelBadges(int team);
    static std::string LevelBadgesSprites(int badges) { return badges & 1 ? "<sprite=13>" : "<sprite=0>"; }
    int CopsOnline() const { return playersList.CountOnTeam(copsTeam); }
    int RobbersOnline() const { return playersList.CountOnTeam(robbersTeam); }
    bool TeamsBalanced() const;

    // Combat.

    /// `hits` names the player hit by each ray, or 0, and `points` where.
    void SendShootingInfo(bool shooting, std::vector<int> hits, std::vector<Vec3> points, bool reliable);
    void SendHPUpdate(float currentHealth, float currentArmour, int reason);
    /// Numbers a grenade that the local player has just thrown, announces it and begins uploading its flight.
    void SendGrenadeThrowInfo(Grenade& grenade);
    /// Tells the server what a blast reaches. Without a grenade, the one of that thrower and id is looked up.
    void SendGrenadeConfirmation(Grenade* grenade, int auth, int grenadeId);

    // Revives.

    /// True if the dead local player has a crew that could revive him, in which case his wait begins.
    bool ShouldWaitForRevive();
    void ReviveLoadingComplete();
    void ClearPlayersReviveInfo();

    // Vehicles.

    void OnVehicleStreamedIn(int vehicleId);
    void OnVehicleStreamedOut(int vehicleId);
    /// Moves the map dots of those inside to their seats.
    void PlaceOccupantsOnMap(const MPVehicleInfo& slot) const;
    /// These only tell the server: the seats change with its echo.
    void OnPlayerEnterVehicle(const VehicleInfo& vehicle, int seat);
    void OnPlayerExitVehicle(const VehicleInfo& vehicle);
    void SendVehicleSirenChange(int vehicleId, int sirenType);

    /// The web API's base address, ending in '/'. A setting.
    std::string db_Address;
    /// Logs the outgoing bytes of each second.
    bool logNetwork = false;
    /// Logs a count of the events received.
    bool logMessages = false;

    /// As the server list gave it: show it literally.
    std::string serverName;
    /// Milliseconds.
    int serverPing = 0;
    /// These stay as they are after a disconnect, until the next connection begins.
    int myPlayerId = 0;
    std::optional<ServerInfo> serverInfo;
    MPPlayersList playersList;
    MPVehiclesList vehiclesList;

    /// The clock of the time stamps, which starts again at `maxLocalTime`.
    float currentLocalTime = 0;
    /// The engine times at which boosted and other rewards last counted down.
    float lastEveryQuarterUpdate = 0;
    float lastEverySecondUpdate = 0;

    Ref<TeamLobby> teamLobby;
    Ref<MPClientPositionsUpdate> clientPositionsUpdate;
    Ref<MPCharactersStreamer> charactersStreamer;
    Ref<MPVehiclesStreamer> vehiclesStreamer;
    /// The station that gets the server's bill.
    Ref<FuelStation> currentFuelStation;

private:
    /// Whoever awaits the answer to the one pending request of a kind.
    class Waiter {
    public:
        /// False while the last request is pending. One that is long overdue is refused here, which clears the way
        /// for the next call.
        bool Begin(Object& newWaiter, int requestId);
        void Answer(int answeredId, int answer);

    private:
        Ref<Object> waiter;
        int id = 0;
        float since = 0;
    };

    /// The round trip from asking about a vehicle to the first word of it.
    struct PingRequest {
        int vehicleId;
        float start;
    };

    /// Where the health entries of one message came from.
    struct Harm {
        /// 0 for nobody.
        int damager = 0;
        /// An `HPReason`.
        int reason = 0;
        /// The message's stamp, in seconds.
        float time = 0;
        std::optional<Vec3> explosionPos{};
    };

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // mp_client.cpp
    void Init(const std::string& ip, int port);
    void Shutdown();
    Routine DelayedDisconnect();
    Routine RecordAndDisplayBytes();
    void AdvanceClocks();
    void RunTicks();
    void CountDownRewards(bool boosted);
    void CountDownWantedTimes();
    void UpdateNetworkMessages();
    void PlayerConnected();
    void ReceiveServerInfo(const NetMsg_ServerInfo& msg);

    // mp_client_commands.cpp
    void OnMessageFromServer(ServerCommand messageCode, int shortMessage, int message);
    void OnPlayerCommand(ServerCommand messageCode, int player, int message);
    void OnCityCommand(ServerCommand messageCode, int shortMessage, int message);
    void OnDisconnectOrder(int kind);
    void OnTimeOfDay(float hours);
    void OnFuelStationOrder(int order, int bill);
    void OnStolenTotal(int percent, int total);

    // mp_client_players.cpp
    /// The city is loaded with all of its multiplayer parts. Until then messages only change the client's own data.
    bool IsInCity() const;
    void UpdatePlayerInfo(const NetMsg_PlayerInfo& msg);
    void OnFullCharacterUpdate(const NetMsg_FullCharacterUpdate& msg);
    void OnIdentitiesPositionsReceive(const NetMsg_IdentitiesPosUpdate& positions);
    void OnPlayerLeft(int connId);
    void OnWantedTimeChanged(int connId, int seconds);
    void OnPlayerWeaponChanged(int connId, int weapon);
    void OnPlayerReloadWeapon(int connId, int message);
    void ReceivedFriendRequestMessage(int fromPlayer, int response);
    void OnRosterChanged();

    // mp_client_combat.cpp
    void OnPlayerShoots(const NetMsg_ShootingInfo& info);
    void HPUpdate(const std::vector<HPUpdateInfo>& hpUpdate, const Harm& harm);
    void ApplyOwnHealth(const HPUpdateInfo& entry, const Harm& harm);
    void KillAvatar(MPCharacterIdentity& avatar, const Harm& harm);
    void OnDeathMessage(const NetMsg_DeathMessage& msg);
    static void GiveKillReward(int weapon);
    static void GiveAssistReward();
    void OnHeistMoneyUpdate(const NetMsg_HeistMoney& msg);
    void OnWantedEscape();
    void OnPlayerTaserUpdate(int forPlayer, float tasered);
    void OnPlayerDrugsStatusChanged(int connId, int status);

    // mp_client_grenades.cpp
    void OnPlayerThrowGrenade(const NetMsg_GrenadeThrowInfo& msg);
    void OnGrenadeSample(const OtherPositionsInfo& sample);
    void OnGrenadeExplosion(const NetMsg_GrenadeExplosion& msg);

    // mp_client_revive.cpp
    Routine WaitForReviveTimer();
    /// The wait and its banner would both outlive the city.
    void AbandonReviveWait();
    void OnReviveStatusChanged(int player, int message);

    // mp_client_vehicles.cpp
    void OnVehiclesCreated(const NetMsg_CreateVehicle& vehicles);
    void OnVehicleUpdate(const NetMsg_VehicleUpdate& update);
    void OnVehiclePosition(const VehiclePositionInfo& record);
    Routine UpdatedVehicleInfoCheck(std::vector<VehicleUpdateInfo> entries);

    /// There from the attempt to connect until the shutdown.
    std::unique_ptr<Transport> transport;
    Transport::Connection myConnectionId = 0;
    bool isStarted = false;
    bool isConnected = false;
    /// Why the last send was refused, 0 when none was; it stops the next frame's receiving.
    int error = 0;
    /// Seconds spent on this attempt to connect.
    float timeout = 0;
    /// The server's Unix time minus ours.
    std::int64_t systemsTimeDiff = 0;
    int totalMessages = 0;

    std::vector<int> objStatusRequest;
    float lastObjStatusRequest = 0;
    std::optional<PingRequest> pingRequest;
    Waiter weaponShopWaiting;
    Waiter rewardsWaiting;
    Ref<HoldToLoad> currentHoldToLoad;
    RoutineHandle leaving;
    RoutineHandle reviveWait;
};

}  // namespace corvadine
