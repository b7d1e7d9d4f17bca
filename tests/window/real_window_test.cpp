/*
 * Rehearses a route through the menus into the city on an in-process Play, then repeats it with
 * real input against a RealGame. Rehearse has to come first, because Learn gathers the landmarks
 * that RealGame is given to find its buttons. The two sides meet again in the profile folder,
 * where the test reads the game's own database to see what a click or key has changed.
 */
#include "content/weapons/weapon_models.h"
#include "platform/storage/database.h"
#include "support/play.h"
#include "window/real_game.h"

namespace corvadine {
namespace {

class RealWindow : public Rehearsal<Play> {
protected:
    void Rehearse() {
        Launch();
        for (const char* button : {"Accept", "Settings", "Graphics", "Low", "Close"}) {
            Learn(button);
            Tap(button);
        }
        Learn("Robbers");
        RunFor(25);
        Tap("Robbers");
        Learn("Loading/Logo");
        WaitForControl();
        TapKey(Key::Q);
        Learn(weaponTile);
        Quit();
    }

    std::int64_t InProfile(const std::string& key) const {
        auto database = Database::Open(profile.Path() + "/profile.db");
        // A database that won't open and a key without a row both give -1, so polling can begin
        // before the game has saved anything.
        const auto rows =
            database ? (*database)->Query("SELECT value FROM entries WHERE key = ?", {key}) : std::nullopt;
        return rows && !rows->empty() ? rows->front().Integer(0) : -1;
    }

    const std::string weaponTile = fmt::format("Strip/{}", content::WeaponName(4));
    TemporaryFolder profile;
};

TEST_F(RealWindow, IsPlayedWithMouseAndKeysFromTheConsentToTheStreet) {
    Rehearse();
    RealGame game("window", landmarks, profile.Path(), settings.webApi);
    for (const char* button : {"Accept", "Settings", "Graphics", "Low"}) game.Click(button);
    game.Expect("low-graphics", [&] { return InProfile("boolSettings") == 11; });
    EXPECT_EQ(InProfile("ConsentStatus"), 1);
    game.desktop.Do("key Escape");
    game.Click("Robbers");
    game.Expect("loading", [&] {
        // The first presses only hurry the measuring of the frame rate.
        if (game.Sees("Robbers")) game.desktop.Click(landmarks.at("Robbers").area.Center());
        return game.Sees("Loading/Logo");
    });
    game.Expect("city", [&] { return !game.Sees("Loading/Logo"); });
    Sleep(2);

    game.ExpectChange("map", "key m", 0.5f);
    Sleep(1);
    game.ExpectChange("map-closed", "key m sleep 1", 0.5f);
    // The key stays down while the change is awaited and is released only by the next command.
    game.ExpectChange("walked", "keydown w", 0.12f);
    game.desktop.Do("keyup w sleep 1");
    // Together these go further than the screen is wide.
    for (int turn = 0; turn < 3; ++turn) game.ExpectChange("turned", "mousemove_relative 310 0 sleep 1", 0.12f);

    game.desktop.Do("key q");
    game.Click(weaponTile);
    game.Expect("reloaded", [&] {
        // Each poll repeats the whole shot and reload, so one lost press does not end the test.
        game.desktop.Do("sleep 1 mousedown 1 sleep 0.5 mouseup 1 key r");
        return InProfile("r_weapon3") < 990;
    });

    game.ExpectCleanStop();
}

}  // namespace
}  // namespace corvadine
