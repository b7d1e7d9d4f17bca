/*
 * Covers the list of players online, the card that a row opens, and the dots and pin that mark
 * others on the maps. Peers are placed at set distances along the street from a robber spawn,
 * because distance, team and being wanted decide who gets a dot. The tests work through taps as a
 * player would, then count the images showing in a map layer or measure where the pin lies. Joins
 * and changes reach the client over the network, hence the waits before the checks.
 */
#include <gmock/gmock.h>
#include "hud/map/map_ui_manager.h"
#include "online/social/players_list_row_info.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

class PlayersList : public PlayOnline {
protected:
    static plan::Spot Street() { return plan::RobberSpawns().front(); }
    static plan::Spot Ahead(float metres) { return {Street().Offset(0, 0, metres)}; }
    static MapUIManager& Map() { return *MapUIManager::Instance(); }

    static int DotsOn(const Object& layer) {
        // Hidden images are left out, as dots may stay in the layer while unused.
        return static_cast<int>(std::ranges::count_if(layer.GetAllInChildren<Image>(), &Image::IsShowing));
    }

    /// From the middle of the minimap's window, with the way that he faces up.
    static Vec2 Pin() { return Map().miniMapMask->ToLocal(Map().playerChaseMiniMap->rect().ScreenPosition()); }
};

TEST_F(PlayersList, BeginsWithOneselfAndARowOpensItsCard) {
    Peer& ann = server.Join("Ann", Robber, Ahead(8), [](MPPlayerStats& stats) { stats.robberKills = 126; });
    JoinAs("Bob", Cop, Street());
    OpenPlayersList();
    EXPECT_TRUE(Shows("2 online players | Server: " + server.settings.name));
    const auto rows = FindAll<PlayersListRowInfo>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->playerId, MyId());
    // A greater y is higher up, so his own row stands above hers.
    EXPECT_GT(rows[0]->rect->AnchoredPosition().y, rows[1]->rect->AnchoredPosition().y);

    server.MakeWanted(ann.id, 75.9f);
    // Starting from 75.9 s, the first full reading is 01:15, so seeing 01:14 proves that the time
    // is running down.
    WaitForText("01:14  10", 3);
    Tap("PlayersList/Ann");
    // The last digit is left open because the time goes on falling while the card is up.
    EXPECT_TRUE(Shows("Robbers Team\n01:1"));
    EXPECT_TRUE(TextsFit());
    Shot("player-card");

    Tap("Back");
    Tap("PlayersList/Bob");
    for (const char* button : {"Find Player", "Add Friend", "Private Message", "Report"}) Tap(button);
    EXPECT_TRUE(Shows("Cops Team")) << "his own card offers nothing";
    Shot("player-card-own");

    Tap("Back");
    // With Ann and Bob these make 24, and the odd and even numbers split them between the teams.
    for (int number = 1; number <= 22; ++number) {
        server.Join(fmt::format("<i>The Longest Name {}", number), number % 2,
                    Ahead(10.f * static_cast<float>(number)));
    }
    WaitForText("24 online players", 10);
    EXPECT_TRUE(TextsFit());
    Shot("players-list");
    Tap("<i>The Longest Name 22");
    EXPECT_TRUE(TextsFit());
    Tap("PlayerCard/Close");
    EXPECT_TRUE(CanTap("Stick") && CanTap("Chat") && CanTap("MiniMap"));
}

TEST_F(PlayersList, FindPlayerPinsHimToTheMinimapsEdgeUntilHeRespawns) {
    JoinAs("Ann", Robber, Street());
    Peer& dee = server.Join("Dee", Robber, Ahead(400));
    // Has chosen a team but not spawned, so there is no position to pin.
    server.Connect("Eve", server.AddAccount("Eve").uid).ChooseTeam(Robber);
    RunFor(2);
    OpenCardOf("Eve");
    Tap("Find Player");
    WaitForText("Eve is not yet spawned!", 1);

    // At 400 m Dee gets no ordinary dot, so what shows next is the pin alone.
    EXPECT_EQ(DotsOn(*Map().miniMapMPlayers), 0);
    OpenCardOf("Dee");
    Tap("Find Player");
    WaitForText("Dee will be visible on your minimap until he respawns!", 1);
    RunFrames(2);
    EXPECT_TRUE(Map().playerChaseMiniMap->IsShowing());
    // He faces Dee, so the pin sits at the middle of the top edge. After a turn to the left she is
    // on his right, and it moves to the side edge.
    EXPECT_LT(Distance(Pin(), {0, 31.9f}), 1);
    Shot("find-player");
    Face(Street().Offset(-10, 1.6f, 0));
    RunFor(0.2f);
    EXPECT_LT(Distance(Pin(), {48.8f, 0}), 1);

    OpenCardOf("Dee");
    Shot("player-card-chased");
    Tap("Stop localization");
    EXPECT_FALSE(Map().playerChaseMiniMap->IsShowing());
    OpenCardOf("Dee");
    Tap("Find Player");
    // Her despawning must end the chase by itself, without a tap.
    dee.Despawn();
    WaitUntil("the pin to go", [] { return !Map().playerChaseMiniMap->IsShowing(); }, 1);

    // Whoever gets the dot of a player who left is not chased in his place.
    dee.Spawn(Ahead(400));
    RunFor(1);
    OpenCardOf("Dee");
    Tap("Find Player");
    // The big map is open while Dee leaves and Fay arrives, so the change of players happens
    // behind it and the minimap is checked after closing.
    Tap("MiniMap");
    dee.Leave();
    RunFor(1);
    Meet("Fay", Robber, Ahead(10));
    Tap("BigMap/Close");
    EXPECT_FALSE(Map().playerChaseMiniMap->IsShowing());
}

TEST_F(PlayersList, ACopsMapShowsFarRobbersOnlyWhileTheyAreWanted) {
    JoinAs("Bob", Cop, Street());
    Meet("Ann", Robber, Ahead(40));
    const Peer& far = server.Join("Dee", Robber, Ahead(300));
    RunFor(2);
    // Ann, at 40 m, shows without being wanted, while Dee at 300 m does not until she is.
    EXPECT_EQ(DotsOn(*Map().miniMapMPlayers), 1);
    Tap("MiniMap");
    EXPECT_EQ(DotsOn(*Map().bigMapMPlayers), 1);
    server.MakeWanted(far.id);
    RunFor(2);
    EXPECT_EQ(DotsOn(*Map().bigMapMPlayers), 2);
    EXPECT_THAT(Map().miniNotifications->Text(), testing::StartsWith("<sprite=1>1 "));
    Shot("big-map-players");

    // The button hides the dots of the players and a second tap brings the same two back.
    Tap("BigMap/Players");
    RunFor(1);
    EXPECT_EQ(DotsOn(*Map().bigMapMPlayers), 0);
    Tap("BigMap/Players");
    EXPECT_EQ(DotsOn(*Map().bigMapMPlayers), 2);
}

}  // namespace
}  // namespace corvadine
