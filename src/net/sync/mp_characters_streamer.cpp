/*
 * Pairs remote players with pooled avatars and decides which of them are shown. A sync first
 * returns an outdated avatar to the pool, then hands out avatars to players who lack one, and
 * finally refreshes tags and icons. Each physics step checks the visibility of one avatar in turn,
 * and of active ones whose player is in a vehicle, then moves those whose player is spawned. Tags
 * and map dots follow in LateUpdate. The pairing is held on both sides, in the avatar's `owner`
 * and the player's `controlledCharacter`, and an avatar whose player no longer points back to it
 * is outdated.
 */
#include "net/sync/mp_characters_streamer.h"

#include <algorithm>

#include "core/multiplayer.h"
#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "net/sync/avatar_motion.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_floating_nickname.h"
#include "online/social/multiplayer_ui.h"
#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// This is the number built in advance, not a limit: TakeAvatar builds another when no matching
// copy is left, and that one joins the cache when it is freed.
constexpr int MAX_CACHE_PER_CHARACTER = 3;

MPPlayerData& PlayerOf(const MPCharacterIdentity& avatar) {
    return MPClient::Instance()->playersList.Player(avatar.owner);
}

bool IsSpawned(const MPPlayerData& player) {
    return player.mpPlayerInfo.isSpawned == 1;
}

/// Word of where he got out follows a moment after word that he did, and until then his place is inside the vehicle.
bool IsOnFoot(const MPPlayerData& player) {
    constexpr float gettingOutSeconds = 0.2f;
    return player.inVehicle == 0 && Time::Now() - player.lastVehicleExit > gettingOutSeconds;
}

MPCharacterIdentity* MakeAvatar(const Template& build) {
    return Instantiate(build).Get<MPCharacterIdentity>();
}

// The avatar of a player in a vehicle is hidden, so his tag stands over his seat instead of over
// his head.
void PlaceNameTag(MPFloatingNickname& tag, const MPCharacterIdentity& avatar, const MPPlayerData& player) {
    if (player.inVehicle == 0) {
        const Transform& head = avatar.characterHead->transform();
        return tag.UpdatePosition(avatar.IsLive() && avatar.characterInfo->visibleToCamera,
                                  {head.Position(), head.Up()});
    }
    // `inVehicle` is the vehicle's id plus one, which leaves 0 for on foot: 8 means vehicle 7.
    const MPVehicleInfo* slot = MPClient::Instance()->vehiclesList.Vehicle(player.inVehicle - 1);
    const VehicleInfo* vehicle = slot ? slot->spawnedCar.get() : nullptr;
    // The slot's seats hold connection ids, and the index of the owner's id there also picks the
    // seat's transform in the spawned vehicle.
    const int seatIndex = vehicle ? IndexOf(slot->seats, avatar.owner) : -1;
    if (!vehicle || !HasIndex(vehicle->seats, seatIndex)) return tag.SetActive(false);
    const Transform& seat = vehicle->seats[seatIndex]->transform();
    tag.UpdatePosition(vehicle->visibleToCamera, {seat.Position(), seat.Up(), true, slot->IsHelicopter()});
}

}  // namespace

void MPCharactersStreamer::SyncCharactersWithPlayersList(bool full) {
    // Freeing comes first because it clears the link of a player who changed his look, so the loop
    // below can give him a new avatar in the same call.
    FreeOutdatedAvatar();
    MPClient& client = *MPClient::Instance();
    for (int id : client.playersList.ConnectedIds()) {
        MPPlayerData& player = client.playersList.Player(id);
        if (id == client.myPlayerId || player.controlledCharacter) continue;
        MPCharacterIdentity* avatar = TakeAvatar(player.mpPlayerInfo.playerTeam, player.mpPlayerInfo.character);
        // A team or skin without a template yields no avatar, and the player is tried again at the
        // next sync.
        if (!avatar) continue;
        avatar->owner = id;
        player.controlledCharacter = avatar;
        spawnedCharacters.emplace_back(avatar);
        if (!full) break;
    }
    // This gives new avatars their tags before the sync ends; FreeOutdatedAvatar and Stream rely
    // on a spawned avatar having one.
    UpdateCharactersWithPlayerInfo();
}

void MPCharactersStreamer::UpdateCharactersWithPlayerInfo() {
    for (MPCharacterIdentity* avatar : spawnedCharacters) {
        MPPlayerData& player = PlayerOf(*avatar);
        // A sync frees only one outdated avatar, so others may still be listed here, and they must
        // not take on the details of whoever holds that id now.
        if (player.controlledCharacter != avatar) continue;
        if (!avatar->floatingName) {
            avatar->floatingName = GetFloatingName();
            avatar->iconId = MapUIManager::Instance()->CreateMPlayerIcon(avatar->owner, player.playerColor);
            // A tag from the pool still shows how its last player was.
            avatar->floatingName->UpdateHealth(static_cast<float>(player.health));
            avatar->floatingName->UpdateArmour(static_cast<float>(player.armour));
            avatar->floatingName->SetDrugged(player.drugged > 0);
            avatar->floatingName->SetWaitingRevive(player.waitingRevive > 0);
        }
        avatar->floatingName->UpdateName(player.mpPlayerInfo.playerName);
        avatar->floatingName->SetNameColor(player.playerColor);
        MapUIManager::Instance()->SetMPlayerColor(avatar->iconId, player.playerColor);
    }
}

void MPCharactersStreamer::Validate(Wiring& wiring) const {
    wiring.RequireAtLeast(robbersTemplates, 1, "robbersTemplates");
    wiring.RequireAtLeast(copsTemplates, 1, "copsTemplates");
}

void MPCharactersStreamer::Start() {
    // FillCache pauses after each avatar, so it has added at most one when the full sync below
    // runs, and TakeAvatar builds what the cache lacks.
    Run(FillCache());
    MPClient::Instance()->charactersStreamer = this;
    SyncCharactersWithPlayersList(true);
}

void MPCharactersStreamer::StepUpdate() {
    if (!spawnedCharacters.empty()) {
        // With 20 avatars each gets its turn every 20 steps. The modulo also brings the index back
        // into range after the list has shrunk: from 19 with 5 left, it goes to 0.
        streamCount = (streamCount + 1) % spawnedCharacters.size();
        Stream(*spawnedCharacters[streamCount]);
    }
    // Before the server's details have come, the default of ServerInfo decides how bodies are
    // moved.
    const int moveType = MPClient::Instance()->serverInfo.value_or(ServerInfo()).playerMoveType;
    for (MPCharacterIdentity* avatar : spawnedCharacters) {
        MPPlayerData& player = PlayerOf(*avatar);
        // Waiting for its turn, it would be dragged along in the middle of the moving vehicle.
        if (player.inVehicle != 0 && avatar->IsLive()) Stream(*avatar);
        if (IsSpawned(player)) MoveAvatar(*avatar, player, moveType);
    }
}

void MPCharactersStreamer::LateUpdate() {
    for (const MPCharacterIdentity* avatar : spawnedCharacters) {
        const MPPlayerData& player = PlayerOf(*avatar);
        if (!IsSpawned(player)) continue;
        if (avatar->floatingName && Multiplayer::Instance()->isSpawned)
            PlaceNameTag(*avatar->floatingName, *avatar, player);
        // The dot of a player in a vehicle is not set here, since his hidden avatar does not mark
        // where he is.
        if (player.inVehicle == 0) player.PlaceMapDot(avatar->position(), avatar->IsLive());
    }
}

/// One avatar a frame, behind the loading screen and the lobby.
Routine MPCharactersStreamer::FillCache() {
    // The references into the template lists live on across the pauses, so those lists must not be
    // resized until the routine has ended.
    for (const std::vector<Template>* team : {&robbersTemplates, &copsTemplates}) {
        for (const Template& build : *team) {
            for (int copy = 0; copy < MAX_CACHE_PER_CHARACTER; ++copy) {
                charactersCache.emplace_back(MakeAvatar(build));
                co_await NextFrame();
            }
        }
    }
}

void MPCharactersStreamer::FreeOutdatedAvatar() {
    const auto outdated = std::ranges::find_if(spawnedCharacters, [](const MPCharacterIdentity* avatar) {
        const MPPlayerData& player = PlayerOf(*avatar);
        return player.controlledCharacter != avatar || player.mpPlayerInfo.playerTeam != avatar->team ||
               player.mpPlayerInfo.character != avatar->skinId;
    });
    if (outdated == spawnedCharacters.end()) return;
    // This refers to the avatar itself and not to the list entry, so it stays valid after the
    // erase below.
    MPCharacterIdentity& avatar = **outdated;
    spawnedCharacters.erase(outdated);
    charactersCache.emplace_back(avatar);

    // The link is cut only if it still leads here, as after a change of team or skin; a player who
    // already has another avatar keeps it.
    if (MPPlayerData& player = PlayerOf(avatar); player.controlledCharacter == &avatar)
        player.controlledCharacter = nullptr;
    // The offer is withdrawn under the old id while the avatar becomes free. PlayerOf needs that
    // id, so this has to follow the lookup above.
    reviveOffer.WithdrawFrom(std::exchange(avatar.owner, 0));
    avatar.floatingName->SetActive(false);
    floatingNamesCache.push_back(std::exchange(avatar.floatingName, nullptr));
    MapUIManager::Instance()->DeleteMPlayerIcon(std::exchange(avatar.iconId, MPCharacterIdentity::noIcon));
    // Its next player must not find it dead or armed.
    if (!avatar.characterInfo->IsAlive()) avatar.characterInfo->AfterPlayerRevive();
    avatar.SetWeapon(0);
    avatar.object().SetActive(false);
    avatar.transform().SetPosition(MPCharacterIdentity::parkingPlace);
}

MPCharacterIdentity* MPCharactersStreamer::TakeAvatar(int team, int skinId) {
    const std::vector<Template>& templates = team == copsTeam ? copsTemplates : robbersTemplates;
    // Any team other than the cops selects the robbers' list above, so the team is checked here
    // before the skin is used as an index.
    if (!IsTeam(team) || !HasIndex(templates, skinId)) return nullptr;
    const auto cached = std::ranges::find_if(charactersCache, [&](const MPCharacterIdentity* avatar) {
        return avatar->team == team && avatar->skinId == skinId;
    });
    if (cached == charactersCache.end()) return MakeAvatar(templates[skinId]);
    MPCharacterIdentity* avatar = *cached;
    charactersCache.erase(cached);
    return avatar;
}

MPFloatingNickname* MPCharactersStreamer::GetFloatingName() {
    if (!floatingNamesCache.empty()) {
        MPFloatingNickname* tag = floatingNamesCache.back();
        floatingNamesCache.pop_back();
        return tag;
    }
    const MultiplayerUI& overlay = *MultiplayerUI::Instance();
    const PlayerController& controller = *PlayerController::Instance();
    auto* tag = Instantiate(overlay.floatingNameTemplate, &overlay.object()).Get<MPFloatingNickname>();
    tag->uiCamera = controller.UICamera;
    tag->canvasRect = controller.CanvasTransform(PlayerController::CanvasType::MPUI).Get<UiRect>();
    // Under the chat and the kill feed.
    tag->object().SetSiblingIndex(0);
    // Tags from the pool were hidden when they were freed, so a new one starts hidden too, until
    // PlaceNameTag finds a place for it.
    tag->SetActive(false);
    return tag;
}

void MPCharactersStreamer::Stream(MPCharacterIdentity& avatar) {
    const MPPlayerData& player = PlayerOf(avatar);
    // MoveAvatar keeps placing hidden avatars of spawned players, so this distance also tells when
    // to show one again. The default of 200 m is compared as 40000.
    const bool isNear = SqrDistance(PlayerPosition::Instance()->position(), avatar.position()) < Square(streamDistance);
    const bool belongsInView = IsSpawned(player) && IsOnFoot(player) && isNear && Multiplayer::Instance()->isSpawned;

    // When nothing has changed, only the revive offer needs care: it is withdrawn for a hidden
    // avatar and considered for a visible one who waits for help.
    if (belongsInView == avatar.object().IsActive()) {
        if (!belongsInView) return reviveOffer.WithdrawFrom(avatar.owner);
        if (player.waitingRevive > 0) reviveOffer.Consider(avatar);
        return;
    }
    // The switch comes before the callbacks, so OnCharacterStreamedIn gets an avatar that is
    // already active.
    avatar.object().SetActive(belongsInView);
    if (belongsInView) return MPClient::Instance()->OnCharacterStreamedIn(avatar);
    avatar.floatingName->SetActive(false);
    // A player who got into a vehicle has his avatar hidden as well, but that is not reported as
    // streaming out.
    if (player.inVehicle == 0) MPClient::Instance()->OnCharacterStreamedOut(avatar);
}

}  // namespace corvadine
