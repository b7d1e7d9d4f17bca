/*
 * Turns the command line into engine options and game settings, starts the engine and runs the
 * game. The handlers of single options throw CLI errors, which Play catches in one place and
 * reports through Fail. StartGame comes only after the engine has started, and the engine lives
 * until Play returns.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "content/scenes/scenes.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/host/engine.h"

namespace corvadine {
namespace {

std::string DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, as the XDG rules have it.
    if (dataHome && *dataHome) return fmt::format("{}/corvadine", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/corvadine", home ? home : ".");
}

void ReadSize(const std::string& text, EngineOptions& options) {
    constexpr int smallest = 240, largest = 8192;
    const std::vector<std::string> sides = Split(text, "x");
    // A side that is no number becomes 0, which the range check below refuses.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // `800` alone is both front and back and would pass the range check, so the count is tested
    // too.
    if (sides.size() != 2 || shorter < smallest || longer > largest) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", smallest, largest));
    }
}

void ReadWebApi(const std::string& address, content::Settings& settings) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        throw CLI::ValidationError("--web-api", "expected an http or https address");
    }
    // Stored with a slash at its end, whether or not one was given.
    settings.webApi = address.ends_with('/') ? address : address + '/';
}

int Fail(std::string_view reason) {
    fmt::print(stderr, "corvadine: {}\n", reason);
    return EXIT_FAILURE;
}

int Play(int argc, char** argv) {
    EngineOptions options{.dataDir = DefaultDataDir(), .randomSeed = std::random_device{}()};
    content::Settings settings;

    CLI::App commandLine("Corvadine 3: cops and robbers in an open city.", "corvadine");
    commandLine.add_option("--data-dir", options.dataDir, "Where the profile is kept")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--web-api", [&](const std::string& address) { ReadWebApi(address, settings); },
            "The web API's base address (" + settings.webApi + ")")
        ->type_name("URL");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { ReadSize(size, options); }, "The window's size (1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it has to be caught first; exit() prints the help and
        // returns 0.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }

    auto engine = Engine::Start(options);
    if (!engine) return Fail(engine.failure().reason);
    content::StartGame(settings);
    (*engine)->Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace corvadine

int main(int argc, char** argv) {
    return corvadine::Play(argc, argv);
}
