/*
 * Lays out a list of players as rows taken from a pool that the caller owns. List adds missing
 * rows, places and fills those in use and hides the rest, and a tap on a row opens the card of the
 * player whose id it holds.
 */
#include "online/social/players_list_row_info.h"

#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "net/client/mp_player_data.h"
#include "online/social/player_texts.h"
#include "platform/base/lists.h"

namespace corvadine {

void PlayersListRowInfo::List(const std::vector<int>& players, std::vector<Ref<PlayersListRowInfo>>& rows,
                              const Template& rowTemplate, UiRect& content, bool selectable) {
    // The pool only grows; when the list gets shorter, spare rows are hidden and kept.
    while (rows.size() < players.size())
        rows.emplace_back(Instantiate(rowTemplate, &content.object()).Get<PlayersListRowInfo>());
    // A row that stays in the list is never switched off in between, which would drop a finger that is on it.
    for (int index = 0; index < Count(rows); ++index) {
        PlayersListRowInfo& row = *rows[index];
        const bool used = HasIndex(players, index);
        row.playerId = used && selectable ? players[index] : 0;
        SetShown(row, used);
        if (!used) continue;
        // Half a row is added to reach the row's middle: the first sits at -12, the second at -36.
        row.rect->SetAnchoredPosition({0, -height * (static_cast<float>(index) + 0.5f)});
        row.UpdatePlayerInfo(players[index]);
    }
    if (!players.empty()) content.SetHeight(height * static_cast<float>(players.size()));
}

void PlayersListRowInfo::UpdatePlayerInfo(int player) {
    const MPPlayerData& data = PlayerOf(player);
    playerName->SetText(NameOf(data));
    playerName->SetColor(data.playerColor);
    playerInfo->SetText(StatusOf(data));
}

void PlayersListRowInfo::PlayerSelected() {
    // Rows of a list that is not selectable hold 0, so a tap on them does nothing.
    if (playerId > 0) MapUIManager::Instance()->ShowPlayerInfoDialog(playerId);
}

}  // namespace corvadine
