#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <thread>

#include "content/plan/places.h"
#include "net/model/web_text.h"
#include "platform/base/text.h"
#include "platform/web/web.h"
#include "server/accounts/accounts.h"
#include "server/web/web_server.h"
#include "support/online/peer.h"
#include "support/process.h"

namespace corvadine {
namespace {

using Clock = std::chrono::steady_clock;

/// The attacks come from here; the game's own requests from 127.0.0.1.
constexpr char attackerAddress[] = "127.0.0.2";

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A TCP connection from the attacker's address to a port on loopback.
class Connection {
public:
    explicit Connection(int port) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, attackerAddress, &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        const bool made = bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                          connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
        EXPECT_TRUE(made) << std::strerror(errno);
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    /// The next byte of a request whose headers never end.
    void Dribble() {
        constexpr std::string_view start = "GET /cv3/loadtop.php?version=5 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
        const char byte = sent < start.size() ? start[sent] : 'a';
        ++sent;
        send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    /// Until the server closes it.
    bool IsOpen() const {
        char byte = 0;
        return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

private:
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::size_t sent = 0;
};

/// Slow connections, which send a byte of a header now and then, and idle ones, which send nothing.
struct Siege {
    Siege(int port, int slowCount, int idleCount) {
        for (int i = 0; i < slowCount; ++i) slow.emplace_back(port);
        for (int i = 0; i < idleCount; ++i) idle.emplace_back(port);
    }

    void Dribble() {
        for (Connection& connection : slow) connection.Dribble();
    }
    static int OpenOnes(const std::list<Connection>& connections) {
        return static_cast<int>(std::ranges::count_if(connections, &Connection::IsOpen));
    }

    std::list<Connection> slow, idle;
};

/// The seconds until the game's own request is answered, from 127.0.0.1, or nothing if it fails or takes 10 s.
std::optional<double> Probe(const std::string& webApi) {
    Web web(true);
    const auto start = Clock::now();
    const WebRequest request = Web::Get(webApi + "loadtop.php", {{"version", clientVersion}});
    while (!request.IsDone() && SecondsSince(start) < 10) web.Advance(0);
    if (!request.IsDone() || request.Failed()) return std::nullopt;
    return SecondsSince(start);
}

TEST(HostileClients, OneAddressHoldsOnlyAFewConnectionsAndEachOnlyUntilItsDeadline) {
    const server::WebLimits limits{
        .connections = 64, .connectionsPerAddress = 8, .requestSeconds = 2, .idleSeconds = 1};
    auto started = server::WebServer::Start(
        "127.0.0.1", 0, [](const server::HttpRequest&) { return server::HttpReply{"{-,0}"}; }, limits);
    ASSERT_TRUE(started) << started.failure().reason;
    const auto& web = *started;
    const auto start = Clock::now();
    Siege siege(web->Port(), 6, 20);
    Sleep(0.3f);
    EXPECT_EQ(Siege::OpenOnes(siege.slow), 6);
    EXPECT_EQ(Siege::OpenOnes(siege.idle), 2);

    EXPECT_LT(Probe(web->BaseAddress()).value_or(99), 1);

    // They keep sending, far more often than the idle time-out, and are cut off all the same.
    const auto allClosed = [&](const std::list<Connection>& connections) { return Siege::OpenOnes(connections) == 0; };
    while (!allClosed(siege.slow) && SecondsSince(start) < limits.requestSeconds + 2) {
        siege.Dribble();
        Sleep(0.2f);
    }
    EXPECT_TRUE(allClosed(siege.idle));
    EXPECT_TRUE(allClosed(siege.slow)) << SecondsSince(start) << " s";
    EXPECT_GT(SecondsSince(start), limits.requestSeconds - 0.5);
}

/// `corvadine-server` itself, to be stopped by the signal given.
class RealServer : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([&] { return host.Output().ends_with("/\n"); }, 30)) << host.Output();
        const std::string greeting = host.Output();
        gamePort = ParseInt(Split(greeting.substr(greeting.find("UDP port ") + 9), ",").front()).value_or(0);
        const std::size_t address = greeting.find("http");
        webApi = greeting.substr(address, greeting.size() - address - 1);
        webPort = ParseInt(Split(Split(webApi, ":").back(), "/").front()).value_or(0);
    }

    /// A new account, made as a new device makes one.
    std::string NewAccount() {
        Web web(true);
        const WebRequest request = Web::Get(webApi + "getid.php");
        while (!request.IsDone()) web.Advance(0);
        const std::vector<std::string> reply = Split(request.Text(), ",");
        return reply.size() == 2 ? reply[1] : "";
    }

    /// In real time, as the server runs on its own.
    static void Play(Peer& peer, float seconds) {
        for (const auto start = Clock::now(); SecondsSince(start) < seconds;) {
            peer.Update(0.02f);
            Sleep(0.02f);
        }
    }

    MPPlayerStats Stored(const std::string& uid) {
        auto opened = server::Accounts::Open(accounts.Path());
        if (!opened) ADD_FAILURE() << opened.failure().reason;
        return opened ? (*opened)->Find(uid).value().Stats() : MPPlayerStats{};
    }

    TemporaryFolder accounts;
    Process host{{CORVADINE_SERVER, "--port", "0", "--web-port", "0", "--data-dir", accounts.Path()}};
    int gamePort = 0;
    int webPort = 0;
    std::string webApi;
};

TEST_P(RealServer, AnswersThroughASiegeAndStopsAtASignalWithItsPlayersSavedAndTold) {
    const std::string uid = NewAccount();
    ASSERT_FALSE(uid.empty());
    const MPPlayerStats before = Stored(uid);
    const auto loaded = std::ranges::find_if(before.robberWeapons, [](int rounds) { return rounds > 0; });
    ASSERT_NE(loaded, before.robberWeapons.end());
    const auto weapon = static_cast<std::size_t>(loaded - before.robberWeapons.begin());

    Peer ann("Ann", uid, gamePort);
    ASSERT_TRUE(Eventually([&] {
        ann.Update(0.02f);
        return ann.id != 0;
    }));
    ann.ChooseTeam(robbersTeam);
    ann.Spawn(plan::RobberSpawns().front());
    Play(ann, 0.3f);
    ann.Draw(static_cast<int>(weapon) + 1);
    for (int shot = 0; shot < 3; ++shot) ann.Shoot();
    Play(ann, 0.5f);

    Siege siege(webPort, 30, 60);
    const std::jthread dribbling([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            siege.Dribble();
            Sleep(0.5f);
        }
    });
    EXPECT_LT(Probe(webApi).value_or(99), 1);
    EXPECT_FALSE(ann.disconnected);

    const auto signalled = Clock::now();
    EXPECT_EQ(host.Stop(GetParam()), EXIT_SUCCESS) << host.Output();
    EXPECT_LT(SecondsSince(signalled), 3);
    Play(ann, 0.3f);
    EXPECT_TRUE(ann.disconnected);
    EXPECT_LT(Stored(uid).robberWeapons[weapon], before.robberWeapons[weapon]);
}

INSTANTIATE_TEST_SUITE_P(Signals, RealServer, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace corvadine
