/*
 * Keeps one player's record and repeats changes of his health, armour and colour on whatever shows
 * him. The record is written first, so it is right even while he has no avatar. Name tag and map
 * dot are looked up through `controlledCharacter` at each call, and a missing one is skipped.
 */
#include "net/client/mp_player_data.h"

#include "core/game_manager.h"
#include "hud/map/map_ui_manager.h"
#include "net/model/ids.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_floating_nickname.h"
#include "player/character/character_info.h"

namespace corvadine {
namespace {

// Accepts null, so callers can pass `controlledCharacter` unchecked.
bool HasDot(const MPCharacterIdentity* avatar) {
    return avatar && avatar->iconId != MPCharacterIdentity::noIcon;
}

}  // namespace

void MPPlayerData::SetHealth(int newHealth, int newArmour) {
    health = newHealth;
    armour = newArmour;
    if (!controlledCharacter) return;
    controlledCharacter->characterInfo->SetHealth(static_cast<float>(health));
    controlledCharacter->characterInfo->SetArmour(static_cast<float>(armour));
    if (MPFloatingNickname* tag = NameTag()) {
        tag->UpdateHealth(static_cast<float>(health));
        tag->UpdateArmour(static_cast<float>(armour));
    }
    ShowHealthOnMap(health);
}

void MPPlayerData::SetColor(Color color) {
    // `std::exchange` stores the new colour and hands back the old one, so an unchanged colour
    // ends here.
    if (std::exchange(playerColor, color) == color) return;
    if (MPFloatingNickname* tag = NameTag()) tag->SetNameColor(color);
    if (HasDot(controlledCharacter)) MapUIManager::Instance()->SetMPlayerColor(controlledCharacter->iconId, color);
}

MPFloatingNickname* MPPlayerData::NameTag() const {
    return controlledCharacter ? controlledCharacter->floatingName.get() : nullptr;
}

void MPPlayerData::PlaceMapDot(Vec3 position, bool inRange) const {
    if (!HasDot(controlledCharacter)) return;
    const bool isKnown =
        GameManager::Instance()->playerTeam == GameManager::Robber || mpPlayerInfo.playerTeam == copsTeam || wanted > 0;
    // For a cop looking at a robber out of range, wanted 0 gives false and false, and wanted 30
    // gives false and true.
    MapUIManager::Instance()->SetMPlayerPosition(controlledCharacter->iconId, position, inRange, inRange || isKnown);
}

void MPPlayerData::ShowHealthOnMap(int shownHealth) const {
    if (!HasDot(controlledCharacter)) return;
    MapUIManager::Instance()->UpdateMPlayerStatus(controlledCharacter->iconId, static_cast<float>(shownHealth));
}

}  // namespace corvadine
