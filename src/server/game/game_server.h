#pragma once

#include <map>
#include <memory>

#include "server/game/first_aid.h"
#include "server/game/fuel_stations.h"
#include "server/game/grenades.h"
#include "server/game/gunfire.h"
#include "server/game/position_relay.h"
#include "server/game/shop.h"
#include "server/game/social.h"
#include "server/status_board.h"

namespace corvadine::server {

/// Runs one shared city for up to 24 players. It has no thread and no clock of its own: everything happens in `Update`.
///
/// Who sent a message is known from its connection alone. This class lets players in and out and hands their messages
/// to the members that hold the rules.
class GameServer {
public:
    static Result<std::unique_ptr<GameServer>> Start(const GameSettings& settings, Accounts& accounts,
                                                     StatusBoard& board);
    /// Saves every player and closes his connection.
    ~GameServer();

    std::uint16_t Port() const { return transport->Port(); }
    void Update(float elapsedSeconds);

    Roster& Players() { return roster; }
    Fleet& Vehicles() { return fleet; }

private:
    static constexpr float lingerSeconds = 10;
    /// A client registers as soon as it is connected, so this allows for a poor link.
    static constexpr float registerSeconds = 3;

    GameServer(const GameSettings& settings, std::unique_ptr<Transport> transport, Accounts& accounts,
               StatusBoard& board);

    // game_server.cpp
    void Handle(const Transport::Event& event);
    void Dispatch(Player& player, ByteView bytes);
    void OnCommand(Player& player, const NetMsg_ClientMessage& command);
    void WatchConnections(float elapsedSeconds);
    void Save(Player& player);
    void PostStatus();
    float HourOfDay() const;

    // game_server_players.cpp
    void Register(Transport::Connection connection, const std::string& uid);
    void Introduce(Player& to, const Player& player);
    void OnPlayerInfo(Player& player, MPPlayerInfo changes);
    void ShowCity(Player& player);
    void UpdateLevel(Player& player);
    void LeaveCity(Player& player);
    /// `kind` is a `DisconnectKind`.
    void Kick(Player& player, int kind);
    void Drop(Player& player);

    GameSettings settings;
    std::unique_ptr<Transport> transport;
    Accounts& accounts;
    StatusBoard& board;
    RandomSource random;

    Roster roster;
    Objects objects{roster};
    Fleet fleet{roster, random};
    FuelStations fuelStations{roster, fleet};
    PositionRelay positions{roster, fleet};
    Heists heists{settings, roster, objects, fleet, random};
    Health health{roster, heists};
    Gunfire gunfire{roster, health};
    Grenades grenades{roster, health, fleet};
    FirstAid firstAid{roster, health, heists};
    Shop shop{roster};
    Social social{roster, accounts};

    /// Connections without a player, who has yet to register or has gone, and the seconds until each is closed.
    /// One who leaves is left to close it himself, or his client would report it as lost.
    std::map<Transport::Connection, float> lingering;
    Interval clockSyncs{60};
};

}  // namespace corvadine::server
