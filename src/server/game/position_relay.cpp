#include "server/game/position_relay.h"

#include <utility>

namespace corvadine::server {
namespace {

using Positions = NetMsg_IdentitiesPosUpdate;

/// Of each kind, from one client between two relays. More than one arrive when the network bunches them.
constexpr std::size_t mostRecords = 4;

template <typename Record>
void Keep(std::vector<Record>& records, const Record& record) {
    if (records.size() == mostRecords) records.erase(records.begin());
    records.push_back(record);
}

/// Fills a message with whatever still fits.
class Merger {
public:
    void Add(const PlayerPositionInfo& record) { Add(merged.playersPositions, record, Positions::playerSize); }
    void Add(const OtherPositionsInfo& record) { Add(merged.otherPositions, record, Positions::grenadeSize); }
    void Add(const VehiclePositionInfo& record) {
        Add(merged.vehiclesPositions, record,
            record.compressed ? Positions::shortVehicleSize : Positions::fullVehicleSize);
    }

    Positions Take() { return std::move(merged); }

private:
    template <typename Record>
    void Add(std::vector<Record>& records, const Record& record, std::size_t bytes) {
        if (size + bytes > maxMessageSize) return;
        size += bytes;
        records.push_back(record);
    }

    Positions merged;
    std::size_t size = Positions::headerSize;
};

}  // namespace

void PositionRelay::OnUpload(Player& player, const Positions& upload) {
    if (!player.cityLoaded) return;
    for (const PlayerPositionInfo& record : upload.playersPositions) {
        if (IsInWorld(record.position)) OnOwnRecord(player, record);
    }
    for (VehiclePositionInfo record : upload.vehiclesPositions) {
        record.rotation = Normalized(record.rotation);
        if (IsInWorld(record.position) && fleet.OnRecord(player, record)) Keep(player.upload.vehiclesPositions, record);
    }
    for (OtherPositionsInfo record : upload.otherPositions) {
        record.auth = player.id;
        if (IsInWorld(record.position)) Keep(player.upload.otherPositions, record);
    }
}

void PositionRelay::Introduce(Player& player) {
    Positions everyone;
    for (const Player* other : roster.All()) {
        if (other == &player || !other->lastRecord) continue;
        PlayerPositionInfo& record = everyone.playersPositions.emplace_back(*other->lastRecord);
        record.movementType = PlayerPositionInfo::Idle | (record.movementType & PlayerPositionInfo::Crouching);
    }
    if (!everyone.IsEmpty()) roster.Send(player, everyone);
}

void PositionRelay::Update(float elapsedSeconds) {
    if (!interval.Passed(elapsedSeconds)) return;
    ++relays;
    for (Player* receiver : roster.All()) {
        // A client that is falling behind catches up on every other relay.
        if (!receiver->cityLoaded || (Roster::IsFallingBehind(*receiver) && relays % 2 == 0)) continue;
        if (const Positions merged = MergeFor(*receiver); !merged.IsEmpty()) roster.SendUnreliably(*receiver, merged);
    }
    for (Player* player : roster.All()) player->upload = {};
}

void PositionRelay::OnOwnRecord(Player& player, PlayerPositionInfo record) {
    if (record.Has(PlayerPositionInfo::Teleport)) {
        // A teleport is repeated until it is confirmed, and each confirmation moves the client's counter on.
        const int counter = RoundToInt(record.timestamp * 100);
        if (counter < player.lastTeleportIndex) return;
        if (std::exchange(player.lastTeleportIndex, counter) != counter) {
            roster.Tell(player, ServerCommand::TeleportConfirmed);
        }
    }
    record.forPlayer = player.id;
    player.lastRecord = record;
    Keep(player.upload.playersPositions, record);
}

Positions PositionRelay::MergeFor(const Player& receiver) const {
    Merger merger;
    const std::vector<Player*>& players = roster.All();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The senders take turns at coming last, so that nobody is left out of a full message for long.
        const Player& sender = *players[(i + relays) % players.size()];
        if (&sender == &receiver) continue;
        for (const PlayerPositionInfo& record : sender.upload.playersPositions) merger.Add(record);
        for (VehiclePositionInfo record : sender.upload.vehiclesPositions) {
            // A short record snaps the vehicle into place, which only passes out of sight.
            record.compressed = !Roster::CanSee(receiver, record.position);
            merger.Add(record);
        }
        for (const OtherPositionsInfo& record : sender.upload.otherPositions) {
            if (Roster::CanSee(receiver, record.position)) merger.Add(record);
        }
    }
    return merger.Take();
}

}  // namespace corvadine::server
