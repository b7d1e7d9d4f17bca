#pragma once

#include <string>
#include <vector>

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

/// One player in the players list or in a crew's list.
class PlayersListRowInfo final : public Component {
public:
    static constexpr float height = 24;

    /// Fills `content` with a row for each of these connected players. `rows` is the list's own pool, which grows from
    /// `rowTemplate`. Only the rows of a `selectable` list open a player's card.
    static void List(const std::vector<int>& players, std::vector<Ref<PlayersListRowInfo>>& rows,
                     const Template& rowTemplate, UiRect& content, bool selectable);

    void UpdatePlayerInfo(int player);
    void PlayerSelected();

    /// Whose card a tap opens; 0 for nobody's.
    int playerId = 0;
    Ref<UiRect> rect;
    Ref<Label> playerName, playerInfo;
};

}  // namespace corvadine
