/*
 * Drives the game from `Update`: it advances the time, turns network events into calls on the
 * members that hold the rules, lets those members run, then saves and sends the results. A
 * connection belongs to a player only while the roster knows it; before he registers and after he
 * has gone, it waits in `lingering` with a countdown. Messages pass through `Handle`, `Dispatch`
 * and, for commands, `OnCommand`. Handling a message can drop the player who sent it, so nothing
 * may touch him afterwards.
 */
#include "server/game/game_server.h"

#include <fmt/core.h>

namespace corvadine::server {
namespace {

/// Beyond the players' own, so that one too many can be let in and then turned away.
constexpr int spareConnections = 16;
/// Connections from one address that have yet to register. A client registers at once, and a few friends behind one
/// router may join together, but none can hold the spare connections against everybody else.
constexpr std::size_t strangersPerAddress = 4;

/// What a client sends by itself does not show that anybody is playing.
bool IsAutomatic(ByteView bytes) {
    using enum ClientCommand;
    const auto command = Decode<NetMsg_ClientMessage>(bytes);
    // Whatever does not decode as a client message is automatic only if it asks for an update of
    // objects.
    if (!command) return OpOf(bytes) == NetOp::ObjectsUpdateRequest;
    const ClientCommand code = command->messageCode;
    return code == CharacterStreamedIn || code == VehicleStreamedIn || code == VehicleStreamedOut || code == EchoAnswer;
}

/// Takes note of a message, and says whether it is to be heeded.
bool Admit(Player& player, ByteView bytes) {
    // Automatic messages neither reset the idle time nor use up the sending allowance, so a client
    // left running by itself is still kicked for idling.
    if (IsAutomatic(bytes)) return true;
    player.idleSeconds = 0;
    // Positions are merged, so their number makes no difference to the others.
    if (OpOf(bytes) == NetOp::IdentitiesPosUpdate) return true;
    // `WatchConnections` refills this allowance at each step. A message beyond it is ignored, but
    // the player stays.
    return player.sending.Spend();
}

}  // namespace

Result<std::unique_ptr<GameServer>> GameServer::Start(const GameSettings& settings, Accounts& accounts,
                                                      StatusBoard& board) {
    Transport::Settings protocol = ProtocolSettings();
    protocol.maxConnections = maxPlayers + spareConnections;
    protocol.maxQueuedEvents *= maxPlayers;
    protocol.maxStrangersPerAddress = strangersPerAddress;
    auto transport = Transport::Listen(protocol, settings.address, settings.port);
    if (!transport) return Failure{fmt::format("cannot listen on {}, UDP port {}", settings.address, settings.port)};
    // The constructor is private, so `std::make_unique` could not call it.
    return std::unique_ptr<GameServer>(new GameServer(settings, std::move(transport), accounts, board));
}

// The roster is built on the `transport` member, not on the parameter, which has been moved from
// by then. This holds only while the header declares `transport` before `roster`.
GameServer::GameServer(const GameSettings& settings, std::unique_ptr<Transport> openTransport, Accounts& accounts,
                       StatusBoard& board)
    : settings(settings),
      transport(std::move(openTransport)),
      accounts(accounts),
      board(board),
      random(settings.randomSeed),
      roster(*transport, settings.unixTimeAtStart) {
    PostStatus();
}

GameServer::~GameServer() {
    for (Player* player : roster.All()) Save(*player);
}

void GameServer::Update(float elapsedSeconds) {
    // The time moves before the events are handled, so that a client who registers in this step is
    // told the current hour.
    roster.Advance(elapsedSeconds);
    transport->Pump(elapsedSeconds);
    while (const auto event = transport->NextEvent()) Handle(*event);

    fleet.Update(elapsedSeconds);
    fuelStations.Update(elapsedSeconds);
    grenades.Update(elapsedSeconds);
    health.Update(elapsedSeconds);
    firstAid.Update(elapsedSeconds);
    heists.Update(elapsedSeconds);
    positions.Update(elapsedSeconds);
    if (clockSyncs.Passed(elapsedSeconds)) {
        // The hour goes out in hundredths: half past one in the afternoon is 13.5, sent as 1350.
        roster.BroadcastInCity(NetMsg_ServerMessage{ServerCommand::TimeOfDay, 0, static_cast<int>(HourOfDay() * 100)});
    }
    WatchConnections(elapsedSeconds);

    // Saved before the flush, so that what a client is told it has got is already in his account.
    accounts.Together([&] {
        for (Player* player : roster.All()) {
            // `Save` copies the stats to `savedStats`, so a player without changes costs no write.
            // New stats can mean a new level; a change of team is dealt with in `OnPlayerInfo`.
            if (player->inventory.Stats() == player->savedStats) continue;
            Save(*player);
            UpdateLevel(*player);
        }
    });
    roster.CatchUp();
    transport->Flush();
    PostStatus();
}

void GameServer::Handle(const Transport::Event& event) {
    Player* player = roster.FindByConnection(event.connection);
    switch (event.type) {
    case Transport::Event::Type::Connected: lingering[event.connection] = registerSeconds; break;
    case Transport::Event::Type::Disconnected:
        // `Drop` puts the connection back into `lingering`, so the erase has to come after it.
        if (player) Drop(*player);
        lingering.erase(event.connection);
        break;
    case Transport::Event::Type::Data:
        // A Leave command destroys the player's entry in the roster, hence the return straight
        // after this call.
        if (player) return Dispatch(*player, event.data);
        IfSound<NetMsg_PlayerRegister>(event.data,
                                       [&](const auto& m) { Register(event.connection, m.playerAccountId); });
        break;
    }
}

// The kind is read from the raw bytes first and chooses the type to decode them as. Kinds without
// a case are ignored, though by then they have counted as activity and used some of the allowance.
void GameServer::Dispatch(Player& player, ByteView bytes) {
    if (!Admit(player, bytes)) return;
    switch (OpOf(bytes)) {
    case NetOp::ClientMessage:
        return IfSound<NetMsg_ClientMessage>(bytes, [&](const auto& m) { OnCommand(player, m); });
    case NetOp::PlayerInfo:
        return IfSound<NetMsg_PlayerInfo>(bytes, [&](const auto& m) { OnPlayerInfo(player, m.playerInfo); });
    case NetOp::IdentitiesPosUpdate:
        return IfSound<NetMsg_IdentitiesPosUpdate>(bytes, [&](const auto& m) {
            // One upload serves two members: the relay takes the whole of it, and the grenades
            // pick out the positions of those in flight.
            positions.OnUpload(player, m);
            grenades.OnSamples(player, m.otherPositions);
        });
    case NetOp::VehicleUpdate:
        return IfSound<NetMsg_VehicleUpdate>(bytes, [&](const auto& m) { fleet.OnUpdate(player, m); });
    case NetOp::ShootingInfo:
        return IfSound<NetMsg_ShootingInfo>(bytes, [&](const auto& m) { gunfire.OnShot(player, m); });
    case NetOp::ChatMessage: return social.OnChat(player, bytes);
    case NetOp::PrivateMessage: return social.OnPrivateMessage(player, bytes);
    case NetOp::HPUpdate: return IfSound<NetMsg_HPUpdate>(bytes, [&](const auto& m) { health.OnOwnReport(player, m); });
    case NetOp::WeaponsData:
        return IfSound<NetMsg_WeaponsData>(bytes, [&](const auto& m) {
            // Rows count slots from 0 and the inventory from 1, so slot 0 is reported as 1.
            for (const auto& row : m.data) player.inventory.ReportRounds(row.team, row.slot + 1, row.value);
        });
    case NetOp::GrenadeThrowInfo:
        return IfSound<NetMsg_GrenadeThrowInfo>(bytes, [&](const auto& m) { grenades.OnThrow(player, m); });
    case NetOp::GrenadeConfirmation:
        return IfSound<NetMsg_GrenadeConfirmation>(bytes, [&](const auto& m) { grenades.OnConfirmation(player, m); });
    case NetOp::ObjectsUpdateRequest:
        return IfSound<NetMsg_ObjectsUpdateRequest>(bytes, [&](const auto& m) { objects.OnRequest(player, m); });
    default: return;
    }
}

void GameServer::OnCommand(Player& player, const NetMsg_ClientMessage& command) {
    // The code decides what the two numbers mean: `small` is a player in one case, a vehicle or a
    // fuel station in another.
    const auto [code, small, large] = command;
    switch (code) {
    case ClientCommand::WeaponChange: return gunfire.OnWeaponChange(player, large);
    case ClientCommand::CharacterStreamedIn:
        // The player seen may have left since the client sent this.
        if (Player* seen = roster.Find(small)) health.Describe(player, {seen});
        return;
    case ClientCommand::Reload: return gunfire.OnReload(player, large);
    case ClientCommand::VehicleStreamedIn: return fleet.OnStreamedIn(player, small);
    case ClientCommand::VehicleStreamedOut: return fleet.OnStreamedOut(player, small);
    case ClientCommand::AtFuelStation: return fuelStations.OnArrival(player, small);
    case ClientCommand::FuelPayment: return fuelStations.OnPayment(player, small);
    case ClientCommand::Leave: return Drop(player);
    case ClientCommand::Door: return objects.OnDoorCommand(player, small, large);
    case ClientCommand::Crew: return heists.OnCrewRequest(player, small, large);
    case ClientCommand::JewelryAction: return heists.At(plan::SiteId::JewelryStore).OnCaseAction(player, small, large);
    case ClientCommand::WatchAction: return heists.At(plan::SiteId::WatchShop).OnCaseAction(player, small, large);
    case ClientCommand::Shop: return shop.OnOrder(player, small, large);
    case ClientCommand::UseCanister: return fleet.OnCanister(player);
    case ClientCommand::EchoAnswer: return;
    case ClientCommand::HoldStart: return firstAid.OnHoldStart(player, small);
    case ClientCommand::HoldStop: return firstAid.OnHoldStop(player);
    case ClientCommand::Friendship: return social.OnFriendship(player, small, large);
    case ClientCommand::WaitForRevive: return firstAid.OnWaitForRevive(player);
    case ClientCommand::Revive: return firstAid.OnRevive(player, large);
    case ClientCommand::ClaimReward: return shop.OnClaim(player, small);
    case ClientCommand::RequestVideo: return shop.OnVideoRequest(player);
    case ClientCommand::VideoWatched: return shop.OnVideoWatched(player);
    }
}

void GameServer::WatchConnections(float elapsedSeconds) {
    // This is a copy, because `Drop` and `Kick` take players out of the roster during the loop.
    for (Player* player : std::vector(roster.All())) {
        player->idleSeconds += elapsedSeconds;
        player->sending.Refill(elapsedSeconds);
        // One who is out of step is dropped without a word, while an idle one is told the reason
        // first.
        if (player->outOfStep) {
            Drop(*player);
        } else if (player->idleSeconds > settings.idleKickSeconds) {
            Kick(*player, DisconnectKind::Idle);
        }
    }
    for (auto& [connection, secondsLeft] : lingering) {
        // The entry stays until `Handle` sees the disconnection. Whoever was dropped in the loop
        // above is already counted down in this step.
        if (RunsOut(secondsLeft, elapsedSeconds)) transport->Disconnect(connection);
    }
}

void GameServer::Save(Player& player) {
    // After a failure, which is logged, the next change or his leaving saves it all again.
    accounts.SaveStats(player.accountId, player.inventory.Stats(), roster.UnixTime());
    player.savedStats = player.inventory.Stats();
}

void GameServer::PostStatus() {
    GameStatus status{settings.name, settings.address, Port(), roster.UnixTime(), {}};
    for (const Player* player : roster.All()) status.playing.push_back(player->accountId);
    board.Post(std::move(status));
}

// The hour wraps at midnight: a start at 9 with 16 game hours gone makes 25, which becomes 1. The
// speed is the default of `ServerInfo`, which `Register` also sends, so clients are given the same
// pace.
float GameServer::HourOfDay() const {
    return static_cast<float>(std::fmod(settings.hourAtStart + roster.Now() * ServerInfo().timeSpeed, 24));
}

}  // namespace corvadine::server
