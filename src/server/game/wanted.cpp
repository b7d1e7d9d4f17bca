#include "server/game/wanted.h"

#include "content/plan/places.h"
#include "content/plan/sites.h"

namespace corvadine::server {

void MakeWanted(Roster& roster, Player& robber, float seconds) {
    // In a firefight every hit would otherwise be news for everybody.
    constexpr float leastGainSeconds = 5;
    if (!robber.IsRobber() || !robber.IsSpawned()) return;
    if (robber.IsWanted() && seconds < robber.wantedLeft + leastGainSeconds) return;
    robber.wantedLeft = seconds;
    roster.TellAll(ServerCommand::WantedTime, robber.id, CeilToInt(seconds));
}

void ClearWanted(Roster& roster, Player& player) {
    player.wantedLeft = 0;
    roster.TellAll(ServerCommand::WantedTime, player.id, 0);
}

bool InHighRiskArea(Vec3 place) {
    return std::ranges::any_of(plan::Sites(), [place](const plan::Site& site) {
        return SqrDistance(place, site.front) < Square(site.online.highRiskRadius);
    });
}

std::optional<int> PoliceStationAt(Vec3 place) {
    static const auto boxes = plan::StationBoxes();
    // Feet on the floor of an interior may be rounded to just below it.
    const Vec3 body = place + Vec3::up;
    if (boxes[0].Contains(body)) return static_cast<int>(plan::SiteId::PoliceStation1);
    if (boxes[1].Contains(body)) return static_cast<int>(plan::SiteId::PoliceStation2);
    return std::nullopt;
}

}  // namespace corvadine::server
