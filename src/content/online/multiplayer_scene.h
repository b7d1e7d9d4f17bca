#pragma once

namespace corvadine::content {

/// What is added to the city in multiplayer: the other players, the server's vehicles and objects, the heist sites
/// and the overlay.
void BuildMultiplayerScene();

}  // namespace corvadine::content
