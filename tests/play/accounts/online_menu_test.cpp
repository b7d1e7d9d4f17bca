/*
 * Drives the online menu through its widgets against a test server, and checks its reply parsers
 * directly. Opening the multiplayer page logs in, after which the menu polls `masterserver.php`
 * for servers and friends until it is closed. Tests replace a script's reply, wait for the menu to
 * read it and look at the texts shown. A replaced reply stays in force until it is replaced again
 * or the overrides are cleared.
 */
#include "core/profile/player_data.h"
#include "online/menu/friend_row_info.h"
#include "online/menu/mp_main_menu.h"
#include "online/menu/server_row_info.h"
#include "platform/services/shell.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

constexpr char serversProblem[] = "There are some problems with the servers!";
// One server with id 7 and 3 of 24 players. The trailing comma is left for the number of friends
// and their entries, which each test appends.
constexpr char oneServer[] = "1337,1,7,Harbour,3,24,Heists,127.0.0.1,7000,";

class OnlineMenu : public PlayOnline {
protected:
    // Looked up on each call and dereferenced at once, so the menu must be open.
    static MPMainMenu& Menu() { return *FindFirst<MPMainMenu>(); }

    void OpenAndLogIn() {
        OpenMenu();
        Tap("Multiplayer");
        WaitForText("Please Wait!");
        WaitForTextToGo("Please Wait!");
    }

    /// Returns once the menu has read it.
    void NextListIs(std::string reply) {
        server.OverrideReply("masterserver.php", {std::move(reply)});
        // Counted after the reply is replaced and before any frame runs, so the next request is
        // sure to get the new reply. The few frames after it let the menu take the reply in.
        const std::size_t before = server.Requests("masterserver.php").size();
        WaitUntil("the next poll", [&] { return server.Requests("masterserver.php").size() > before; }, 40);
        RunFrames(3);
    }

    void SaveName(std::string name) {
        Type("NicknameInput", std::move(name));
        Tap("Save");
        // Returns at once for a name that is turned down without a request, as the text is not
        // shown then.
        WaitForTextToGo("Please wait...");
    }
};

TEST_F(OnlineMenu, ANewPlayerNamesHimselfTopsTheListAndJoinsTheServer) {
    OpenAndLogIn();
    WaitForText(server.settings.name);
    EXPECT_TRUE(Shows("0 / 24"));

    Tap("Settings");
    EXPECT_TRUE(Shows("Sign In"));
    // The 24 letters are within the length limit and fall to a different rule than the short names
    // do.
    const std::pair<const char*, const char*> refused[] = {
        {"Al", "Invalid name! Enter a name between 3 and 24 characters!"},
        {"abcdefghijklmnopqrstuvwx", "Invalid name! Please try something else!"},
        {"", "Invalid name! Enter a name between 3 and 24 characters!"},
        {"Big Dummy", "Invalid name! Please try something else!"},
    };
    for (const auto& [name, answer] : refused) {
        SaveName(name);
        EXPECT_TRUE(Shows(answer)) << name;
    }
    // All four names were refused on the device, before anything was sent.
    EXPECT_TRUE(server.Requests("setname.php").empty());
    // Differs from the name tried next in case alone, and the two still clash.
    server.AddAccount("Dan");
    const std::string before = PlayerData::Instance()->GetMultiplayerName();
    SaveName("DAN");
    EXPECT_TRUE(Shows("Unable to save! Please try again later!")) << "another player goes by it";
    EXPECT_EQ(PlayerData::Instance()->GetMultiplayerName(), before);
    // The run of three spaces is saved as one, as the top list and the lobby show below.
    SaveName("[X]   Ann");
    EXPECT_TRUE(Shows("Nickname saved successfully!"));
    Tap("Legacy");
    Tap("Legacy");
    EXPECT_EQ(Stored("boolSettings"), 35 + 64);
    EXPECT_TRUE(TextsFit());
    Shot("online-settings");

    MPPlayerStats stats = StoredStats();
    // More than the richest rival's 61500 * 10 = 615000, so she comes first; the list shortens it
    // to $1.2M.
    stats.robberMoney = 1234567;
    server.Accounts().SaveStats(PlayerData::Instance()->GetMultiplayerId(), stats, Time::Unix());
    for (int i = 1; i <= 10; ++i) {
        server.AddAccount(fmt::format("Rival number {}", i * 1111), [i](MPPlayerStats& rival) {
            rival.robberMoney = 61500 * i;
            rival.robberKills = 37 * i;
            // Falls from 459 to 90 while the robber figures rise, so the rivals' order differs
            // between the teams.
            rival.copKills = 500 - 41 * i;
        });
    }
    Tap("Top Players");
    WaitForText("1. [X] Ann");
    EXPECT_TRUE(Shows("$\n$1.2M\n"));
    EXPECT_TRUE(TextsFit());
    Shot("online-top");

    Tap("Games");
    Tap(server.settings.name);
    WaitUntil("the lobby", [] { return Client().teamLobby; });
    Tap("ROBBERS");
    WaitUntil("her name", [] { return Client().MyPlayerInfo().playerName == "[X] Ann"; });
}

TEST_F(OnlineMenu, AFailedLoginChangesNothingAndIsTriedAgainWhenTheMenuReopens) {
    using enum TestServer::WebFault;
    HaveAccount("Bob");
    // What a failed login must leave as it was: who the player is, his money and his count of
    // unsaved changes.
    const auto identity = [] {
        return std::tuple(KeyValueStore::GetText("multiplayer_uid"), Stored("multiplayer_id"), Stored("r_money"),
                          KeyValueStore::GetText("multiplayer_name"), Stored("sgProgressChanges"));
    };
    OpenMenu();
    const auto before = identity();
    // Each round closes the menu and opens it again, which starts a new login. The wait is long
    // because a silent server is noticed just by a timeout.
    for (const auto fault : {Stopped, Garbage, Silent}) {
        server.SetWebFault(fault);
        Tap("Multiplayer");
        WaitForText("Please Wait!");
        WaitForText("Failed to connect to multiplayer!", 60);
        Tap("My Stats");
        EXPECT_FALSE(Shows("Unlocked Weapons"));
        EXPECT_TRUE(TextsFit());
        Shot("online-failed");
        Tap("Close");
        // Leaves time for a late answer to do harm before the values are compared.
        RunFor(15);
        EXPECT_EQ(identity(), before);
    }
    server.SetWebFault(None);
    Tap("Multiplayer");
    WaitForText(server.settings.name);
}

TEST_F(OnlineMenu, TheServerListOpensPastFullServersAndShowsOutsideTextsLiterally) {
    std::string reply = "1337,9";
    for (int id = 1; id <= 9; ++id) {
        // Servers 1 and 2 are full with 24 each and the others hold as many players as their id:
        // 48 + (3 + ... + 9) = 48 + 42 = 90.
        reply += fmt::format(",{},{},{},24,Cops and Robbers,127.0.0.1,7000", id,
                             id == 4 ? "<color=red>Evil" : fmt::format("Europe {}", id), id <= 2 ? 24 : id);
    }
    server.OverrideReply("masterserver.php", {reply + ",0"});
    OpenAndLogIn();
    WaitForText("90 Total players online");
    EXPECT_TRUE(Shows("<color=red>Evil"));
    // The two full servers come first, and the list opens scrolled past them.
    EXPECT_NEAR(Menu().serversContainer->AnchoredPosition().y, 80, 0.01f);
    EXPECT_TRUE(TextsFit());
    Shot("online-games");

    // Promises two servers but breaks off within the first. The whole reply is refused, the old
    // rows go too, and the total becomes a dash, unlike the real zero further down.
    NextListIs("1337,2,1,Cut short,3,24");
    EXPECT_TRUE(Shows(serversProblem));
    EXPECT_FALSE(Shows("Europe"));
    EXPECT_TRUE(Shows("- Total players online"));

    NextListIs("update");
    EXPECT_TRUE(Shows("New version available!"));
    Tap("Update");
    EXPECT_EQ(Shell::OpenedAddresses().size(), 1);

    NextListIs("1337,1,7,Harbour,0,24,Heists,127.0.0.1,7000,0");
    EXPECT_TRUE(Shows("0 Total players online") && Shows("0 Friends online"));
    NextListIs(std::string(oneServer) + "0");
    EXPECT_TRUE(Shows("Harbour"));
    // The rows of the nine servers shown earlier must not linger.
    EXPECT_EQ(FindAll<ServerRowInfo>().size(), 1);
    Tap("Friends");
    EXPECT_TRUE(Shows("You don't have any friends yet!"));

    const std::size_t polls = server.Requests("masterserver.php").size();
    Tap("Close");
    // As long as NextListIs allows for a poll to come, so an open menu would have asked again by
    // now.
    RunFor(40);
    EXPECT_EQ(server.Requests("masterserver.php").size(), polls);
}

TEST_F(OnlineMenu, AFriendsCardFollowsHimThroughEveryPoll) {
    OpenAndLogIn();
    // A friend is an id, a name, the seconds since he was active and the id of his server. Ann is
    // on the listed server 7. Bob has 0 and is offline. Cid is on 99, which is not in the list: he
    // counts as online, but his card reports a version mismatch.
    NextListIs(std::string(oneServer) + "3,11,Ann,30,7,12,<b>Bob,3601,0,13,Cid,5,99");
    Tap("Friends");
    EXPECT_TRUE(Shows("2 Friends online"));
    EXPECT_TRUE(TextsFit());
    Shot("online-friends");

    Tap("<b>Bob");
    // 3601 s is one second over an hour and is rounded up to 2 hours.
    EXPECT_TRUE(Shows("<b>Bob\n Offline") && Shows("Last Active: 2 hours ago"));
    Tap("Close");
    Tap("Cid");
    EXPECT_TRUE(Shows("Version does not match!"));

    // Cid's card is still open. He now comes first and is on server 7, so the card has to follow
    // his id and not his place in the list.
    NextListIs(std::string(oneServer) + "2,13,Cid,5,7,11,Ann,30,7");
    EXPECT_TRUE(Shows("Cid\n Online") && Shows("Harbour"));
    EXPECT_TRUE(TextsFit());
    Shot("online-friend-card");

    // With the refusal he stays a friend, and the request must name the friend whose card is open.
    server.OverrideReply("unfriend.php", {"no"});
    Tap("Unfriend");
    Shot("online-unfriend");
    Tap("Confirm");
    WaitForText("ERROR");
    EXPECT_EQ(server.Requests("unfriend.php").back().Field("fid"), "13");

    NextListIs(std::string(oneServer) + "1,11,Ann,30,7");
    EXPECT_FALSE(FindWidget("Unfriend")) << "Ann has his row now, but not his card";

    NextListIs("garbage");
    Tap("Friends");
    RunFrames();
    EXPECT_FALSE(Shows("Ann")) << "nobody knows whether she is still online";
    NextListIs(std::string(oneServer) + "1,11,Ann,30,7");
    EXPECT_TRUE(Shows("Ann"));
}

TEST_F(OnlineMenu, AnUnfriendedPlayerStaysGoneFromALongList) {
    HaveAccount("Bob");
    const int me = Stored("multiplayer_id");
    for (int i = 0; i < 30; ++i)
        server.Accounts().Befriend(me, server.AddAccount(fmt::format("Pal {:02}", i)).accountId);
    OpenAndLogIn();
    WaitForText(server.settings.name);
    Tap("Friends");
    RunFrames();
    const auto rows = FindAll<FriendRowInfo>();
    // Later steps index `rows`, so this stops the test if the list is not laid out as expected.
    ASSERT_EQ(rows.size(), 10) << "only the rows near the view are active";

    const ListedFriend gone = rows[1]->Friend();
    // The place of the friend about to go; the row after his has to move up into it.
    const Vec2 gap = rows[1]->mainRect->AnchoredPosition();
    Tap(gone.name);
    Tap("Unfriend");
    Tap("Confirm");
    WaitUntil("the list", [] { return CanTap("Games"); });
    EXPECT_FALSE(server.Accounts().AreFriends(me, gone.id));
    EXPECT_EQ(rows[2]->mainRect->AnchoredPosition(), gap);

    // Dragging far away and back makes rows inactive and then active again, which must not bring
    // back the removed friend.
    Drag("List", {0, 3000});
    EXPECT_FALSE(rows[0]->object().IsActive());
    Drag("List", {0, -3000});
    EXPECT_TRUE(Shows(rows[0]->Friend().name));
    EXPECT_FALSE(Shows(gone.name));
}

TEST_F(OnlineMenu, ShowsTheAccountsStatsAndSignsInAndOut) {
    HaveAccount("Bob", [](MPPlayerStats& stats) {
        stats.robberMoney = 48250;
        stats.robberKills = 15;
        stats.robberWeapons.fill(10);
        // Locked is a value of its own: a weapon with 0 is owned but empty, and can still be
        // listed as unlocked.
        stats.copWeapons.fill(MPPlayerStats::locked);
        stats.copWeapons[MPWeaponsData::taser - 1] = stats.copWeapons[0] =
            stats.copWeapons[MPWeaponsData::fragGrenade - 1] = 0;
    });
    OpenAndLogIn();
    Tap("My Stats");
    EXPECT_TRUE(Shows("$48250") && Shows(" 2 Kills: 15") && Shows("NEXT LEVEL: 6 KILLS"));
    // Level 2 starts at 10 kills and the next level at 15 + 6 = 21, so 15 kills fill 5 of 11.
    EXPECT_FLOAT_EQ(Menu().teamStats[Robber].levelNextBar->Fill(), 5.f / 11);
    EXPECT_EQ(Menu().teamStats[Cop].weaponsText->Text(), "Unlocked Weapons\n<sprite=13> <sprite=0> ");
    EXPECT_TRUE(TextsFit());
    Shot("online-stats");

    Tap("Settings");
    EXPECT_TRUE(Menu().settingsButtonWarningIcon->IsShowing());
    // This reply is refused, so the warning must stay until the later sign-in succeeds.
    server.OverrideReply("gslogin.php", {"1337"});
    Tap("Sign In");
    WaitForText("Failed to sign in! Please try again later!");
    EXPECT_EQ(Stored("GSAuthenticated"), 0);

    server.ClearOverrides();
    Tap("Sign In");
    WaitForText("You are signed in to Local Player account!");
    EXPECT_FALSE(Menu().settingsButtonWarningIcon->IsShowing());
    Tap("Sign Out");
    WaitForText("Please sign in with");
}

TEST_F(OnlineMenu, TooManyNameSavesLockTheNameForAMinute) {
    HaveAccount("Bob");
    OpenAndLogIn();
    Tap("Settings");
    server.OverrideReply("setname.php", {"1337,0"});
    // All eleven saves reach the server and are refused there. The lock shows at the next one,
    // which fails although the server would now accept it.
    for (int attempt = 0; attempt < 11; ++attempt) SaveName("Carl");
    EXPECT_TRUE(Shows("Unable to save! Please try again later!"));
    EXPECT_EQ(PlayerData::Instance()->GetMultiplayerName(), "Bob");

    server.ClearOverrides();
    SaveName("Carl");
    EXPECT_TRUE(Shows("Name not saved! Try again in 1 minute!"));
    RunFor(60);
    SaveName("Carl");
    EXPECT_EQ(KeyValueStore::GetText("multiplayer_name"), "Carl");
}

TEST_F(OnlineMenu, LeavingTheFirstLobbyKeepsTheItemsThatWereNeverLoaded) {
    // The game ends while she is still in the lobby, so leaving must not write an empty set of
    // items over this value.
    HaveAccount("Bob", [](MPPlayerStats& stats) { stats.robberSpecialWeapons = 10000121; });
    EnterLobby();
    RunFor(1);
    EXPECT_TRUE(TextsFit());
    Shot("lobby");
    server.StopGame();
    Tap("OK");
    WaitUntil("the menu", [] { return CanTap("Multiplayer"); });
    EXPECT_EQ(MyStats().robberSpecialWeapons, 10000121);
}

TEST(MenuReplies, AServerListMustBeSoundAsAWhole) {
    // Among these are a count far beyond the entries that follow, a player number that is no
    // number, a port above 65535 and a list that ends before the number of friends.
    for (const char* reply : {"1337,0,0", "1338,0,000000", "1337,-1,00000", "1337,2147483647,0", "1337,0,1,5,Ann,3",
                              "1337,1,x,A,1,24,M,::1,7000,0", "1337,1,1,A,1,24,M,::1,70000,0",
                              "1337,1,1,A,1,24,M,::1,7000", "1337,0,1,5,Ann,soon,1"}) {
        EXPECT_FALSE(ReadServerList(reply)) << reply;
    }
    // An empty list is written as `none` and is a valid reply, not a failure.
    EXPECT_TRUE(ReadServerList("1337,none,0000").value().servers.empty());
}

TEST(MenuReplies, ATopListDropsANameWithoutAValue) {
    // Bob has no value and is dropped without spoiling Ann's entry. The empty pair of braces makes
    // no list of its own, so Cid lands in the second one. Alone, it is refused.
    const TopLists lists = ReadTopLists("{Ann,5,Bob}{}{Cid,7}").value();
    EXPECT_EQ(lists[0].size(), 1);
    EXPECT_EQ(lists[1].at(0).value, "7");
    EXPECT_FALSE(ReadTopLists("{}"));
}

TEST(MenuReplies, MoneyAndTimesAreShortened) {
    // The unit is chosen before rounding, so 999999 stays in thousands and reads 1000.0K. Text
    // that is no number counts as zero.
    const std::pair<const char*, const char*> sums[] = {
        {"1500", "1.5K"}, {"999999", "1000.0K"}, {"2500000", "2.5M"}, {"x", "0.0K"}};
    for (const auto& [money, text] : sums) EXPECT_EQ(MPMainMenu::ShortMoney(money), text);
    // Each limit still belongs to the smaller unit, and anything beyond it is rounded up: 60 s
    // stay seconds, 61 s become 2 minutes.
    const std::pair<int, const char*> times[] = {
        {60, "60 seconds ago"}, {61, "2 minutes ago"}, {86400, "24 hours ago"}, {86401, "2 days ago"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(MPMainMenu::TimeToString(seconds), text);
}

}  // namespace
}  // namespace corvadine
