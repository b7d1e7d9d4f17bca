#include <gmock/gmock.h>

#include "content/weapons/weapon_models.h"
#include "platform/math/bounds.h"
#include "platform/storage/database.h"
#include "platform/ui/widget.h"
#include "support/play.h"
#include "window/virtual_desktop.h"

namespace corvadine {
namespace {

constexpr int width = 640;
constexpr int height = 360;

/// Where something is on the screen, and how it looks.
struct Landmark {
    Rect area;
    Bitmap look;
};

Bitmap Crop(const Bitmap& picture, Rect area) {
    Bitmap part(FloorToInt(area.Width()), FloorToInt(area.Height()));
    part.Paste(picture, -RoundToInt(area.min.x), -RoundToInt(area.min.y));
    return part;
}

/// The real program gives nothing away but its picture and its profile. So the game is first played inside this
/// process, to learn where its buttons are and what they look like.
class RealWindow : public Play {
protected:
    RealWindow() {
        options.display = EngineOptions::Display::Offscreen;
        options.width = width;
        options.height = height;
    }

    void Learn(const std::string& what) {
        WaitUntil(what, [&] { return FindWidget(what); });
        RunFor(0.5f);
        const UiFrame frame = FindWidget(what)->rect().Frame();
        const Rect area = Rect{frame.ToScreen(frame.min), frame.ToScreen(frame.max)}.Grown(-3);
        landmarks[what] = {area, Crop(engine->TakePicture().value(), area)};
    }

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

    bool Sees(const std::string& what) const {
        const Landmark& landmark = landmarks.at(what);
        return Difference(Crop(desktop.Picture(), landmark.area), landmark.look) < 0.15f;
    }

    void Expect(std::string_view what, const std::function<bool()>& condition, float seconds = 120) {
        const bool happened = Eventually([&] { return condition() || game->HasEnded(); }, seconds) && !game->HasEnded();
        if (const char* folder = std::getenv("CORVADINE_SHOTS")) {
            EXPECT_TRUE(desktop.Picture().SavePng(fmt::format("{}/window-{}.png", folder, what)));
        }
        if (!happened) Abandon(fmt::format("waited in vain for {}. The game said:\n{}", what, game->Output()));
    }

    void Click(const std::string& what) {
        Expect(what.substr(what.find('/') + 1), [&] { return Sees(what); });
        desktop.Click(landmarks.at(what).area.Center());
    }

    /// Does something, and waits until at least that share of the picture has changed: soon, as the city changes by
    /// itself too.
    void ExpectChange(std::string_view what, std::string_view command, float share) {
        const Bitmap before = desktop.Picture();
        desktop.Do(command);
        Expect(what, [&] { return Difference(desktop.Picture(), before) > share; }, 15);
    }

    std::int64_t InProfile(const std::string& key) const {
        auto database = Database::Open(profile.Path() + "/profile.db");
        const auto rows =
            database ? (*database)->Query("SELECT value FROM entries WHERE key = ?", {key}) : std::nullopt;
        return rows && !rows->empty() ? rows->front().Integer(0) : -1;
    }

    const std::string weaponTile = fmt::format("Strip/{}", content::WeaponName(4));
    std::map<std::string, Landmark> landmarks;
    VirtualDesktop desktop{width, height};
    TemporaryFolder profile;
    std::optional<Process> game;
};

TEST_F(RealWindow, IsPlayedWithMouseAndKeysFromTheConsentToTheStreet) {
    Rehearse();
    game.emplace(std::vector<std::string>{CORVADINE_PROGRAM, "--data-dir", profile.Path(), "--web-api", settings.webApi,
                                          "--size", fmt::format("{}x{}", width, height)},
                 std::vector<std::string>{desktop.Environment(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"});
    // There is no window manager to hand out the keyboard.
    desktop.Do("search --sync --onlyvisible --name Corvadine windowfocus --sync");

    for (const char* button : {"Accept", "Settings", "Graphics", "Low"}) Click(button);
    Expect("low-graphics", [&] { return InProfile("boolSettings") == 11; });
    EXPECT_EQ(InProfile("ConsentStatus"), 1);
    desktop.Do("key Escape");
    Click("Robbers");
    Expect("loading", [&] {
        // The first presses only hurry the measuring of the frame rate.
        if (Sees("Robbers")) desktop.Click(landmarks.at("Robbers").area.Center());
        return Sees("Loading/Logo");
    });
    Expect("city", [&] { return !Sees("Loading/Logo"); });
    Sleep(2);

    ExpectChange("map", "key m", 0.5f);
    Sleep(1);
    ExpectChange("map-closed", "key m sleep 1", 0.5f);
    ExpectChange("walked", "keydown w", 0.12f);
    desktop.Do("keyup w sleep 1");
    // Together these go further than the screen is wide.
    for (int turn = 0; turn < 3; ++turn) ExpectChange("turned", "mousemove_relative 310 0 sleep 1", 0.12f);

    desktop.Do("key q");
    Click(weaponTile);
    Expect("reloaded", [&] {
        desktop.Do("sleep 1 mousedown 1 sleep 0.5 mouseup 1 key r");
        return InProfile("r_weapon3") < 990;
    });

    EXPECT_EQ(game->Stop(), EXIT_SUCCESS);
    EXPECT_THAT(game->Output(), ::testing::Not(::testing::HasSubstr("error")));
}

}  // namespace
}  // namespace corvadine
