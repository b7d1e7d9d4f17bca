#include <chrono>
#include <thread>

#include "server/game/game_server.h"
#include "server/server_test.h"

namespace corvadine {
namespace {

using HostilePlayers = ServerTest;

/// As many lines as each sender's allowance lets through at once.
constexpr int burst = 52;

TEST_F(HostilePlayers, FiveFloodingAccountsThrowNobodyOffAndLeaveTheChatReadable) {
    const struct {
        const char* flood;
        void (*send)(Peer& flooder, const Peer& victim, int line);
    } floods[] = {
        {"private messages", [](Peer& flooder, const Peer& victim,
                                int line) { flooder.Whisper(victim.id, fmt::format("letter {}", line)); }},
        {"chat", [](Peer& flooder, const Peer&, int line) { flooder.Say(fmt::format("line {}", line)); }},
        {"spawns",
         [](Peer& flooder, const Peer&, int line) {
             if (line % 2) return flooder.Despawn();
             flooder.Spawn(Street(10));
         }},
        {"teams", [](Peer& flooder, const Peer&, int line) { flooder.ChooseTeam(line % 2); }},
    };
    // The accounts outlast each game, and each goes by a name of its own.
    for (int round = 1; const auto& [flood, send] : floods) {
        server.StartGame();
        ++round;
        Peer& victim = server.Join(fmt::format("Vic{}", round), copsTeam, Street());
        Peer& bystander = server.Join(fmt::format("Bob{}", round), robbersTeam, Street(5));
        std::vector<Peer*> flooders;
        for (int i = 0; i < 5; ++i) {
            flooders.push_back(&server.Join(fmt::format("Flood{}.{}", round, i), robbersTeam, Street(10)));
        }
        for (Peer* flooder : flooders) {
            for (int line = 0; line < burst; ++line) send(*flooder, victim, line);
        }
        RunFor(3);

        for (const Peer* player : {&victim, &bystander}) {
            EXPECT_TRUE(server.Game().Players().Find(player->id)) << player->name << " is dropped by " << flood;
            EXPECT_FALSE(player->disconnected) << player->name << ", " << flood;
        }
        const std::size_t heard =
            victim.Received<NetMsg_PrivateMessage>().size() + victim.Received<NetMsg_ChatMessage>().size();
        EXPECT_LT(heard, 30) << flood << ": more than anybody can read in 3 s";
        EXPECT_GT(heard + victim.Received<NetMsg_PlayerInfo>().size(), 0) << flood;

        // Once the flood has ebbed, words reach him again.
        RunFor(5);
        victim.ForgetMessages();
        bystander.Whisper(victim.id, "are you there?");
        bystander.Say("hello");
        RunFor(0.5f);
        EXPECT_EQ(victim.Received<NetMsg_PrivateMessage>().size(), 1) << flood;
        EXPECT_EQ(victim.Received<NetMsg_ChatMessage>().size(), 1) << flood;
    }
}

/// A connection that never registers and, when it is closed, opens another.
class Squatter {
public:
    explicit Squatter(int port) : port(port), transport(Transport::Open(ProtocolSettings())), connection(Connect()) {}

    void Update(float elapsedSeconds) {
        transport->Pump(elapsedSeconds);
        while (const auto event = transport->NextEvent()) {
            if (event->type == Transport::Event::Type::Disconnected) connection = Connect();
        }
        transport->Flush();
    }

private:
    Transport::Connection Connect() { return *transport->Connect("127.0.0.1", static_cast<std::uint16_t>(port)); }

    int port;
    std::unique_ptr<Transport> transport;
    Transport::Connection connection;
};

TEST_F(HostilePlayers, FortySquattersKeepNobodyOut) {
    constexpr int squatterCount = 40, tries = 5;
    // A client gives up on a server that has not let him in by then.
    constexpr auto patience = std::chrono::seconds(5);
    std::vector<std::unique_ptr<Squatter>> squatters;
    for (int i = 0; i < squatterCount; ++i) squatters.push_back(std::make_unique<Squatter>(server.GamePort()));
    // The squatters and the game keep to the wall clock here, as the handshake does.
    auto last = std::chrono::steady_clock::now();
    const auto run = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - std::exchange(last, now)).count();
        for (auto& squatter : squatters) squatter->Update(elapsed);
        server.Update(elapsed);
    };
    for (const auto settling = last + std::chrono::seconds(4); last < settling;) run();

    int joined = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const auto login = server.AddAccount(fmt::format("Real{}", attempt));
        Peer& player = server.Connect(fmt::format("Real{}", attempt), login.uid, "127.0.0.2");
        for (const auto deadline = last + patience; player.id == 0 && last < deadline;) run();
        if (player.id != 0) ++joined;
        player.Leave();
        run();
    }
    EXPECT_EQ(joined, tries);
}

}  // namespace
}  // namespace corvadine
