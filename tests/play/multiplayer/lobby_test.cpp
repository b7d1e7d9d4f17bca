/*
 * Walks the local player through the lobby: finding the server, choosing a team and a look, and
 * spawning. Simulated peers arrive and leave meanwhile, and the tests read the captions, lists and
 * models that the lobby shows in response. The lobby object exists between entering and spawning,
 * so its helpers may be used only in that span. What the player picks is checked from a peer's
 * side as well.
 */
#include "online/lobby/team_lobby.h"
#include "platform/base/lists.h"
#include "platform/ui/label.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

class Lobby : public PlayOnline {
protected:
    static TeamLobby& Hall() { return *Client().teamLobby; }
    static std::string CaptionOf(const TeamLobby::Side& side) { return side.joinText->Text(); }

    /// The numbers of the characters on show.
    static std::vector<int> Shown(const TeamLobby::Side& side) {
        std::vector<int> numbers;
        for (int number = 0; number < Count(side.models); ++number) {
            // Gives indices in rising order, so comparing with a list of one also proves that the
            // other models are hidden.
            if (side.models[number]->IsActive()) numbers.push_back(number);
        }
        return numbers;
    }

    Peer& Arrive(const std::string& name, int team) {
        // A different number for each arrival, 37, 74, 111 and so on, which keeps the rows of the
        // list apart.
        const int kills = 37 * ++arrivals;
        Peer& peer = server.Join(name, team, plan::RobberSpawns().front(),
                                 [&](MPPlayerStats& stats) { stats.Kills(team) = kills; });
        // Gives the client time to hear of the newcomer, so callers can check the lobby at once.
        RunFor(0.3f);
        return peer;
    }

    int arrivals = 0;
};

TEST_F(Lobby, ANewcomerWaitsForRoomAmongTheRobbersAndChoosesHisLook) {
    for (const char* name : {"Ann", "Dee", "Fingers", "Nightowl", "<b>Max"}) Arrive(name, Robber);
    const Peer& bob = Arrive("Bob", Cop);
    OpenMenu();
    Tap("Multiplayer");
    WaitForText("Please Wait!");
    WaitForText("Searching...");
    WaitForText("6 / 24");
    EXPECT_TRUE(Shows("6 Total players online"));
    Tap(server.settings.name);

    WaitUntil("the lobby", [] { return CanTap("COPS"); });
    RunFor(1);
    EXPECT_TRUE(Shows("<b>Max") && Shows("Bob") && Shows(" 1  Kills: 0"));
    // Five robbers face one cop, so their side is closed, and tapping it must not choose it. Cid's
    // arrival narrows the lead from four to three and opens it.
    Tap("FULL");
    EXPECT_FALSE(FindWidget("Spawn"));
    EXPECT_TRUE(TextsFit());
    Shot("lobby-full");
    Arrive("Cid", Cop);
    Shot("lobby-teams");
    Tap("ROBBERS");

    const TeamLobby::Side& robbers = Hall().robbers;
    const auto camera = [] { return Hall().camera->position(); };
    RunFor(1);
    // Halfway after one second, so the glide takes two; the checks on the models wait for its end.
    EXPECT_TRUE(Near(camera(), Lerp(robbers.glideStart.position, robbers.glideEnd.position, 0.5f), 0.5f));
    Shot("lobby-glide");
    RunFor(1);
    EXPECT_TRUE(Near(camera(), {0.441f, -0.374f, -3.472f}));
    EXPECT_EQ(bob.players.at(MyId()).info.playerTeam, Robber);
    EXPECT_EQ(Shown(robbers), std::vector{0});
    Tap("Previous");
    // Stepping back from the first model wraps to the last. Two steps forward then pass 0 and stop
    // at 1, the number Bob must be told once the player spawns.
    EXPECT_EQ(Shown(robbers), std::vector{Count(robbers.models) - 1});
    Tap("Next");
    Tap("Next");
    EXPECT_EQ(Shown(robbers), std::vector{1});
    Shot("lobby-robber");

    Tap("Spawn");
    WaitForControl();
    RunFor(0.5f);
    EXPECT_EQ(bob.players.at(MyId()).info.character, 1);
    EXPECT_EQ(bob.players.at(MyId()).info.isSpawned, 1);
    EXPECT_FALSE(FindFirst<TeamLobby>());
    EXPECT_TRUE(CanTap("Stick") && CanTap("Chat"));
}

TEST_F(Lobby, ATeamClosesAtTwelveAndItsListFollowsWhoComesAndGoes) {
    HaveAccount("Bob", [](MPPlayerStats& stats) {
        stats.copMoney = 1234567;
        stats.copKills = 126;
    });
    EnterLobby();
    // Connected but in no team, so he must not appear in either list.
    server.Connect("Undecided", server.AddAccount("Undecided").uid);
    for (int number = 1; number <= 11; ++number) {
        Arrive(fmt::format("Officer {}", number), Cop);
        // With no robbers, three cops leave the side open and the fourth closes it.
        EXPECT_EQ(CaptionOf(Hall().cops), number > 3 ? "FULL" : "COPS") << number << " cops and no robber";
    }
    for (int number = 1; number <= 9; ++number) Arrive(fmt::format("The Longest Of Names {}", number), Robber);
    EXPECT_EQ(CaptionOf(Hall().cops), "COPS");
    Peer& twelfth = Arrive("Twelfth", Cop);
    // Twelve to nine is a lead of just three, which closed nothing before, so here it is the
    // twelfth seat that shuts the side.
    EXPECT_EQ(CaptionOf(Hall().cops), "FULL");
    EXPECT_TRUE(Shows("$1234567") && Shows(" 10  Kills: 126"));
    EXPECT_FALSE(Shows("Undecided"));
    EXPECT_TRUE(TextsFit());
    Shot("lobby-crowded");

    // Leaving frees a seat, and the caption has to turn back to COPS before it can be tapped.
    twelfth.Leave();
    WaitForTextToGo("Twelfth", 2);
    Tap("COPS");
    RunFor(2.1f);
    EXPECT_EQ(Shown(Hall().cops), std::vector{0});
    Shot("lobby-cop");
}

TEST_F(Lobby, ACopWhoSpawnsWhereOthersStandKeepsClearOfThem) {
    // Someone who spawned a moment ago stands on each station's spot.
    for (int station = 0; station < 2; ++station)
        server.Join(fmt::format("Cop{}", station), Cop, plan::CopSpawns()[station]);
    HaveAccount("Ann");
    EnterLobby();
    SpawnAs(Cop);
    // Leaves out height, so that a difference in level cannot pass for keeping clear.
    const auto awayFrom = [](const plan::Spot& spot) { return Distance(Here().XZ(), spot.position.XZ()); };
    const float nearest = std::min(awayFrom(plan::CopSpawns()[0]), awayFrom(plan::CopSpawns()[1]));
    EXPECT_GT(nearest, 1);
    EXPECT_LT(nearest, 4) << "still at the station";
    Shot("spawn-beside");
}

}  // namespace
}  // namespace corvadine
