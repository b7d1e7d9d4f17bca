/*
 * Shows multiplayer players as dots on both maps and follows the chased one with a separate
 * minimap image. A dot's id is its index in mPlayerIcons, and an owner of 0 marks it as free.
 * SetMPlayerPosition stores the position that PlaceDotsOnBigMap and UpdateChase read later. On the
 * big map a dot is off, shown or held back; the last state remembers it while the toggle or a
 * blink hides it.
 */
#include <algorithm>

#include "hud/map/map_points.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "platform/base/lists.h"
#include "platform/ui/toggle.h"

namespace corvadine {
namespace {

constexpr Vec2 miniMapDotSize{5, 5};
constexpr Vec2 bigMapDotSize{7, 7};
constexpr Vec2 chasedDotSize{10, 10};

bool IsSpawned(int player) {
    const MPPlayerInfo* info = MPClient::Instance()->playersList.PlayerInfo(player);
    // A player missing from the list counts as not spawned.
    return info && info->isSpawned != 0;
}

}  // namespace

int MapUIManager::CreateMPlayerIcon(int player, Color color) {
    // With no free dot, find returns the end and id equals the count: owners 4, 0, 7 give id 1,
    // while 4, 7 give id 2 and a new dot. The player must not be 0, or the dot would still look
    // free.
    const int id = static_cast<int>(std::ranges::find(mPlayerIcons, 0, &MPlayerIconData::owner) - mPlayerIcons.begin());
    if (id == Count(mPlayerIcons)) {
        MPlayerIconData& made = mPlayerIcons.emplace_back();
        made.miniMapIcon = Instantiate(mPlayerPrefab, miniMapMPlayers).Get<Image>();
        made.bigMapIcon = Instantiate(mPlayerPrefab, bigMapMPlayers).Get<Image>();
    }
    MPlayerIconData& dot = mPlayerIcons[id];
    dot.owner = player;
    // Stays hidden until SetMPlayerPosition gives it a place.
    dot.Hide();
    dot.miniMapIcon->rect().SetSizeDelta(miniMapDotSize);
    dot.bigMapIcon->rect().SetSizeDelta(bigMapDotSize);
    SetDotDead(id, false);
    SetMPlayerColor(id, color);
    return id;
}

void MapUIManager::DeleteMPlayerIcon(int id) {
    // The dot may be somebody else's before the minimap next looks at the chase.
    if (id == playerChaseId) StopChasingPlayer();
    mPlayerIcons.at(id).owner = 0;
    // Comes after StopChasingPlayer, which sets whether the minimap dot is enabled.
    mPlayerIcons[id].Hide();
}

void MapUIManager::MPlayerIconData::Hide() {
    visible = OnBigMap::No;
    miniMapIcon->SetEnabled(false);
    bigMapIcon->SetEnabled(false);
}

void MapUIManager::SetMPlayerColor(int id, Color color) {
    mPlayerIcons.at(id).miniMapIcon->SetColor(color);
    mPlayerIcons[id].bigMapIcon->SetColor(color);
    // The chase image holds its own copy of colour and sprite, so changes must be passed on to it.
    if (id == playerChaseId) playerChaseMiniMap->SetColor(color);
}

void MapUIManager::UpdateMPlayerStatus(int id, float health) {
    SetDotDead(id, health <= 0);
}

void MapUIManager::SetDotDead(int id, bool dead) {
    MPlayerIconData& dot = mPlayerIcons.at(id);
    const SpritePtr& sprite = dead ? mPlayerDeadSprite : mPlayerNormalSprite;
    dot.dead = dead;
    dot.miniMapIcon->SetSprite(sprite);
    dot.bigMapIcon->SetSprite(sprite);
    if (id == playerChaseId) playerChaseMiniMap->SetSprite(sprite);
}

void MapUIManager::SetMPlayerPosition(int id, Vec3 position, bool showOnMinimap, bool showOnBigMap) {
    if (!HasIndex(mPlayerIcons, id)) return;
    MPlayerIconData& dot = mPlayerIcons[id];
    const bool chased = id == playerChaseId;
    // A chased player is kept even when neither map asks for the dot, since UpdateChase needs the
    // position.
    if (!chased && !showOnMinimap && !showOnBigMap) return dot.Hide();

    const Vec2 mapPoint = MapPoints::RelativePosition(position);
    dot.position = position;
    dot.miniMapIcon->SetEnabled(showOnMinimap && !chased);
    dot.miniMapIcon->rect().SetAnchoredPosition(mapPoint);
    // The chased dot is left out because BlinkDots switches its state; setting it here would
    // disturb the blink.
    if (bigMapMPlayersToggle->IsOn() && !chased) dot.visible = OnBigMap::Shown;
    // With the big map closed the stored position is enough: PlaceDotsOnBigMap puts the dot there
    // later.
    if (!bigMapActive) return;
    dot.bigMapIcon->rect().SetAnchoredPosition(mapPoint);
    if (dot.visible == OnBigMap::Shown) dot.bigMapIcon->SetEnabled(true);
}

void MapUIManager::PlaceDotsOnBigMap() {
    for (const MPlayerIconData& dot : mPlayerIcons) {
        if (dot.visible == OnBigMap::No) continue;
        dot.bigMapIcon->rect().SetAnchoredPosition(MapPoints::RelativePosition(dot.position));
        dot.bigMapIcon->SetEnabled(IsSpawned(dot.owner) && bigMapMPlayersToggle->IsOn());
    }
}

void MapUIManager::BigMapMPlayersToggleChanged() {
    for (MPlayerIconData& dot : mPlayerIcons) {
        // Dots that are off stay off; HeldBack remembers which ones to bring back.
        if (dot.visible != OnBigMap::No) dot.SetHeldBack(!bigMapMPlayersToggle->IsOn());
    }
}

void MapUIManager::MPlayerIconData::SetHeldBack(bool held) {
    visible = held ? OnBigMap::HeldBack : OnBigMap::Shown;
    bigMapIcon->SetEnabled(!held);
}

/// The chased player blinks on the big map. Whoever waits for a revive blinks on both, as dead and alive in turn.
void MapUIManager::BlinkDots(bool on) {
    if (!miniMapActive && playerChaseId != noIcon) mPlayerIcons[playerChaseId].SetHeldBack(!on);
    for (int id = 0; id < Count(mPlayerIcons); ++id) {
        const MPlayerIconData& dot = mPlayerIcons[id];
        if (dot.visible == OnBigMap::No || MPClient::Instance()->playersList.Player(dot.owner).waitingRevive <= 0)
            continue;
        // The chased player's own minimap dot is disabled, so the separate image blinks in its
        // place.
        const Ref<Image>& onMiniMap = id == playerChaseId ? playerChaseMiniMap : dot.miniMapIcon;
        (miniMapActive ? onMiniMap : dot.bigMapIcon)->SetEnabled(on);
        // The sprite changes while the dot is off, so it comes back as the other one: alive, off,
        // dead, off, alive.
        if (!on) SetDotDead(id, !dot.dead);
    }
}

void MapUIManager::StartChasingPlayer(int player) {
    const auto dot = std::ranges::find(mPlayerIcons, player, &MPlayerIconData::owner);
    if (dot == mPlayerIcons.end()) return;
    playerChaseId = static_cast<int>(dot - mPlayerIcons.begin());
    playerChaseMiniMap->SetColor(dot->miniMapIcon->GetColor());
    playerChaseMiniMap->SetSprite(mPlayerNormalSprite);
    playerChaseMiniMap->SetEnabled(true);
    dot->miniMapIcon->SetEnabled(false);
    dot->bigMapIcon->rect().SetSizeDelta(chasedDotSize);
}

void MapUIManager::StopChasingPlayer(bool byPlayer) {
    if (playerChaseId == noIcon) return;
    const MPlayerIconData& dot = mPlayerIcons[std::exchange(playerChaseId, noIcon)];
    playerChaseMiniMap->SetEnabled(false);
    // Without byPlayer the dot waits for the next SetMPlayerPosition that wants it on the minimap.
    dot.miniMapIcon->SetEnabled(byPlayer);
    dot.bigMapIcon->rect().SetSizeDelta(bigMapDotSize);
}

int MapUIManager::GetChaseOwnerId() const {
    return playerChaseId == noIcon ? noPlayer : mPlayerIcons[playerChaseId].owner;
}

void MapUIManager::UpdateChase() {
    if (playerChaseId == noIcon) return;
    const MPlayerIconData& dot = mPlayerIcons[playerChaseId];
    if (!IsSpawned(dot.owner)) return StopChasingPlayer();
    LimitToMiniMap(playerChaseMiniMap->rect(), MapPoints::RelativePosition(dot.position));
}

}  // namespace corvadine
