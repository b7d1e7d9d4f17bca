/*
 * Lets two games meet on a server that runs as a process of its own. An in-process rehearsal
 * against its own server supplies the landmarks and the two profiles, and after that Ann and Bob
 * join the host through the address it prints. They find each other by looks alone: minimaps tell
 * whether they share a station, and the red of a health bar tells whether one sees the other.
 * Leaving and stopping the server are then checked through Ann's view.
 */
#include <filesystem>

#include "support/play_online.h"
#include "window/real_game.h"

namespace corvadine {
namespace {

/// Nothing else in the middle of the view has the flat red of a name tag's health bar.
bool SeesANameTag(const RealGame& game) {
    constexpr int leastPixels = 20;
    const Bitmap middle = Crop(game.desktop.Picture(), {{220, 120}, {420, 280}});
    // Lets each channel be off by two: red from 169 to 173, green and blue up to 2.
    const auto isHealth = [](Color32 pixel) { return std::abs(pixel.r - 171) < 3 && pixel.g < 3 && pixel.b < 3; };
    return std::ranges::count_if(middle.Pixels(), isHealth) >= leastPixels;
}

Bitmap MinimapOf(const RealGame& game) {
    return Crop(game.desktop.Picture(), {{15, 278}, {120, 345}});
}

class TwoPlayers : public Rehearsal<PlayOnline> {
protected:
    /// Also gives both a profile that has low graphics and no account yet.
    void Rehearse() {
        OpenMenu();
        for (const char* button : {"Settings", "Graphics", "Low", "Close"}) Tap(button);
        Quit();
        // Copied between the two visits to the menu, so nothing the online part below writes to
        // dataDir gets into either profile.
        for (const TemporaryFolder& profile : profiles) {
            std::filesystem::copy(dataDir.Path(), profile.Path(), std::filesystem::copy_options::recursive);
        }

        OpenMenu();
        LearnAndTap({"Multiplayer", server.settings.name, "COPS", "Spawn"});
        WaitForControl();
        Learn("Wallet");
        TapKey(Key::M);
        LearnAndTap({"Change Team", "Confirm", "COPS", "Spawn"});
        // Stopping the server brings up the message whose OK button the test clicks after the host
        // has ended.
        server.StopGame();
        Learn("OK");
        Quit();
    }

    void LearnAndTap(const std::vector<std::string>& buttons) {
        for (const std::string& button : buttons) {
            // The lobby's panels take their time to slide in.
            WaitUntil(button, [&] { return FindWidget(button); });
            RunFor(2);
            Learn(button);
            Tap(button);
        }
    }

    void Join(RealGame& game) {
        for (const std::string& button : std::vector<std::string>{"Multiplayer", server.settings.name, "COPS", "Spawn"})
            game.Click(button);
        game.Expect("city", [&] { return game.Sees("Wallet"); });
    }

    /// Each spawn of a cop is at the other of the two stations.
    static void MoveToTheOtherStation(RealGame& game) {
        game.desktop.Do("key m");
        for (const char* button : {"Change Team", "Confirm", "COPS", "Spawn"}) game.Click(button);
        game.Expect("other-station", [&] { return game.Sees("Wallet"); });
    }

    static void RepeatUntilTheOtherIsInView(RealGame& game, std::string_view move) {
        // Every poll moves first and looks half a second later, so at least one move is made even
        // if the other is already in view.
        game.Expect("sees-the-other", [&] {
            game.desktop.Do(fmt::format("{} sleep 0.5", move));
            return SeesANameTag(game);
        });
    }

    TemporaryFolder profiles[2];
    TemporaryFolder accounts;
};

TEST_F(TwoPlayers, MeetOnTheRealServer) {
    Rehearse();
    Process host({CORVADINE_SERVER, "--port", "0", "--web-port", "0", "--data-dir", accounts.Path()});
    // The closing slash and newline show that the address is complete; reading earlier could cut
    // it short.
    ASSERT_TRUE(Eventually([&] { return host.Output().ends_with("/\n"); })) << host.Output();
    const std::string greeting = host.Output();
    const std::size_t address = greeting.find("http");
    // Leaves out the final newline: in a greeting of 30 characters with the address at 10, it
    // takes 19 characters, 10 to 28.
    const std::string webApi = greeting.substr(address, greeting.size() - address - 1);

    RealGame ann("ann", landmarks, profiles[0].Path(), webApi), bob("bob", landmarks, profiles[1].Path(), webApi);
    Join(ann);
    Join(bob);
    Sleep(2);
    // Minimaps that differ in over 35% of their pixels mean different stations, and as spawns
    // alternate between two, one respawn brings Bob over.
    if (Difference(MinimapOf(ann), MinimapOf(bob)) > 0.35f) MoveToTheOtherStation(bob);

    RepeatUntilTheOtherIsInView(ann, "keydown s sleep 0.7 keyup s");
    RepeatUntilTheOtherIsInView(bob, "mousemove_relative 120 0");
    bob.ExpectCleanStop();
    ann.Expect("alone", [&] { return !SeesANameTag(ann); });

    EXPECT_EQ(host.Stop(), EXIT_SUCCESS);
    ann.Click("OK");
    ann.Expect("menu", [&] { return ann.Sees("Multiplayer"); });
    ann.ExpectCleanStop();
}

}  // namespace
}  // namespace corvadine
