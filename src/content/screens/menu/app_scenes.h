#pragma once

namespace corvadine::content {

struct Settings;

void BuildLogoScene();

/// Everything that lasts as long as the app: the controller with its screens and sounds, the profile, the network
/// client and the adverts.
void BuildControllerScene(const Settings& settings);

void BuildMainMenuScene();

}  // namespace corvadine::content
