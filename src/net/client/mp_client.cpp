/*
 * Keeps the player's connection to a game server, from the first attempt to the dialog that
 * explains its end. Update advances the clocks, watches the connection time-out, runs the periodic
 * countdowns and then handles at most one network event. A Connected event leads to registration,
 * and ReceiveServerInfo then stores the server's settings, sets the clock difference and loads the
 * city. Whether serverInfo is filled also tells DisconnectFromServer how far the connection got.
 * Both isStarted and isConnected return to false in Shutdown.
 */
#include "net/client/mp_client.h"

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/menu/main_dialog.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "core/scene_names.h"
#include "net/model/saturate.h"
#include "net/wire/session_messages.h"
#include "net/wire/world_messages.h"
#include "platform/scene/scenes.h"

namespace corvadine {
namespace {

// Seconds.
constexpr float connectTimeout = 5;
constexpr float leavingDelay = 1;
constexpr float quarterSecond = 0.25f;
/// Object requests are held until no more have come for this long.
constexpr float objectRequestPause = 0.5f;

constexpr float hoursInDay = 24;

struct DisconnectDialog {
    const char* title;
    const char* text;
    float width;
    MainDialog::Action action;
};

constexpr char connectionFailed[] = "<color=red>Connection failed!</color>";
constexpr char connectionLost[] = "<color=red>Connection lost!</color>";

constexpr DisconnectDialog noAnswerDialog{
    connectionFailed,
    "Failed to connect with the server! Please try again later or try another server! Sorry for that!", 300,
    MainDialog::JustClose};
constexpr DisconnectDialog turnedAwayDialog{connectionLost,
                                            "Lost connection with the server! The server is FULL or an unexpected "
                                            "error occurred! Please try another server! Sorry for that!",
                                            320, MainDialog::JustClose};
constexpr DisconnectDialog lostDialog{
    connectionLost, "Lost connection with the server! Please try again later or try another server! Sorry for that!",
    300, MainDialog::ReturnToMainMenu};
constexpr DisconnectDialog unintelligibleDialog{
    connectionFailed,
    "Failed to communicate with the server! Please try again later or try another server! Sorry for that!", 300,
    MainDialog::JustClose};
constexpr DisconnectDialog kickedDialog{
    "<color=red>You have been kicked!</color>",
    "The server decided to kick you for inactivity! If you think this is an error, please contact us!", 320,
    MainDialog::ReturnToMainMenu};

void Show(const DisconnectDialog& dialog) {
    constexpr float height = 200;
    GameController& app = *GameController::Instance();
    app.mainDialog->ShowMessage(dialog.title, dialog.text, "OK", {dialog.width, height}, dialog.action);
    // These dialogs leave the player where they are, so the loading screen raised by
    // ConnectToServer has to go or it would stay up.
    if (dialog.action == MainDialog::JustClose) app.HideLoadingScreen();
}

bool IsDue(float& lastTime, float interval) {
    if (Time::Now() - lastTime < interval) return false;
    // Counts from now and not from the moment it fell due, so intervals stretch to whole frames:
    // with frames of 0.1 seconds, a quarter second becomes 0.3.
    lastTime = Time::Now();
    return true;
}

}  // namespace

void MPClient::ConnectToServer(std::string ip, int port, std::string name) {
    // A second call during an attempt or a session is ignored; Shutdown must come first.
    if (isStarted) return;
    serverName = std::move(name);
    GameController& app = *GameController::Instance();
    app.ShowLoadingScreen();
    app.tmpTeam = app.tmpCharacter = GameController::notChosen;
    myPlayerId = 0;
    // Emptied here and not in Shutdown, because DisconnectFromServer still reads it after shutting
    // down.
    serverInfo.reset();
    vehiclesList.ClearAll();
    playersList.ClearAll();
    objStatusRequest.clear();
    pingRequest.reset();
    Init(ip, port);
}

void MPClient::DisconnectFromServer(int reason) {
    AbandonReviveWait();
    GameController& app = *GameController::Instance();
    if (reason == Leaving) {
        app.ShowLoadingScreen();
        SendClientMessage(ClientCommand::Leave);
        // Repeated requests to leave share one delayed shutdown.
        if (!leaving) leaving = Run(DelayedDisconnect());
        return;
    }

    Shutdown();
    switch (reason) {
    case NoAnswer: return Show(noAnswerDialog);
    case ConnectionLost:
        // The link was made but no server information ever came, which is taken as being turned
        // away and not as a lost session.
        if (!serverInfo) return Show(turnedAwayDialog);
        if (!app.isMultiplayer) app.LoadMainMenu();
        return Show(lostDialog);
    case Unintelligible: return Show(unintelligibleDialog);
    case LoggedOut: PlayerData::Instance()->ForceMultiplayerLogout(); return Show(lostDialog);
    case Kicked: return Show(kickedDialog);
    default: return;
    }
}

void MPClient::SendToServer(ByteView msg, int channel) {
    // Messages sent while not connected are dropped without a word to the caller.
    if (!isConnected) return;
    // A failure is only stored here; UpdateNetworkMessages logs it and clears it.
    if (const Transport::SendResult sent = transport->Send(myConnectionId, channel, msg); !sent) error = sent.code;
    transport->Flush();
}

int MPClient::CurrentMsTimestamp() const {
    // Local time shifted to the server's clock. If the server said 1500 when the local clock said
    // 1000, the difference is 500, and a local 1200 gives 1700.
    return Saturate(Epoch::Timestamp() + systemsTimeDiff);
}

WebRequest MPClient::WebGet(std::string_view request, const WebFields& query) const {
    // The two parts are joined as they are, so any separator must be in the address or the
    // request.
    return Web::Get(db_Address + std::string(request), query);
}

WebRequest MPClient::WebPost(std::string_view request, const WebFields& form) const {
    return Web::Post(db_Address + std::string(request), form);
}

void MPClient::OnCreate() {
    // The connection has to outlive the change to the city scene that ReceiveServerInfo starts.
    KeepAcrossScenes(object());
}

void MPClient::Start() {
    if (logNetwork) Run(RecordAndDisplayBytes());
}

void MPClient::Update() {
    AdvanceClocks();
    if (isStarted && !isConnected) {
        timeout += Time::Delta();
        // Reached after more than five seconds without a Connected event.
        if (timeout > connectTimeout) DisconnectFromServer(NoAnswer);
    }
    if (isConnected) RunTicks();
    // Runs before the connection is up as well, because the Connected event itself arrives through
    // it.
    UpdateNetworkMessages();
}

/// An address that leads nowhere ends in the same time-out as a server that does not answer.
void MPClient::Init(const std::string& ip, int port) {
    transport = Transport::Open(ProtocolSettings());
    // If no transport could be opened, isStarted is still set below, so Update ends the attempt
    // through the time-out.
    if (transport) myConnectionId = transport->Connect(ip, static_cast<std::uint16_t>(port)).value_or(0);
    timeout = 0;
    isStarted = true;
}

void MPClient::Shutdown() {
    isStarted = isConnected = false;
    error = 0;
    transport.reset();
}

Routine MPClient::DelayedDisconnect() {
    // The transport stays open for this second, and Update goes on pumping it, which gives the
    // Leave message time to go out.
    co_await Seconds(leavingDelay);
    Shutdown();
    AbandonReviveWait();
    GameController::Instance()->LoadMainMenu();
}

Routine MPClient::RecordAndDisplayBytes() {
    std::uint32_t lastTotal = 0;
    for (;;) {
        const std::uint32_t total = isConnected ? transport->BytesSent() : 0;
        // Needs two readings in a row above zero, so the first second of a connection logs
        // nothing. Readings of 1200 and 1500 log 300.
        if (total > 0 && lastTotal > 0) LogInfo("Outgoing bytes per second: {}", total - lastTotal);
        lastTotal = total;
        co_await Seconds(1);
    }
}

void MPClient::AdvanceClocks() {
    currentLocalTime += Time::Delta();
    // Subtracting keeps the part beyond the limit, so wrapping loses no time.
    if (currentLocalTime > maxLocalTime) currentLocalTime -= maxLocalTime;
    if (!serverInfo) return;
    // The hour of the day is carried forward locally from the server's last value. At a timeSpeed
    // of 0.01, a second adds 0.01 hours.
    serverInfo->currentTime += Time::Delta() * serverInfo->timeSpeed;
    if (serverInfo->currentTime > hoursInDay) serverInfo->currentTime = 0;
}

void MPClient::RunTicks() {
    if (IsDue(lastEveryQuarterUpdate, quarterSecond)) {
        CountDownRewards(true);
        // New requests keep pushing the send back, so a burst goes out as one message once it has
        // been quiet long enough.
        if (!objStatusRequest.empty() && Time::Now() - lastObjStatusRequest >= objectRequestPause) {
            // The exchange empties the list as it fills the message, so no request is sent twice.
            const NetMsg_ObjectsUpdateRequest request{std::exchange(objStatusRequest, {})};
            SendToServer(request.CustomSerialize(), NetChannel::Reliable);
        }
    }
    if (IsDue(lastEverySecondUpdate, 1)) {
        CountDownRewards(false);
        CountDownWantedTimes();
    }
}

void MPClient::CountDownRewards(bool boosted) {
    if (!serverInfo) return;
    MPPlayerStats& stats = PlayerData::Instance()->multiplayerStats;
    for (int id = 0; id < MPRewardsData::Count; ++id) {
        for (int team : {robbersTeam, copsTeam}) {
            // Called with true four times a second and with false once, so boosted rewards run
            // down four times as fast: 60 units last 15 seconds instead of 60.
            if (stats.IsRewardBoosted(team, id) == boosted) stats.AdjustClientRewardTime(team, id, -1);
        }
    }
}

void MPClient::CountDownWantedTimes() {
    const Multiplayer* rules = Multiplayer::Instance();
    for (int id : playersList.ConnectedIds()) {
        MPPlayerData& player = playersList.Player(id);
        // The last second is the server's to take.
        if (id == myPlayerId || player.GetWantedTime() <= 1) continue;
        // inVehicle counts from 1, so 3 means vehicle 2. A null vehicle is treated like any that
        // is not a police vehicle.
        const MPVehicleInfo* vehicle = vehiclesList.Vehicle(player.inVehicle - 1);
        if (vehicle && vehicle->IsPoliceVehicle()) continue;
        // Wanted time stands still in these areas. Without a Multiplayer instance there are no
        // areas to ask about, and the countdown goes on.
        if (rules && (rules->InHighRiskArea(id) || rules->InOtherArea(id, 0) || rules->InOtherArea(id, 1))) continue;
        player.SetWantedTime(player.GetWantedTime() - 1);
    }
}

void MPClient::UpdateNetworkMessages() {
    if (!transport) return;
    transport->Pump(Time::Delta());
    // After a stored send error, this frame logs it and reads no event.
    if (error != 0) return LogWarning("Network error is occurred: {}", std::exchange(error, 0));

    const auto event = transport->NextEvent();
    if (!event) return;
    if (logMessages) LogInfo("{} messages until now: event {}", ++totalMessages, static_cast<int>(event->type));
    switch (event->type) {
    case Transport::Event::Type::Connected: return PlayerConnected();
    case Transport::Event::Type::Data: return OnData(event->data);
    case Transport::Event::Type::Disconnected: return DisconnectFromServer(ConnectionLost);
    }
}

void MPClient::PlayerConnected() {
    // Must be set before the registration is sent, since SendToServer drops messages while it is
    // false.
    isConnected = true;
    const NetMsg_PlayerRegister registration{PlayerData::Instance()->GetMultiplayerUId()};
    SendToServer(registration.CustomSerialize(), NetChannel::Reliable);
}

void MPClient::ReceiveServerInfo(const NetMsg_ServerInfo& msg) {
    serverInfo = msg.serverInfo;
    // Must come before CurrentMsTimestamp is used for the rewards below; otherwise they would be
    // updated with an old clock difference.
    systemsTimeDiff = std::int64_t{msg.serverInfo.msTimestamp} - Epoch::Timestamp();
    PlayerData& profile = *PlayerData::Instance();
    profile.multiplayerStats.UpdateClientRewards(CurrentMsTimestamp());
    if (teamLobby) GameManager::Instance()->SyncWithServerSettings(*serverInfo);
    profile.SetMultiplayerId(msg.myAccountId);

    myPlayerId = msg.myPlayerId;
    playersList.AddPlayer(myPlayerId);
    UpdateMyPlayerInfo();

    GameController& app = *GameController::Instance();
    app.isSingleplayer = false;
    app.isMultiplayer = true;
    Scenes::LoadAsync(SceneName::CityMainScene);
}

}  // namespace corvadine
