// What a server can send: the readers, and the histories that replay its positions.

#include "fuzz.h"
#include "net/model/player_history.h"
#include "net/model/vehicle_history.h"
#include "net/wire/chat_messages.h"
#include "net/wire/combat_messages.h"
#include "net/wire/player_messages.h"
#include "net/wire/position_message.h"
#include "net/wire/session_messages.h"
#include "net/wire/vehicle_messages.h"
#include "net/wire/world_messages.h"

namespace corvadine {
namespace {

// Offers the same bytes to each message type in turn. What reads as sound is also written again,
// so that a value which can be read but not written shows up too.
template <NetMsg... Messages>
void ReadAs(ByteView bytes) {
    (IfSound<Messages>(bytes, [](const Messages& message) { message.CustomSerialize(); }), ...);
}

// One history takes all the records, whoever they belong to, so neighbouring positions may lie far
// apart or repeat, and the progress must still be a finite number.
void Replay(const NetMsg_IdentitiesPosUpdate& positions) {
    constexpr float step = 0.02f, share = step / positionsUpdateRate, topSpeed = 40;
    PlayerHistory player;
    for (const PlayerPositionInfo& record : positions.playersPositions) {
        Require(IsPlayerIdOrNobody(record.forPlayer), "a player out of range");
        player.AddPosition(record, 1);
        // The flag goes on and off again, so each record meets both changes of mode.
        for (bool fromPrevious : {false, true, false}) {
            Require(std::isfinite(player.MovePosition(share, fromPrevious, step)), "a player's progress is no number");
        }
    }
    VehicleHistory vehicle(topSpeed);
    for (const VehiclePositionInfo& record : positions.vehiclesPositions) {
        // Unlike a player's id, a vehicle's has no value for nobody.
        Require(IsVehicleId(record.forVehicle), "a vehicle out of range");
        vehicle.AddPosition(record, 1);
        for (bool fromPrevious : {false, true, false}) {
            Require(std::isfinite(vehicle.MovePosition(share, fromPrevious)), "a vehicle's progress is no number");
        }
    }
}

void CheckText(const auto& message) {
    // Checked after reading, since a label would take '<' as the start of a tag.
    Require(message.message.find('<') == std::string::npos, "a player's text can open a tag");
}

}  // namespace

void Fuzz(ByteView input) {
    ReadAs<NetMsg_ServerMessage, NetMsg_ServerInfo, NetMsg_PlayerInfo, NetMsg_FullCharacterUpdate, NetMsg_CreateVehicle,
           NetMsg_VehicleUpdate, NetMsg_ShootingInfo, NetMsg_DeathMessage, NetMsg_ObjectUpdate, NetMsg_JobsUpdate,
           NetMsg_HPUpdate, NetMsg_HeistMoney, NetMsg_GrenadeThrowInfo, NetMsg_GrenadeExplosion>(input);
    // Positions and chat are left out of the list above because they get checks of their own here.
    IfSound<NetMsg_IdentitiesPosUpdate>(input, Replay);
    IfSound<NetMsg_ChatMessage>(input, CheckText<NetMsg_ChatMessage>);
    IfSound<NetMsg_PrivateMessage>(input, CheckText<NetMsg_PrivateMessage>);
}

}  // namespace corvadine
