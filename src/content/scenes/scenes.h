#pragma once

#include <string>

namespace corvadine::content {

/// What the host decides of the values that content gives the game.
struct Settings {
    /// The base address of the web API, ending in "cv3/".
    std::string webApi = "http://127.0.0.1:7080/cv3/";
    /// The store's page of an app, but for the app's identifier.
    std::string storePage = "https://store.example/apps/";
    /// The pages that the consent screen links to: the game's own, and those of its three advertising partners.
    std::string privacyPolicy = "https://corvadine.example/privacy";
    std::string partnerPolicies[3] = {"https://adverts.example/privacy", "https://videos.example/privacy",
                                      "https://mediation.example/privacy"};
};

/// Makes every scene known to the running engine.
void RegisterScenes(const Settings& settings);

/// Registers the scenes and loads the first.
void StartGame(const Settings& settings);

}  // namespace corvadine::content
