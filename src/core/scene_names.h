/*
 * Keeps the scene names as compile-time constants, each spelled exactly like its identifier, so
 * that code shares one spelling and a mistyped constant fails to compile.
 */
#pragma once

namespace corvadine::SceneName {

inline constexpr char Logo[] = "Logo";
inline constexpr char GameController[] = "GameController";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char CityMainScene[] = "CityMainScene";

// Added to the city.
inline constexpr char SingleplayerOnly[] = "SingleplayerOnly";
inline constexpr char MultiplayerOnly[] = "MultiplayerOnly";
inline constexpr char TeamLobby[] = "TeamLobby";

}  // namespace corvadine::SceneName
