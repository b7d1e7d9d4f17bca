/*
 * Starts the program with options or surroundings it cannot work with, and checks that it fails
 * with a single line that names the reason.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "window/virtual_desktop.h"

namespace corvadine {
namespace {

TEST(FailedStart, SaysWhyInOneLine) {
    const VirtualDesktop desktop(640, 360);
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/file";
    // A plain file where a folder is needed makes the path below it impossible to create. The
    // stream is a temporary, so the file is closed before any game starts.
    std::ofstream(file) << "not a folder";

    const struct {
        std::vector<std::string> options;
        std::vector<std::string> environment;
        const char* reason;
    } cases[] = {
        {{"--colour"}, {}, "--colour"},
        {{"--size", "12x"}, {}, "expected WxH"},
        {{"--web-api", "file:///etc"}, {}, "expected an http or https address"},
        {{"--data-dir", file + "/profile"}, {}, "cannot use the data folder"},
        {{},
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + folder.Path(), "SDL_VIDEODRIVER"},
         "there is no display"},
        {{}, {desktop.Environment(), "MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3.0"},
    };
    // Taken by value, as both lists are added to before the start.
    for (auto [command, environment, reason] : cases) {
        command.insert(command.begin(), CORVADINE_PROGRAM);
        environment.push_back("XDG_DATA_HOME=" + folder.Path());
        Process game(command, environment);
        EXPECT_EQ(game.Wait(), EXIT_FAILURE) << reason;
        // The expression has to match the whole output, so a second line fails the test too.
        EXPECT_THAT(game.Output(), ::testing::MatchesRegex(fmt::format("corvadine: [^\n]*{}[^\n]*\n", reason)));
    }
}

}  // namespace
}  // namespace corvadine
