/*
 * Plays the real program from outside, by looking at pictures of its desktop and clicking where
 * the landmarks say. Waits go through Expect, which also notices when the program has ended.
 */
#include "window/real_game.h"

#include <gmock/gmock.h>

namespace corvadine {

Bitmap Crop(const Bitmap& picture, Rect area) {
    Bitmap part(FloorToInt(area.Width()), FloorToInt(area.Height()));
    // Pasting the whole picture at a negative offset brings the area's corner to the origin: an
    // area that starts at (100, 40) is pasted at (-100, -40).
    part.Paste(picture, -RoundToInt(area.min.x), -RoundToInt(area.min.y));
    return part;
}

// The desktop is declared before the process, so it is there when the program starts and outlives
// it.
RealGame::RealGame(std::string name, const Landmarks& landmarks, const std::string& dataDir, const std::string& webApi)
    : name(std::move(name)),
      landmarks(landmarks),
      process({CORVADINE_PROGRAM, "--data-dir", dataDir, "--web-api", webApi, "--size",
               fmt::format("{}x{}", width, height)},
              {desktop.Environment(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"}) {
    // There is no window manager to hand out the keyboard.
    desktop.Do("search --sync --onlyvisible --name Corvadine windowfocus --sync");
}

bool RealGame::Sees(const std::string& what) const {
    const Landmark& landmark = landmarks.at(what);
    return Difference(Crop(desktop.Picture(), landmark.area), landmark.look) < 0.15f;
}

void RealGame::Click(const std::string& what) {
    // The label ends up in a file name, so the part up to the first slash is dropped: "Menu/Play"
    // gives "Play". Without a slash npos + 1 wraps to 0 and the name stays whole.
    Expect(what.substr(what.find('/') + 1), [&] { return Sees(what); });
    desktop.Click(landmarks.at(what).area.Center());
}

void RealGame::Expect(std::string_view what, const std::function<bool()>& condition) {
    // An ended program cuts the wait short, and counts as a failure even if the condition held.
    const bool happened = Eventually([&] { return condition() || process.HasEnded(); }) && !process.HasEnded();
    if (const char* folder = std::getenv("CORVADINE_SHOTS")) {
        EXPECT_TRUE(desktop.Picture().SavePng(fmt::format("{}/{}-{}.png", folder, name, what)));
    }
    if (happened) return;
    throw std::runtime_error(fmt::format("{} waited in vain for {}. The game said:\n{}", name, what, process.Output()));
}

void RealGame::ExpectChange(std::string_view what, std::string_view command, float share) {
    // Taken before the command, or a quick change would already be part of it.
    const Bitmap before = desktop.Picture();
    desktop.Do(command);
    Expect(what, [&] { return Difference(desktop.Picture(), before) > share; });
}

void RealGame::ExpectCleanStop() {
    EXPECT_EQ(process.Stop(), EXIT_SUCCESS);
    EXPECT_THAT(process.Output(), ::testing::Not(::testing::HasSubstr("error")));
}

}  // namespace corvadine
