#pragma once

namespace corvadine {
class TeamLobby;
}

namespace corvadine::content {

/// The lobby's camera and what it looks at: towers at dusk, the police's yard and the robbers' hideout, each team's
/// with its characters. It is all on a layer of its own, and looks the same at any hour.
void BuildLobbySet(TeamLobby& lobby);

}  // namespace corvadine::content
