#pragma once

namespace corvadine::content {

/// What is added to the city in multiplayer: the other players, the server's vehicles and objects, and the heist
/// sites.
void BuildMultiplayerScene();

}  // namespace corvadine::content
