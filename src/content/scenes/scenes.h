#pragma once

#include <string>

namespace corvadine::content {

/// What the host decides of the values that content gives the game.
struct Settings {
    /// The base address of the web API, ending in "cv3/".
    std::string webApi = "http://127.0.0.1:7080/cv3/";
};

/// Makes every scene known to the running engine.
void RegisterScenes(const Settings& settings);

/// Registers the scenes and loads the first.
void StartGame(const Settings& settings);

}  // namespace corvadine::content
