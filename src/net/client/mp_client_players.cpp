/*
 * Keeps the client's picture of the players: who is connected, their team, colour, health,
 * friendship and wanted time, and how their avatars, name tags and map dots show it. Messages from
 * the server are written into playersList first, and the visible parts are then refreshed from
 * there. The local player's own changes go the other way, through UpdateMyPlayerInfo. A player may
 * be listed without an avatar, and the lobby and the character streamer may each be absent, so
 * they are checked before use. Changes to the roster end in OnRosterChanged, which brings both up
 * to date.
 */
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "net/client/notices.h"
#include "net/model/teams.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_characters_streamer.h"
#include "net/sync/mp_floating_nickname.h"
#include "net/wire/position_message.h"
#include "online/lobby/team_lobby.h"
#include "platform/ui/rich_text.h"
#include "player/character/character_info.h"
#include "player/character/ragdoll_controller.h"

namespace corvadine {
namespace {

using enum MultiplayerUI::ChatColors;

constexpr int healthy = 100;

// Puts away the avatar of a player who is not spawned without destroying it, so it can be used
// again. The caller must make sure that there is an avatar.
void ParkAvatar(MPPlayerData& player) {
    MPCharacterIdentity& avatar = *player.controlledCharacter;
    avatar.transform().SetPosition(MPCharacterIdentity::parkingPlace);
    // Zeroing the time marks the newest position as old, so it does not pass for a fresh one.
    player.NewestPosition().lastUpdate = 0;
    if (MPFloatingNickname* tag = player.NameTag()) {
        tag->SetActive(false);
        tag->SetWaitingRevive(false);
    }
    // The map calls below need an icon, so an avatar without one is finished here.
    if (avatar.iconId == MPCharacterIdentity::noIcon) return;
    player.ShowHealthOnMap(healthy);
    MapUIManager::Instance()->SetMPlayerPosition(avatar.iconId, avatar.position(), false, false);
}

// Being wanted comes before the team, so a robber with 30 seconds left is red and turns grey at 0.
// A player in neither team is white.
Color ColorOf(const MPPlayerData& player, const GameManager& game) {
    if (player.GetWantedTime() > 0) return game.robberRed;
    if (player.mpPlayerInfo.playerTeam == robbersTeam) return game.robberGrey;
    return player.mpPlayerInfo.playerTeam == copsTeam ? game.copBlueBrighther : Color::white;
}

}  // namespace

// Sends only what differs from the record already held. Each field of the message starts out
// marked as unchanged, and a field that differs is written to both the record and the message, so
// the next call does not send it again. The message goes out even if nothing differs.
void MPClient::UpdateMyPlayerInfo() {
    MPPlayerInfo& known = MyPlayerData().mpPlayerInfo;
    MPPlayerInfo changes(myPlayerId);
    changes.MarkAsUnchanged();
    // The value's type is not deduced, so it converts to the type of the field. Without that,
    // passing a bool or a literal for a field of another type would not compile.
    const auto note = [&]<typename T>(T MPPlayerInfo::* field, const std::type_identity_t<T>& value) {
        if (known.*field != value) known.*field = changes.*field = value;
    };
    const GameController& app = *GameController::Instance();
    const Multiplayer* rules = Multiplayer::Instance();
    note(&MPPlayerInfo::playerName, PlayerData::Instance()->GetMultiplayerName());
    note(&MPPlayerInfo::playerTeam, app.tmpTeam);
    note(&MPPlayerInfo::character, app.tmpCharacter);
    note(&MPPlayerInfo::isSpawned, rules && rules->isSpawned);
    note(&MPPlayerInfo::levelBadges, LevelBadges(app.tmpTeam));
    SendToServer(NetMsg_PlayerInfo{changes}.CustomSerialize(), NetChannel::ReliableInOrderPlayers);
    // The server does not echo these, and the own colour goes by the team.
    if (const GameManager* game = GameManager::Instance()) MyPlayerData().SetColor(ColorOf(MyPlayerData(), *game));
}

// Refreshes everything that depends on a player's record, and so must run after the record has
// changed, as UpdatePlayerInfo does.
void MPClient::OnPlayerInfoUpdated(int connId) {
    MPPlayerData& player = playersList.Player(connId);
    const MPPlayerInfo& info = player.mpPlayerInfo;
    if (info.isSpawned == 0) {
        if (player.controlledCharacter) ParkAvatar(player);
        player.waitingRevive = 0;
    }
    if (MPFloatingNickname* tag = player.NameTag()) tag->UpdateName(info.playerName);
    // The wanted time has to be set before the colour, which depends on it. A value of 0 or less
    // leaves the running time as it was.
    if (info.playerWanted > 0) player.SetWantedTime(info.playerWanted);
    if (const GameManager* game = GameManager::Instance()) player.SetColor(ColorOf(player, *game));
    OnRosterChanged();
}

void MPClient::OnCharacterStreamedIn(const MPCharacterIdentity& avatar) {
    SendClientMessage(ClientCommand::CharacterStreamedIn, avatar.owner);
    playersList.Player(avatar.owner).PlaceMapDot(avatar.position(), true);
}

void MPClient::OnCharacterStreamedOut(const MPCharacterIdentity& avatar) {
    const MPPlayerData& player = playersList.Player(avatar.owner);
    // A player who is not spawned gets no dot, as his avatar is only parked. The health on the map
    // goes back to full either way.
    if (player.mpPlayerInfo.isSpawned == 1) player.PlaceMapDot(avatar.position(), false);
    player.ShowHealthOnMap(healthy);
}

int MPClient::LevelBadges(int team) {
    return PlayerData::Instance()->AchievementsCompleted(team) ? 1 : 0;
}

bool MPClient::TeamsBalanced() const {
    return AreTeamsBalanced(RobbersOnline(), CopsOnline());
}

// The character streamer serves as the sign of being in the city, so code that runs behind this
// check may use the streamer.
bool MPClient::IsInCity() const {
    return static_cast<bool>(charactersStreamer);
}

void MPClient::UpdatePlayerInfo(const NetMsg_PlayerInfo& msg) {
    const int connId = msg.playerInfo.connId;
    // The first message about an unknown id is what adds the player, so the record exists before
    // anything is applied to it.
    if (!playersList.IsConnected(connId)) playersList.AddPlayer(connId);
    MPPlayerData& player = playersList.Player(connId);
    player.mpPlayerInfo.Apply(msg.playerInfo);
    if (MPPlayerInfo::IsChanged(msg.isFriend)) player.isFriend = msg.isFriend;
    OnPlayerInfoUpdated(connId);
}

void MPClient::OnFullCharacterUpdate(const NetMsg_FullCharacterUpdate& msg) {
    // Entries for ids that are not connected are skipped singly, so one departed player does not
    // cost the others their update.
    for (const FullCharacterUpdateInfo& entry : msg.info) {
        if (!playersList.IsConnected(entry.forPlayer)) continue;
        MPPlayerData& player = playersList.Player(entry.forPlayer);
        // Health, weapon and drugs are handled even for a player with no live avatar. The rest
        // needs a character to work on.
        player.SetHealth(entry.health, entry.armour);
        OnPlayerWeaponChanged(entry.forPlayer, entry.currentWeapon);
        OnPlayerDrugsStatusChanged(entry.forPlayer, entry.onDrugs);
        if (!player.controlledCharacter || !player.controlledCharacter->IsLive()) continue;
        CharacterInfo& character = *player.controlledCharacter->characterInfo;
        // Setting the movement to its present value looks idle, but it applies the state again to
        // a character that may have missed the change.
        character.ChangeMovement(character.CurrentMovement());
        character.SetAimAngle(static_cast<float>(player.NewestPosition().aim));
        // One who died out of sight would otherwise stand there until he is revived or respawns.
        if (entry.health <= 0 && !character.ragdollController->ragdoll) KillAvatar(*player.controlledCharacter, {});
    }
}

void MPClient::OnIdentitiesPositionsReceive(const NetMsg_IdentitiesPosUpdate& positions) {
    if (!IsInCity()) return;
    for (const PlayerPositionInfo& record : positions.playersPositions) {
        // Records are stamped with the local time of arrival, so their age can be judged without
        // the sender's clock.
        if (playersList.IsConnected(record.forPlayer))
            playersList.Player(record.forPlayer).AddPosition(record, Time::Now());
    }
    for (const VehiclePositionInfo& record : positions.vehiclesPositions) OnVehiclePosition(record);
    for (const OtherPositionsInfo& sample : positions.otherPositions) OnGrenadeSample(sample);
}

void MPClient::OnPlayerLeft(int connId) {
    if (!playersList.IsConnected(connId)) return;
    // The notice has to come before the removal, since the name is read from the record that
    // RemovePlayer takes away.
    PostNotice(White, Literal(playersList.PlayerInfo(connId)->playerName) + " left the game!");
    playersList.RemovePlayer(connId);
    OnRosterChanged();
}

void MPClient::OnWantedTimeChanged(int connId, int seconds) {
    MPPlayerData& player = playersList.Player(connId);
    player.SetWantedTime(seconds);
    if (const GameManager* game = GameManager::Instance())
        player.SetColor(seconds > 0 ? game->robberRed : game->robberGrey);
    // The local player has a second wanted time in Multiplayer, which exists to be updated only in
    // the city.
    if (connId == myPlayerId && IsInCity()) Multiplayer::Instance()->SetWantedTime(seconds);
    if (teamLobby) teamLobby->UpdatePlayersLists();
}

void MPClient::OnPlayerWeaponChanged(int connId, int weapon) {
    MPCharacterIdentity* avatar = playersList.Player(connId).controlledCharacter;
    if (avatar && MPWeaponsData::IsWeaponOrHands(weapon)) avatar->SetWeapon(weapon);
}

void MPClient::OnPlayerReloadWeapon(int connId, int message) {
    const MPCharacterIdentity* avatar = playersList.Player(connId).controlledCharacter;
    // Count and flag share one number: above the mark means loaded, and the mark is taken off
    // again. The mark plus 12 gives 12 rounds, loaded, while a plain 12 is passed on as not
    // loaded.
    const bool loaded = message > reloadLoadedMark;
    if (avatar) avatar->characterInfo->ToggleReload(loaded ? message - reloadLoadedMark : message, loaded);
}

void MPClient::ReceivedFriendRequestMessage(int fromPlayer, int response) {
    MPPlayerData& player = playersList.Player(fromPlayer);
    const std::string name = Literal(player.mpPlayerInfo.playerName);
    // A request is taken up only from somebody who has no other standing with this player. A
    // repeated request, or one from a friend, neither changes the state nor posts a second notice.
    const bool isStranger = player.isFriend == FriendState::None || player.isFriend == FriendState::RequestSent;
    if (response == FriendState::Friends) {
        player.isFriend = response;
        PostNotice(RobberGreen, "You are now friends with " + name + "!");
    } else if (response == FriendState::RequestReceived && isStranger) {
        player.isFriend = response;
        PostNotice(RobberGreen, "You received a new friend request from " + name + "!");
    }
    if (IsInCity()) MapUIManager::Instance()->UpdateMiniNotifications();
}

void MPClient::OnRosterChanged() {
    if (teamLobby) teamLobby->UpdatePlayersLists();
    if (charactersStreamer) charactersStreamer->SyncCharactersWithPlayersList(false);
}

}  // namespace corvadine
