#pragma once

#include <vector>

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

class MPPlayerData;

/// One player in a team's list in the lobby.
class LobbyPlayerInfoRow final : public Component {
public:
    void UpdateInfo(const MPPlayerData& player);

    Ref<UiRect> mainRect;
    Ref<Label> nameText, levelText;
};

/// Where a player who has joined a server picks a team and then a character, before he spawns in the city.
class TeamLobby final : public Component {
public:
    /// What the lobby has for each of the two teams.
    struct Side {
        /// The player's own standing with this team.
        Ref<Label> money, level;
        Ref<Image> joinImage;
        Ref<Button> joinButton;
        Ref<Label> joinText;
        Ref<UiRect> listContainer;
        std::vector<Ref<LobbyPlayerInfoRow>> rows;
        /// The camera's way to the models.
        Pose glideStart, glideEnd;
        /// By character number.
        std::vector<Ref<Object>> models;
    };

    /// Rebuilds both lists, and closes a team that is too large to be joined.
    void UpdatePlayersLists();
    void ShowCharacterSelect(int team);
    /// -1 for the previous model and 1 for the next.
    void ChangeCharacter(int direction);
    void RequestSpawn();

    /// Its poses are within its parent, the set.
    Ref<Object> camera;
    Pose teamChoiceView;
    Ref<UiRect> teamSelect, characterSelect;
    Template playerInfoRowTemplate;
    Side robbers, cops;

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void OnDisable() override;

    Side& SideOf(int team);
    Routine OpenWhenCityIsReady();
    void ShowTeamSelect();
    void ShowStanding(int team);
    /// Gives the number of players listed.
    int ListPlayers(int team);
    void UpdateJoinButton(int team, int members, int opponents);
    Routine GlideToCharacter(int team);
};

}  // namespace corvadine
