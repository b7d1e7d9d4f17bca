#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>

#include "net/model/web_text.h"
#include "platform/web/web.h"
#include "server/web/web_server.h"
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

}  // namespace
}  // namespace corvadine
