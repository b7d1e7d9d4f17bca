#pragma once

#include <string>
#include <string_view>

#include "platform/math/vec2.h"

/// The wording that all robberies share, in both modes.
namespace corvadine::heist {

std::string Green(std::string_view text);
std::string Red(std::string_view text);
/// In green, with the fraction dropped.
std::string Dollars(float amount);
/// "Escape the police to keep the $N that you stole!"
std::string KeepWhatYouStole(float amount);

void Notify(const std::string& title, const std::string& text, Vec2 size, float seconds);
void NotifyStarted(const std::string& hint, float width);

}  // namespace corvadine::heist
