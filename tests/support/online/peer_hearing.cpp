/*
 * Takes in what the server sends and keeps the peer's picture of the game up to date. Hear logs
 * each message other than positions, then offers the bytes to one handler per message type, and
 * the handlers write to the public tables that tests read. Some messages also call for an answer:
 * the greeting, a finished hold, a grenade's fuse and a vehicle exit make the peer send something
 * back from within the handler.
 */
#include <utility>
#include "support/online/peer.h"

namespace corvadine {

std::vector<std::pair<int, int>> Peer::Commands(ServerCommand code) const {
    std::vector<std::pair<int, int>> found;
    for (const auto& command : Received<NetMsg_ServerMessage>()) {
        if (command.messageCode == code) found.emplace_back(command.shortMessage, command.message);
    }
    return found;
}

void Peer::Hear(const Bytes& bytes) {
    ++messageCount;
    // Positions still raise messageCount, but are left out of the log that Received and Commands
    // search.
    if (OpOf(bytes) != NetOp::IdentitiesPosUpdate) log.push_back(bytes);
    IfSound<NetMsg_ServerInfo>(bytes, [&](const auto& m) {
        // The id must be set before ChooseTeam, because SendInfo puts it in the message and files
        // the change under it.
        id = m.myPlayerId;
        accountId = m.myAccountId;
        ChooseTeam(noTeam, -1);
    });
    IfSound<NetMsg_ServerMessage>(bytes, [&](const auto& m) { HearCommand(m); });
    IfSound<NetMsg_PlayerInfo>(bytes, [&](const auto& m) { HearInfo(m); });
    IfSound<NetMsg_IdentitiesPosUpdate>(bytes, [&](const auto& m) { HearPositions(m); });
    IfSound<NetMsg_VehicleUpdate>(bytes, [&](const auto& m) { HearVehicle(m); });
    IfSound<NetMsg_ShootingInfo>(bytes, [&](const auto& m) { HearHealth(m.hpUpdate); });
    IfSound<NetMsg_HPUpdate>(bytes, [&](const auto& m) { HearHealth(m.info); });
    IfSound<NetMsg_GrenadeExplosion>(bytes, [&](const auto& m) { HearHealth(m.hpUpdate); });
    IfSound<NetMsg_FullCharacterUpdate>(bytes, [&](const auto& m) {
        for (const FullCharacterUpdateInfo& entry : m.info) {
            HearHealth({{entry.forPlayer, entry.health, entry.armour}});
            players[entry.forPlayer].weapon = entry.currentWeapon;
        }
    });
    IfSound<NetMsg_CreateVehicle>(bytes, [&](const auto& m) {
        for (const VehicleSpawnInfo& vehicle : m.vehicleInfo) vehicles[vehicle.vehicleId] = vehicle;
    });
    IfSound<NetMsg_ObjectUpdate>(bytes, [&](const auto& m) {
        for (const auto& [objectId, status] : m.objects) objects[objectId] = status;
    });
    IfSound<NetMsg_JobsUpdate>(bytes, [&](const auto& m) {
        for (const JobData& site : m.jobsData) sites[site.jobId] = site;
    });
}

void Peer::HearCommand(const NetMsg_ServerMessage& command) {
    // What the two numbers mean depends on the code. PlayerLeft has the player in large;
    // WantedTime with small 3 and large 120 sets players[3].wanted to 120.
    const auto [code, small, large] = command;
    if (code == ServerCommand::PlayerLeft) players.erase(large);
    if (code == ServerCommand::WeaponChanged) players[small].weapon = large;
    if (code == ServerCommand::WantedTime) players[small].wanted = large;
    if (code == ServerCommand::Friendship) players[small].isFriend = large;
    if (code == ServerCommand::TeleportConfirmed) teleporting = false;
    if (code == ServerCommand::HoldProgress && large == 100 && reviving != 0) {
        Command(ClientCommand::HoldStop, HeldAction::Revive);
        // The exchange clears reviving, so a repeated progress of 100 sends no second revive.
        Command(ClientCommand::Revive, 0, std::exchange(reviving, 0));
    }
    if (code == ServerCommand::GrenadeFuse && flight) {
        NetMsg_GrenadeConfirmation confirmation{flight->sample.type, id, large};
        for (int player : flight->reached)
            confirmation.hits.push_back({NetMsg_GrenadeConfirmation::Hit::Character, player});
        Send(confirmation);
        // Ends the grenade's position uploads and keeps a further fuse command from confirming it
        // twice.
        flight.reset();
    }
}

void Peer::HearInfo(const NetMsg_PlayerInfo& message) {
    Known& player = players[message.playerInfo.connId];
    player.info.Apply(message.playerInfo);
    // A zero here leaves the known time alone; the WantedTime command can set it to 0.
    if (message.playerInfo.playerWanted > 0) player.wanted = message.playerInfo.playerWanted;
    if (MPPlayerInfo::IsChanged(message.isFriend)) player.isFriend = message.isFriend;
}

void Peer::HearPositions(const NetMsg_IdentitiesPosUpdate& positions) {
    for (const PlayerPositionInfo& record : positions.playersPositions) {
        // Skips unknown players, so a late position cannot bring back someone whom PlayerLeft has
        // erased. Vehicles below get an entry either way.
        if (players.contains(record.forPlayer)) players[record.forPlayer].position = record;
    }
    for (const VehiclePositionInfo& record : positions.vehiclesPositions)
        vehicles[record.forVehicle].currentPosition = record;
}

void Peer::HearVehicle(const NetMsg_VehicleUpdate& update) {
    const VehicleUpdateInfo& entry = update.updateInfo.front();
    if (entry.playerId != id) return;
    VehicleSpawnInfo& vehicle = vehicles[entry.vehicleId];
    // A driver's own spot is the newest position of the vehicle. Take it before goal is reset, as
    // VehicleRecord derives the velocity from the goal.
    if (seat && seat->index == 0) vehicle.currentPosition = VehicleRecord();
    const VehiclePositionInfo pose = vehicle.currentPosition.value_or(vehicle.spawnPosition);
    spot = {pose.position, pose.rotation.EulerAngles().y};
    goal.reset();
    if (update.updateType == NetMsg_VehicleUpdate::Type::Enter) {
        seat = {entry.vehicleId, entry.seat};
    } else {
        // Must come before Teleport, which uploads at once and would send no record of his own
        // while he is seated.
        seat.reset();
        Teleport({spot.Offset(-2, 0, 0), spot.yaw});
    }
}

// The values are new totals, not differences, and an unknown player gets an entry.
void Peer::HearHealth(const std::vector<HPUpdateInfo>& entries) {
    for (const HPUpdateInfo& entry : entries) {
        players[entry.forPlayer].health = entry.newHealth;
        players[entry.forPlayer].armour = entry.newArmour;
    }
}

}  // namespace corvadine
