/*
 * Puts the server's web side under unusual demands: look-alike names, bursts of requests,
 * simultaneous hand-overs, impossible saves and a disk that takes no more. The name key and the
 * request limit are tested directly, and the older database is opened without the fixture's
 * server. The remaining tests check replies together with what the accounts hold afterwards. They
 * use raw requests where a chosen address or a status matters, and call the API object from
 * several threads where requests must overlap.
 */
#include <sys/resource.h>

#include <fmt/ranges.h>

#include <csignal>
#include <future>
#include <latch>

#include "server/accounts/name_key.h"
#include "server/web/http.h"
#include "server/web/request_limit.h"
#include "server/web/web_api.h"
#include "server/web_api_test.h"

namespace corvadine {
namespace {

using HostileWeb = WebApiTest;
using HttpStatus = server::HttpReply;

// Joins the fields for the raw requests, which bypass the game's web client. Nothing is escaped,
// so values must not contain characters with a meaning in a form, such as '&', '%' or '+'.
std::string FormText(const WebFields& fields) {
    std::vector<std::string> pairs;
    for (const WebField& field : fields) pairs.push_back(field.name + '=' + field.value);
    return fmt::format("{}", fmt::join(pairs, "&"));
}

// Two names count as the same when their keys are equal. The key ignores case, accents and letter
// width, trims the ends and makes one space of several, but digits still tell names apart. Bytes
// that are not valid UTF-8 come back unchanged.
TEST(NameKey, ReadsNamesAsPlayersDo) {
    const std::pair<const char*, const char*> names[] = {
        {"Ann Lee", "ann lee"},
        {"  ANN\t Lee ", "ann lee"},
        {"\xc3\x81nn L\xc3\xa9\x65", "ann lee"},          // accents
        {"A\xcc\x81nn", "ann"},                           // a combining accent
        {"\xef\xbc\xa1\xef\xbd\x8e\xef\xbd\x8e", "ann"},  // full width
        {"An\xe2\x80\x8bn\xc2\xa0Lee", "ann lee"},        // a zero-width and a no-break space
        {"Ann\xe3\x80\x80Lee", "ann lee"},                // an ideographic space
        {"\xef\xac\x81sh", "fish"},                       // a ligature
        {"Ann Lee2", "ann lee2"},
        {"\xff\xfe", "\xff\xfe"},
    };
    for (const auto& [name, key] : names) EXPECT_EQ(server::NameKey(name), key) << name;
    EXPECT_EQ(server::StandInOf(server::NameKey("PLAYER12")), 12);
    // The number must follow at once, without a leading zero and with nothing after it, so
    // "player012" is not another way to write account 12.
    for (const char* other : {"player012", "player", "player 12", "player12a"}) {
        EXPECT_FALSE(server::StandInOf(other)) << other;
    }
}

TEST_F(HostileWeb, ANameBelongsToOneAccountAndTheGameShowsIt) {
    const auto ann = server.AddAccount("Ann Lee");
    const auto bob = server.AddAccount("Bob");
    const auto rename = [&](const TestServer::Login& who, const std::string& name) {
        return Get("setname.php", {{"accountId", who.accountId}, {"accountUId", who.uid}, {"nickname", name}});
    };
    for (const std::string& name : {std::string("ann lee"), std::string("ANN  LEE"), std::string(" Ann Lee "),
                                    fmt::format("player{}", ann.accountId), std::string("Player99")}) {
        EXPECT_EQ(rename(bob, name), refused) << name;
    }
    EXPECT_EQ(rename(bob, fmt::format("Player{}", bob.accountId)), "1337,1") << "his own stand-in is his";
    // The key is still her own, so she may change how her name is written.
    EXPECT_EQ(rename(ann, "ANN LEE"), "1337,1");
    // Ann's key is "ann lee", which leaves "ann" free: only whole keys are compared.
    EXPECT_EQ(rename(bob, "Ann"), "1337,1");

    // A game may call its player anything: the others see his account's name.
    Peer& watcher = server.Join("Cid", copsTeam, Street());
    Peer& eve = server.Connect("ANN LEE", server.AddAccount("Eve").uid);
    eve.ChooseTeam(robbersTeam);
    const Peer& nameless = server.Connect("Bob", server.AddAccount("").uid);
    server.Settle();
    EXPECT_EQ(watcher.players.at(eve.id).info.playerName, "Eve");
    EXPECT_EQ(watcher.players.at(nameless.id).info.playerName, fmt::format("Player{}", nameless.accountId));
    // The name sent on connecting must not find its way into the account either.
    EXPECT_EQ(server.Accounts().Find(eve.uid)->nickname, "Eve");
    EXPECT_EQ(Login(eve.uid).Text("nickname"), "Eve");
}

TEST_F(HostileWeb, NamesThatReadTheSameInAnOlderFileGoToTheFirstWhoChoseThem) {
    TemporaryFolder old;
    {
        // The inner scope ends this handle before Accounts opens the same file.
        auto file = std::move(*Database::Open(std::filesystem::path(old.Path()) / "accounts.db"));
        ASSERT_TRUE(file->Execute(
            "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, uid_digest TEXT UNIQUE NOT NULL, "
            "nickname TEXT, stats TEXT, last_seen INTEGER, money INTEGER, robber_kills INTEGER, cop_kills INTEGER, "
            "save_progress INTEGER, save_groups TEXT)"));
        ASSERT_TRUE(
            file->Execute("CREATE TABLE reports (id INTEGER PRIMARY KEY, reporter TEXT, reported TEXT, reason TEXT)"));
        ASSERT_TRUE(
            file->Execute("INSERT INTO accounts (uid_digest, nickname) VALUES "
                          "('a', 'Ann'), ('b', 'ANN'), ('c', 'Player1'), ('d', 'Player4'), ('e', NULL)"));
        ASSERT_TRUE(file->Execute("INSERT INTO reports (reporter, reported, reason) VALUES ('Ann', 'Bob', 'rude')"));
    }
    auto accounts = std::move(*server::Accounts::Open(old.Path()));
    EXPECT_EQ(accounts->FindByName("ann")->id, 1);
    for (int id : {2, 3}) EXPECT_EQ(accounts->FindByName(fmt::format("Player{}", id))->id, id);
    EXPECT_EQ(accounts->FindByName("Player4")->nickname, "Player4");
    EXPECT_EQ(accounts->FindByName("player5")->id, 5);
    EXPECT_EQ(accounts->Rename(5, "aNN"), server::Accounts::Outcome::Refused);
    // The older table has no account numbers for reporter and reported, so both read as 0.
    EXPECT_EQ(accounts->Reports(), (std::vector<server::Accounts::Report>{{0, "Ann", 0, "Bob", "rude"}}));
}

TEST(RequestLimit, GivesBackOneForEachIntervalForEachAddressAndForAll) {
    using namespace std::chrono_literals;
    // The first allowance is for one address, the second is shared by all. A request needs one
    // from both.
    server::RequestLimit limit({.atOnce = 2, .interval = 10s}, {.atOnce = 3, .interval = 5s});
    const auto start = server::RequestLimit::Clock::now();
    // The time is an argument, so the test moves it forward without waiting.
    const auto allowed = [&](std::string_view address, std::chrono::seconds later) {
        return limit.Allow(address, start + later);
    };
    EXPECT_TRUE(allowed("a", 0s));
    EXPECT_TRUE(allowed("a", 0s));
    EXPECT_FALSE(allowed("a", 0s));
    // The shared allowance is three, and a has been granted two. That b still gets the third shows
    // that a's refused request used up nothing.
    EXPECT_TRUE(allowed("b", 0s));
    EXPECT_FALSE(allowed("c", 0s)) << "all three are used";
    EXPECT_TRUE(allowed("c", 5s)) << "one has come back for all";
    // At 5s one shared request had come back and c took it. The next comes at 10s, together with
    // the first of a's own.
    EXPECT_FALSE(allowed("b", 5s)) << "b has one of his own, but there is none for all";
    EXPECT_TRUE(allowed("a", 10s)) << "one has come back for him, and one for all";
    EXPECT_FALSE(allowed("a", 10s));
    EXPECT_TRUE(allowed("a", 100s));
    EXPECT_TRUE(allowed("a", 100s));
    EXPECT_FALSE(allowed("a", 60s)) << "no more than his two at once, however long he waited";
}

TEST_F(HostileWeb, NewAccountsAndReportsAreLimitedForEachAddressAndInAll) {
    const auto accepted = [&](std::string_view source, int times) {
        int made = 0;
        for (int time = 0; time < times; ++time) made += GetFrom(source, "getid.php").status == HttpStatus::Ok;
        return made;
    };
    EXPECT_EQ(accepted("127.0.0.2", 25), 20);
    // Signing in as an unknown user makes an account, so it draws on the same allowance as
    // getid.php, which this address has used up.
    EXPECT_EQ(PostFrom("127.0.0.2", "gslogin.php", "gs_MultiplayerUId=someone-new").status, HttpStatus::TooMany);
    EXPECT_EQ(accepted("127.0.0.3", 1), 1) << "another address is not held up";

    // Many addresses together are held at the allowance for all of them.
    const auto start = std::chrono::steady_clock::now();
    // 21 are made so far, 20 from one address and 1 from another. Each further address first asks
    // once, which tells whether the shared allowance is spent, then 19 times more to reach its own
    // 20. The bound of 40 ends the loop if nothing is ever refused.
    int made = 21, source = 4;
    for (; source < 40 && accepted(fmt::format("127.0.0.{}", source), 1) == 1; ++source) {
        made += 1 + accepted(fmt::format("127.0.0.{}", source), 19);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(source, 40);
    EXPECT_GE(made, 200);
    // The allowance refills while the loop runs, so the upper bound grows by one for every five
    // seconds, with one to spare for an interval already begun.
    EXPECT_LE(made, 201 + seconds / 5);

    const auto ann = server.AddAccount("Ann");
    server.AddAccount("Bob");
    const std::string report = FormText({{"reporterName", "Ann"},
                                         {"reportedName", "Bob"},
                                         {"reason", "cheats"},
                                         {"pid", ann.accountId},
                                         {"aid", ann.uid}});
    int posted = 0;
    // This address has no new accounts left, but reports are counted apart from them: ten of the
    // twelve pass, and exactly those ten are stored.
    for (int time = 0; time < 12; ++time) posted += PostFrom("127.0.0.2", "reportplayer.php", report).status == 200;
    EXPECT_EQ(posted, 10);
    EXPECT_EQ(server.Accounts().Reports().size(), 10);
}

TEST_F(HostileWeb, HandOversOfOneDeviceAtOnceLinkItOnlyOnce) {
    constexpr int rounds = 20, atOnce = 4;
    // The routes are asked directly, from threads of their own, since a web server may answer one at a time.
    const server::StatusBoard board;
    const server::WebApi api(server.Accounts(), board);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const auto device = server.AddAccount(fmt::format("Dev{}", round), [](MPPlayerStats& s) { s.copMoney = 900; });
        std::latch start(atOnce);
        std::vector<std::future<std::string>> handOvers;
        for (int user = 0; user < atOnce; ++user) {
            // The launch policy matters: a deferred task would run only when its result is asked
            // for, and the first would then wait at the latch for others that never start.
            handOvers.push_back(std::async(std::launch::async, [&, user] {
                const server::HttpRequest request{
                    .method = server::HttpRequest::Method::Post,
                    .name = "gslogin.php",
                    .fields = {{"gs_MultiplayerUId", fmt::format("user-{}-{}", round, user)},
                               {"local_MultiplayerId", std::to_string(device.accountId)},
                               {"local_MultiplayerUId", device.uid}},
                    // Each from an address of its own, as the new accounts that hand-overs make are limited.
                    .clientAddress = fmt::format("127.0.{}.{}", round + 1, user + 1)};
                // Holds the threads until all four are ready, so that their requests overlap.
                start.arrive_and_wait();
                const server::HttpReply reply = api.Answer(request);
                // Failures become the same word that the fixture's own requests return.
                return reply.status == HttpStatus::Ok ? reply.text : std::string(refused);
            }));
        }
        std::vector<std::string> replies;
        // Waits for all the threads, which use this round's device and latch by reference.
        for (auto& handOver : handOvers) replies.push_back(handOver.get());

        const std::string linked = fmt::format("420,{}", device.accountId);
        // Stops the test here if nobody won, as the index found below would then belong to no
        // user.
        ASSERT_EQ(std::ranges::count(replies, linked), 1) << fmt::format("{}", fmt::join(replies, " / "));
        EXPECT_EQ(std::ranges::count(replies, std::string(refused)), atOnce - 1);
        // Replies are gathered in the order of the users, so the position is the user's number.
        const auto winner = std::ranges::find(replies, linked) - replies.begin();
        const KeyedText linkedUser = Login(fmt::format("user-{}-{}", round, winner));
        EXPECT_EQ(linkedUser.Int("id"), device.accountId);
        EXPECT_EQ(linkedUser.Int("cop_money"), 900);
        // The device's own credential now leads to a different account without the 900, so the
        // money was moved and not copied.
        const KeyedText left = Login(device.uid);
        EXPECT_NE(left.Int("id"), device.accountId);
        EXPECT_EQ(left.Int("cop_money"), 0);
    }
}

TEST_F(HostileWeb, ACloudSaveHoldsOnlyWhatARealGameCan) {
    const std::string most = std::to_string(std::numeric_limits<int>::max());
    const std::string least = std::to_string(std::numeric_limits<int>::min());
    // Locks the whole list but its last entry, so weapons(16, 6) tests 6 rounds for the 16th
    // weapon alone.
    const auto weapons = [](int count, int last) {
        std::vector<int> rounds(count, MPPlayerStats::locked);
        rounds.back() = last;
        return JoinInts(rounds);
    };
    // Many rows come in pairs on either side of a limit. For the jobs, 1023 is the ten lowest bits
    // and 1024 the eleventh; 255 is the eight lowest and 256 the ninth.
    const struct {
        const char* field;
        std::string value;
        bool fits;
    } cases[] = {
        {"progress", most, false},
        {"progress", "1073741824", true},
        {"robber_money", "-1", false},
        {"cop_money", least, false},
        {"robber_money", most, true},
        {"robber_weapons", weapons(1, 1004), true},  // a pistol's 990 and a magazine less one
        {"robber_weapons", weapons(1, 1005), false},
        {"cop_weapons", weapons(1, -1338), false},
        {"cop_weapons", weapons(16, 6), true},  // the launcher's whole magazine
        {"cop_weapons", weapons(16, 7), false},
        {"robber_weapons", weapons(19, 0), false},
        {"robber_s_weapons", "10999999", true},
        {"cop_s_weapons", "11000000", false},
        {"robber_s_weapons", "9999999", false},
        {"cop_s_weapons", least, false},
        {"r_jobs_status_3", "1023", true},
        {"r_jobs_status_1", "1024", false},
        {"c_jobs_status_2", "255", true},
        {"c_jobs_status_2", "256", false},  // the police station, where cops have no job
        {"c_jobs_status_1", "-1", false},
        {"score_achievements", "-1", false},
        {"score_achievements", JoinInts(std::vector<int>(33, 0)), false},
    };
    for (const auto& [field, value, fits] : cases) {
        SCOPED_TRACE(fmt::format("{}={}", field, value));
        // A new account for each case, since a save must be newer than the one before it and an
        // accepted case would affect the next.
        const auto account = server.AddAccount("");
        // Only the progress cases bring a number of their own; the others need one that is valid,
        // so that the field under test decides.
        const int progress = std::string_view(field) == "progress" ? *ParseInt(value) : 2;
        EXPECT_EQ(Post("singleplayersave.php", SaveForm(account.uid, progress, {{field, value}})),
                  fits ? "1337" : refused);
        const KeyedText login = Login(account.uid);
        EXPECT_EQ(login.Int("sg_valid"), fits ? webSuccess : 0);
    }
}

TEST_F(HostileWeb, AFullDiskGivesAServerErrorAndKeepsTheSave) {
    const auto ann = server.AddAccount("Ann");
    ASSERT_EQ(Save(ann.uid, 3, "4000"), "1337");

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered. The hard one stays, or the process might not be allowed to
    // raise the limit again.
    const rlimit full{.rlim_cur = 1, .rlim_max = roomy.rlim_max};
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error that the server can report. The limit holds for the whole
    // process, and so for the server inside it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const Answer save = PostFrom("127.0.0.1", "singleplayersave.php", FormText(SaveForm(ann.uid, 4)));
    const Answer account = GetFrom("127.0.0.1", "getid.php");
    // The limit is lifted before the signal is restored and before anything is checked, so that no
    // later write meets it.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(save.status, HttpStatus::ServerError) << save.text;
    EXPECT_EQ(account.status, HttpStatus::ServerError) << account.text;
    EXPECT_EQ(Login(ann.uid).Int("progress"), 3);
    // The same save now succeeds, so the failed one left nothing that blocks the account.
    EXPECT_EQ(Post("singleplayersave.php", SaveForm(ann.uid, 4)), "1337");
}

}  // namespace
}  // namespace corvadine
