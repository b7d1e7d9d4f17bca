// Writes real messages where the fuzzers start from, so that they begin with long and sound inputs that chance alone
// would take hours to build: what a server sends to a client among 23 others in a firefight, and what clients send.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "content/plan/places.h"
#include "support/engine/engine_test.h"
#include "support/online/crowd.h"

namespace corvadine {
namespace {

void Write(const std::filesystem::path& folder, const std::string& name, ByteView bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

/// Pieces as `TakePiece` reads them, each after the byte that names its sender when there are several.
Bytes Pieces(std::span<const Bytes> messages, bool named) {
    Bytes input;
    std::uint8_t sender = 2;
    for (const Bytes& message : messages) {
        // A stranger registers, and then the players and he take turns.
        if (named) input.push_back(sender++);
        input.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(message.size(), 255)));
        input.insert(input.end(), message.begin(), message.begin() + std::min<std::size_t>(message.size(), 255));
    }
    return input;
}

/// A client that registers, chooses a side and keeps what it is told, for the client's readers and for the game.
void RecordServer(const std::filesystem::path& folder) {
    const TemporaryFolder accounts;
    TestServer server(accounts.Path());
    const plan::Spot street = plan::RobberSpawns().front();
    Crowd crowd(server, street, maxPlayers - 1);
    const auto login = server.AddAccount("Recorder");
    const auto transport = Transport::Open(ProtocolSettings());
    const Transport::Connection connection = *transport->Connect("127.0.0.1", server.GamePort());
    // The longest of each kind, and the first few.
    std::map<int, std::vector<Bytes>> kept;
    constexpr std::size_t perKind = 4;
    constexpr float tick = 0.02f;
    for (int step = 0; step < 500; ++step) {
        crowd.Update(tick);
        server.Update(tick);
        transport->Pump(tick);
        while (const auto event = transport->NextEvent()) {
            if (event->type == Transport::Event::Type::Connected) {
                transport->Send(connection, NetChannel::Reliable, NetMsg_PlayerRegister{login.uid}.CustomSerialize());
            }
            if (event->type != Transport::Event::Type::Data || event->data.empty()) continue;
            if (const auto welcome = Decode<NetMsg_ServerInfo>(event->data)) {
                MPPlayerInfo choice(welcome->myPlayerId);
                choice.MarkAsUnchanged();
                choice.playerTeam = copsTeam;
                choice.isSpawned = 1;
                transport->Send(connection, NetChannel::ReliableInOrderPlayers,
                                NetMsg_PlayerInfo{choice}.CustomSerialize());
            }
            std::vector<Bytes>& ofKind = kept[event->data[0]];
            if (ofKind.size() < perKind) {
                ofKind.push_back(event->data);
            } else if (event->data.size() > ofKind.back().size()) {
                ofKind.back() = event->data;
            }
        }
        transport->Flush();
    }
    const std::string longest(120, 'w');
    // What this crowd does not happen to send: words, loot, kills, the two commands that end or change a session.
    NetMsg_HeistMoney loot;
    for (int id = 1; id <= maxPlayers; ++id) loot.heistMoney[id] = 1500.0f * static_cast<float>(id);
    kept[0] = {NetMsg_ChatMessage{3, 0, NetMsg_ChatMessage::Everyone, longest}.CustomSerialize(),
               NetMsg_PrivateMessage{3, longest}.CustomSerialize(),
               loot.CustomSerialize(),
               NetMsg_DeathMessage{3, 4, 5}.CustomSerialize(),
               NetMsg_ShootingInfo{3, true, 1200, {5}, {street.position}}.CustomSerialize(),
               NetMsg_ServerMessage{ServerCommand::AccountId, 0, 7}.CustomSerialize(),
               NetMsg_ServerMessage{ServerCommand::Disconnect, DisconnectKind::Idle}.CustomSerialize()};
    // The game's fuzzer takes a kind and a length of two bytes before each message; "session" is one of each.
    Bytes session;
    for (const auto& [op, messages] : kept) {
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const Bytes& message = messages[i];
            Write(folder / "server_messages", fmt::format("op{}-{}", op, i), message);
            Bytes framed{0, static_cast<std::uint8_t>(message.size()), static_cast<std::uint8_t>(message.size() >> 8)};
            framed.insert(framed.end(), message.begin(), message.end());
            Write(folder / "client_session", fmt::format("op{}-{}", op, i), framed);
            if (i == 0) session.insert(session.end(), framed.begin(), framed.end());
        }
    }
    Write(folder / "client_session", "session", session);
}

/// What a client sends through a game: in the lobby, in the city and in a robbery. `named` is as for `Pieces`.
void WriteClient(const std::filesystem::path& folder, bool named) {
    const plan::Spot street = plan::RobberSpawns().front();
    MPPlayerInfo info(0);
    info.MarkAsUnchanged();
    info.playerName = "Eve";
    info.playerTeam = robbersTeam;
    info.isSpawned = 1;
    const Bytes positions = NetMsg_IdentitiesPosUpdate{
        {{.forPlayer = 1, .position = street.position, .rotation = street.yaw, .timestamp = 1}},
        {{.forVehicle = 0,
          .position = street.position,
          .timestamp = 1}}}.CustomSerialize();
    const std::vector<Bytes> messages = {
        NetMsg_PlayerRegister{"Eve"}.CustomSerialize(),
        NetMsg_PlayerInfo{info}.CustomSerialize(),
        positions,
        NetMsg_ClientMessage{ClientCommand::WeaponChange, 0, 4}.CustomSerialize(),
        NetMsg_ShootingInfo{0, true, 100, {2}, {street.position}}.CustomSerialize(),
        NetMsg_VehicleUpdate{NetMsg_VehicleUpdate::Type::Enter, {{.vehicleId = 0}}}.CustomSerialize(),
        NetMsg_ChatMessage{.chatType = NetMsg_ChatMessage::Everyone, .message = std::string(64, 'c')}.CustomSerialize(),
        NetMsg_PrivateMessage{2, std::string(120, 'p')}.CustomSerialize(),
        NetMsg_ClientMessage{ClientCommand::Crew, CrewRequest::Join, 3}.CustomSerialize(),
        NetMsg_ObjectsUpdateRequest{{1, 2, 3, 72}}.CustomSerialize(),
        NetMsg_ClientMessage{ClientCommand::Leave}.CustomSerialize(),
    };
    Write(folder, "game", Pieces(messages, named));
    for (std::size_t i = 0; i < messages.size(); ++i) {
        Write(folder, fmt::format("one-{}", i), Pieces(std::span(messages).subspan(i, 1), named));
    }
}

}  // namespace
}  // namespace corvadine

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];
    corvadine::RecordServer(folder);
    corvadine::WriteClient(folder / "client_messages", false);
    corvadine::WriteClient(folder / "server_crowd", true);
    return 0;
}
