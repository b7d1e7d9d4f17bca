/*
 * Takes a robber through the crew dialog: he joins and leaves, finds all five places taken by
 * peers, then gets in when the last of them quits the game. The counts on screen follow the
 * server, so each step waits for its text.
 */
#include "support/play_online.h"

namespace corvadine {
namespace {

class CrewDialog : public PlayOnline {};

TEST_F(CrewDialog, ARobberLeavesFindsTheCrewFullAndTakesThePlaceOfOneWhoQuits) {
    constexpr plan::SiteId site = plan::SiteId::BetCenter;
    constexpr int siteId = static_cast<int>(site);
    plan::OnlineRules& rules = server.settings.siteRules[siteId];
    // Equal limits fix the loot, and the rules are set before the game starts. A fifth of 2500 is
    // the $500 in his cut below.
    rules.moneyMin = rules.moneyMax = 2500;
    server.StartGame();
    JoinAs("Bob", Robber, OutsideOf(site));
    EnterSite(site);
    Tap("Crew");
    EXPECT_TRUE(Shows("Gather your crew to increase your chances!")) << "this little needs no cops";
    Tap("Join");
    WaitForText("1/5", 1);
    Tap("Members/Bob");
    EXPECT_FALSE(FindWidget("PlayerCard"));
    Tap("Leave");
    WaitForText("0/5", 1);
    EXPECT_FALSE(FindWidget("Members/Bob"));

    Peer* last = nullptr;
    for (const char* name : {"Ann", "Dee", "Fingers", "Nightowl", "<b>Max"}) {
        last = &server.Join(name, Robber, plan::SiteOf(site).Hall());
        last->JoinCrew(siteId);
    }
    WaitForText("The crew is full!\nThe robbery will start in", 2);
    // The name is shown as typed, its tag included.
    EXPECT_TRUE(FindWidget("Members/<b>Max"));
    EXPECT_TRUE(TextsFit());
    Shot("crew-full");

    last->Leave();
    WaitForText("4/5", 2);
    Tap("Join");
    WaitForText("20% split. Your cut: up to $500!", 1);
    Shot("crew-member");
    Tap("CrewDialog/Close");
    EXPECT_TRUE(CanTap("Stick") && CanTap("MiniMap"));
}

}  // namespace
}  // namespace corvadine
