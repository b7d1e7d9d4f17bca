#pragma once

#include <string>

// How the screens write about a player of the server, as rich text for labels with the HUD's sprites. A name is chosen
// by a stranger, so these are the one way that it gets into a label.
namespace corvadine {

class MPPlayerData;

MPPlayerData& PlayerOf(int player);
bool IsConnected(int player);

std::string NameOf(const MPPlayerData& player);
/// In his colour.
std::string ColoredNameOf(const MPPlayerData& player);
/// His badge and his level.
std::string RankOf(const MPPlayerData& player);
/// His rank, after the loot that he carries and, for a cop's eyes, the time for which he is wanted.
std::string StatusOf(const MPPlayerData& player);

}  // namespace corvadine
