// What a server and the web API can tell the real game while it plays online: every message that its network client
// handles, the replies to its sign-in and login with the cloud save that they bring, and the names that it stores.

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "fuzz.h"
#include "platform/services/game_services.h"
#include "platform/storage/key_value_store.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

/// One game for all the inputs, since starting it takes seconds. A message that ends the connection sends it back to
/// the menu, and the next input finds it in the city again.
class Session final : public PlayOnline {
public:
    Session() {
        SetUp();
        Restart();
    }

    void TestBody() override {}

    void Play(ByteView input) {
        if (!InCity()) Recover();
        const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
        const int reported = result.total_part_count();
        // Each piece follows a byte that says what it is and two that give its length, as a message can be long.
        while (input.size() > 3) {
            const std::uint8_t kind = input[0];
            const std::size_t length = std::min<std::size_t>(input[1] | input[2] << 8, input.size() - 3);
            const ByteView piece = input.subspan(3, length);
            input = input.subspan(3 + length);
            switch (kind % 8) {
            case 5: StoreName(piece); break;
            case 6: Reply("client_login.php", piece); break;
            case 7: Reply("gslogin.php", piece); break;
            default: Client().OnData(piece); RunFrames(1);
            }
        }
        RunFrames(2);
        // A wait that ends in vain only sends the game back to the start; an error that it logs is a fault.
        for (int part = reported; part < result.total_part_count(); ++part) {
            const std::string_view failure = result.GetTestPartResult(part).message();
            Require(failure.find("logged error") == std::string_view::npos, failure);
        }
    }

private:
    static constexpr float patience = 5;

    int fresh = 0;

    static bool InCity() {
        return MPClient::Instance() && Client().IsConnected() && MyId() != 0 && Multiplayer::Instance() &&
               Multiplayer::Instance()->isSpawned;
    }

    /// From wherever the last input has left the game: the lobby, a death or a city that is loading again. From the
    /// menu, or a connection that has ended, the game starts afresh.
    void Recover() {
        try {
            if (MPClient::Instance() && Client().IsConnected() && MyId() != 0) {
                WaitUntil("the lobby", [] { return Client().teamLobby; }, patience);
                return SpawnAs(Cop, plan::RobberSpawns().front());
            }
        } catch (const testing::AssertionException&) {
        }
        Restart();
    }

    void Restart() {
        Quit();
        // A reply may have linked the device to an account that the server does not know.
        GameServices::Current().SignOut([](bool) {});
        KeyValueStore::SetInt("GSAuthenticated", 0);
        HaveAccount(fmt::format("Ann{}", ++fresh));
        server.ClearOverrides();
        EnterLobby();
        SpawnAs(Cop, plan::RobberSpawns().front());
    }

    /// The name that the profile holds, as the game finds it at its next start and takes it online.
    void StoreName(ByteView piece) {
        KeyValueStore::SetText("multiplayer_name", AsText(piece));
        try {
            Quit();
            server.ClearOverrides();
            EnterLobby();
            SpawnAs(Cop, plan::RobberSpawns().front());
        } catch (const testing::AssertionException&) {
            Restart();
        }
    }

    /// The request gets this reply, with the names that the store holds, when the player signs in or logs in again.
    void Reply(const std::string& request, ByteView piece) {
        const std::string text(AsText(piece));
        server.OverrideReply(request, {text});
        KeyValueStore::SetText("gs_multiplayer_name", text);
        const std::size_t asked = server.Requests(request).size();
        PlayerData& profile = *PlayerData::Instance();
        if (request == "gslogin.php") {
            profile.GSSignIn(nullptr);
        } else {
            profile.ForceMultiplayerLogout();
            profile.LoginToMultiplayer(nullptr);
        }
        (void)RunUntil([&] { return server.Requests(request).size() > asked; }, patience);
        RunFrames(3);
        server.ClearOverrides();
    }
};

}  // namespace

void Fuzz(ByteView input) {
    static Session session;
    session.Play(input);
}

}  // namespace corvadine
