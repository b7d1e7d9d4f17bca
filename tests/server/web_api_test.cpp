/*
 * Follows the web API through its ordinary use: making accounts, signing in, saving, listing
 * friends, ranking and reporting. Requests go over HTTP through the fixture, and replies are
 * compared as exact text, because the game reads them by position or by key. Account numbers count
 * up from 1 in each test's own folder, so many expected numbers depend on the order in which
 * accounts are made.
 */
#include <fstream>
#include <iterator>

#include "server/web_api_test.h"

namespace corvadine {
namespace {

constexpr char signedInUser[] = "g0123456789abcdef";

using WebApi = WebApiTest;

TEST_F(WebApi, ANewDeviceGetsAnEmptyAccountWhoseCredentialIsNotKept) {
    const std::vector<std::string> reply = Split(Get("getid.php"), ",");
    ASSERT_EQ(reply.size(), 2);
    EXPECT_EQ(reply[0], "1337");
    const std::string& uid = reply[1];
    // A second request makes a second account with another credential.
    EXPECT_NE(Get("getid.php"), "1337," + uid);

    EXPECT_EQ(Post("client_login.php", {{"multiplayerId", uid}}),
              "(valid=1337)(id=1)(robber_money=0)(robber_kills=0)(robber_weapons=-122)(robber_s_weapons=10000000)"
              "(robber_weapon_master=-122)(robber_rewards=-122)(cop_money=0)(cop_kills=0)(cop_weapons=-122)"
              "(cop_s_weapons=10000000)(cop_weapon_master=-122)(cop_rewards=-122)(score_achievements=-122)"
              "(nickname=Player1)");
    EXPECT_EQ(Login(uid).Int("sg_valid"), 0);
    // Reads the server's files as raw bytes, so the credential would be found wherever it was
    // written.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        EXPECT_FALSE(ContainsText(std::string(std::istreambuf_iterator(stream), {}), uid)) << file.path();
    }
}

TEST_F(WebApi, SigningInTakesTheDevicesAccountAlongAndLeavesItAFreshOne) {
    const auto [id, uid] = server.AddAccount("(Ann)", [](MPPlayerStats& stats) { stats.copMoney = 900; });
    const auto signIn = [&](const std::string& user, int deviceId, const std::string& deviceUId) {
        return Post(
            "gslogin.php",
            {{"gs_MultiplayerUId", user}, {"local_MultiplayerId", deviceId}, {"local_MultiplayerUId", deviceUId}});
    };
    // The number of a device's account is not enough: the credential sent with it must belong to
    // the same account.
    EXPECT_EQ(signIn(signedInUser, id, server.AddAccount("Eve").uid), refused);
    EXPECT_EQ(signIn("", id, uid), refused);
    // 420 answers a sign-in that links an account for the first time; later ones get 1337 and the
    // name.
    EXPECT_EQ(signIn(signedInUser, id, uid), fmt::format("420,{}", id));
    EXPECT_EQ(Login(signedInUser).Int("cop_money"), 900);
    // Brackets delimit the fields of this reply, so those in a name are replaced. The sign-in
    // reply is separated by commas and keeps them.
    EXPECT_EQ(Login(signedInUser).Text("nickname"), "%1Ann%2");
    EXPECT_EQ(Login(uid).Int("cop_money"), 0);
    EXPECT_EQ(Post("gslogin.php", {{"gs_MultiplayerUId", signedInUser}}), fmt::format("1337,{},(Ann)", id));

    // Ann has 1, Eve 2 and the emptied device 3, so this user gets 4. The refused sign-ins used up
    // no number.
    EXPECT_EQ(Post("gslogin.php", {{"gs_MultiplayerUId", "another-user"}}), "420,4");
    EXPECT_EQ(Post("gslogin.php", {{"gs_MultiplayerUId", "another-user"}}), "1337,4,Player4");
}

TEST_F(WebApi, ASaveIsOnDiskWhenItIsAcknowledgedAndOnlyASoundNewerOneReplacesIt) {
    const auto [id, uid] = server.AddAccount("Ann");
    EXPECT_EQ(Save(uid, 7, "4000"), "1337");
    // Opens the folder a second time while the server runs, so the save is read from the file and
    // not from the server's memory.
    EXPECT_EQ((*server::Accounts::Open(folder.Path()))->LoadSingleplayer(id)->progress, 7);

    EXPECT_EQ(Save(uid, 6, "1"), refused);
    // Nothing, a list, text that would close its bracket and add a field, and a number too large
    // for an int.
    for (const char* money : {"", "1,2", "1)(valid=0", "99999999999"}) EXPECT_EQ(Save(uid, 8, money), refused) << money;
    EXPECT_EQ(Save("' OR 1=1 --", 8, "1"), refused);
    const KeyedText text = Login(uid);
    EXPECT_EQ(text.Int("sg_valid"), 1337);
    EXPECT_EQ(text.Int("progress"), 7);
    EXPECT_EQ(text.Int("sg_robber_money"), 4000);
    EXPECT_EQ(text.Text("sg_cop_weapons"), "-1337,30");
    // Money in a single-player save stays apart from the account's multiplayer money.
    EXPECT_EQ(text.Int("robber_money"), 0);
}

TEST_F(WebApi, ListsTheServerAndTheFriendsOfWhoeverProvesWhoHeIs) {
    const auto ann = server.AddAccount("Ann");
    Peer& bob = server.Join("Bob", copsTeam, Street());
    const Peer& cid = server.Join("Cid", copsTeam, Street());
    for (int other : {bob.accountId, cid.accountId}) server.Accounts().Befriend(ann.accountId, other);
    bob.Leave();
    // The half second keeps Bob's absence clear of the edge between 99 and 100 whole seconds.
    RunFor(100.5f);
    const std::string servers =
        fmt::format("1337,1,1,Corvadine City,1,24,Cops and Robbers,127.0.0.1,{}", server.GamePort());
    // Two friends follow, each with number, name, seconds away and whether he is online. Cid comes
    // first although Bob's number is lower.
    EXPECT_EQ(Lists(ann.accountId, ann.uid), servers + ",2,3,Cid,0,1,2,Bob,100,0");
    EXPECT_EQ(Lists(ann.accountId, ann.uid, 4), "update");
    EXPECT_EQ(Lists(ann.accountId, bob.uid), refused);

    EXPECT_EQ(Get("unfriend.php", {{"pid", ann.accountId}, {"aid", bob.uid}, {"fid", cid.accountId}}), refused);
    EXPECT_EQ(Get("unfriend.php", {{"pid", ann.accountId}, {"aid", ann.uid}, {"fid", bob.accountId}}), "1337");
    EXPECT_EQ(Lists(ann.accountId, ann.uid), servers + ",1,3,Cid,0,1");
    EXPECT_EQ(Lists(bob.accountId, bob.uid), servers + ",0");
}

TEST_F(WebApi, RanksPlayersUnderNamesThatCannotBreakAList) {
    EXPECT_EQ(Get("loadtop.php", {{"version", 5}}), "{-,0}{-,0}{-,0}{-,0}{-,0}{-,0}");
    const auto ann = server.AddAccount("Ann", [](MPPlayerStats& stats) { stats.robberMoney = 1234567; });
    MPPlayerStats veteran;
    veteran.copKills = 50;
    // With 1000 as the time of his stats, he appears in the first, third and fifth lists but not
    // in the second, fourth and sixth.
    server.Accounts().SaveStats(server.AddAccount("Old Bob").accountId, veteran, 1000);

    const auto rename = [&](int id, const std::string& name) {
        return Get("setname.php", {{"accountId", id}, {"accountUId", ann.uid}, {"nickname", name}});
    };
    EXPECT_EQ(rename(ann.accountId, "[X] Ann"), "1337,1");
    // Commas and braces separate the entries of the lists, so a name must not contain them. "Al"
    // fails by its length, as "Ann" is accepted elsewhere.
    for (const char* name : {"Al", "A,nn", "{Ann}", "Ann\n", "Ann';--"})
        EXPECT_EQ(rename(ann.accountId, name), refused);
    EXPECT_EQ(rename(ann.accountId + 1, "Fool"), refused);
    EXPECT_EQ(Get("loadtop.php", {{"version", 5}}),
              "{[X] Ann,1234567,Old Bob,0}{[X] Ann,1234567}{[X] Ann,0,Old Bob,0}{[X] Ann,0}"
              "{Old Bob,50,[X] Ann,0}{[X] Ann,0}");
}

TEST_F(WebApi, TakesAReportOnlyFromAPlayerWhoProvesWhoHeIsAndUnderHisAccountsName) {
    const auto ann = server.AddAccount("Ann");
    const auto bob = server.AddAccount("Bob");
    const auto report = [&](const TestServer::Login& from, const std::string& reported, const std::string& reason) {
        return Post("reportplayer.php", {{"reporterName", "Cid"},
                                         {"reportedName", reported},
                                         {"reason", reason},
                                         {"pid", from.accountId},
                                         {"aid", from.uid}});
    };
    // Has characters with a meaning in SQL and in forms, and one outside ASCII. It must be stored
    // exactly as written.
    const std::string reason = "'); DROP TABLE reports; -- a&b=c+é%";
    EXPECT_EQ(report(ann, "bob", reason), "1337");
    EXPECT_EQ(report(ann, fmt::format("Player{}", ann.accountId + 5), "cheats"), refused) << "nobody goes by it";
    EXPECT_EQ(report({ann.accountId, bob.uid}, "Bob", "cheats"), refused);
    EXPECT_EQ(Post("reportplayer.php", {{"reporterName", "Ann"}, {"reportedName", "Bob"}, {"reason", "cheats"}}),
              refused);
    for (std::size_t length : {0, 2, 251, 1025}) EXPECT_EQ(report(ann, "Bob", std::string(length, 'x')), refused);
    // The reporter is stored as Ann although the form says Cid, and "bob" is stored as the account
    // spells it.
    EXPECT_EQ(server.Accounts().Reports(),
              (std::vector<server::Accounts::Report>{{ann.accountId, "Ann", bob.accountId, "Bob", reason}}));
    for (const char* name : {"reportplayer.php", "nothing.php", "accounts.db"}) EXPECT_EQ(Get(name), refused) << name;
}

}  // namespace
}  // namespace corvadine
