/*
 * Routes each message from the server to the code that handles it. OnData picks a case by the op
 * that OpOf reads from the data, and IfSound turns the bytes into the typed message that the
 * handler receives. World, player and combat messages go to methods of the client itself, while
 * chat, private messages, object states and jobs go through the small helpers to singletons. Those
 * singletons can be absent, and then the message is dropped here, not kept for later.
 */
#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_objects.h"
#include "net/wire/chat_messages.h"
#include "net/wire/combat_messages.h"
#include "net/wire/position_message.h"
#include "net/wire/session_messages.h"
#include "net/wire/vehicle_messages.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_jobs.h"
#include "online/social/multiplayer_ui.h"
#include "online/social/pm_chat_dialog.h"

namespace corvadine {
namespace {

void ShowChatLine(const NetMsg_ChatMessage& line) {
    MultiplayerUI* overlay = MultiplayerUI::Instance();
    if (!overlay) return;
    overlay->AddChatMessage(line.fromPlayer, static_cast<MultiplayerUI::ChatColors>(line.color), line.message,
                            line.chatType);
}

void FilePrivateMessage(const NetMsg_PrivateMessage& letter) {
    MapUIManager* map = MapUIManager::Instance();
    // The notice of a new message goes to the chat, which is loaded a moment after the map.
    if (map && MultiplayerUI::Instance()) map->pmChatDialog->OnPrivateMessageReceived(letter.player, letter.message);
}

// Each pair of id and status is reported on its own, so one message may cover a single object or
// many, and an empty list does nothing.
void UpdateObjects(const NetMsg_ObjectUpdate& update) {
    MPObjects* objects = MPObjects::Instance();
    if (!objects) return;
    for (const auto& [objectId, status] : update.objects) objects->ObjectStatusChanged(objectId, status);
}

void UpdateJobs(const NetMsg_JobsUpdate& update) {
    if (MPJobs* jobs = MPJobs::Instance()) jobs->JobsUpdateReceived(update);
}

}  // namespace

// Each case returns, so one message leads to at most one handler. A new op needs its own case
// here.
void MPClient::OnData(ByteView data) {
    switch (OpOf(data)) {
    case NetOp::ServerMessage:
        return IfSound<NetMsg_ServerMessage>(
            data, [&](const auto& m) { OnMessageFromServer(m.messageCode, m.shortMessage, m.message); });
    case NetOp::ServerInfo: return IfSound<NetMsg_ServerInfo>(data, [&](const auto& m) { ReceiveServerInfo(m); });
    case NetOp::PlayerInfo: return IfSound<NetMsg_PlayerInfo>(data, [&](const auto& m) { UpdatePlayerInfo(m); });
    case NetOp::IdentitiesPosUpdate:
        return IfSound<NetMsg_IdentitiesPosUpdate>(data, [&](const auto& m) { OnIdentitiesPositionsReceive(m); });
    case NetOp::FullCharacterUpdate:
        return IfSound<NetMsg_FullCharacterUpdate>(data, [&](const auto& m) { OnFullCharacterUpdate(m); });
    case NetOp::CreateVehicle: return IfSound<NetMsg_CreateVehicle>(data, [&](const auto& m) { OnVehiclesCreated(m); });
    case NetOp::VehicleUpdate: return IfSound<NetMsg_VehicleUpdate>(data, [&](const auto& m) { OnVehicleUpdate(m); });
    case NetOp::ShootingInfo: return IfSound<NetMsg_ShootingInfo>(data, [&](const auto& m) { OnPlayerShoots(m); });
    case NetOp::DeathMessage: return IfSound<NetMsg_DeathMessage>(data, [&](const auto& m) { OnDeathMessage(m); });
    // This helper and the three below need nothing from the client, so they are passed as plain
    // functions instead of lambdas that capture it.
    case NetOp::ChatMessage: return IfSound<NetMsg_ChatMessage>(data, ShowChatLine);
    case NetOp::PrivateMessage: return IfSound<NetMsg_PrivateMessage>(data, FilePrivateMessage);
    case NetOp::ObjectUpdate: return IfSound<NetMsg_ObjectUpdate>(data, UpdateObjects);
    case NetOp::JobsUpdate: return IfSound<NetMsg_JobsUpdate>(data, UpdateJobs);
    // The named fields leave the rest of the hit's details at their defaults. OnGrenadeExplosion
    // is the caller that also fills in who attacked and where. The stamp is converted by FromStamp
    // before it is used as a time.
    case NetOp::HPUpdate:
        return IfSound<NetMsg_HPUpdate>(
            data, [&](const auto& m) { HPUpdate(m.info, {.reason = m.reason, .time = FromStamp(m.time)}); });
    case NetOp::HeistMoney: return IfSound<NetMsg_HeistMoney>(data, [&](const auto& m) { OnHeistMoneyUpdate(m); });
    case NetOp::GrenadeThrowInfo:
        return IfSound<NetMsg_GrenadeThrowInfo>(data, [&](const auto& m) { OnPlayerThrowGrenade(m); });
    case NetOp::GrenadeExplosion:
        return IfSound<NetMsg_GrenadeExplosion>(data, [&](const auto& m) { OnGrenadeExplosion(m); });
    // An op without a case is ignored silently.
    default: return;
    }
}

}  // namespace corvadine
