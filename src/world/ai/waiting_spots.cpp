/*
 * Keeps groups of spots in the order in which they register, and picks the nearest one that nobody
 * has claimed lately. A WaitingSpot is a pair of indices into these lists, and stays good because
 * no method takes a group or a spot out again. Picking reserves nothing: the caller has to follow
 * GetNearestSpot with UpdateSpot, and repeat that within claimSeconds to keep the spot.
 */
#include "world/ai/waiting_spots.h"

#include "platform/base/lists.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

constexpr float groupRange = 50;
constexpr float claimSeconds = 10;

}  // namespace

int WaitingSpots::AddGroup(const Object& group) {
    groups.push_back({group.position(), {}});
    return Count(groups) - 1;
}

void WaitingSpots::AddSpot(int group, const Object& spot) {
    groups[group].spots.push_back({spot.position()});
}

std::optional<WaitingSpot> WaitingSpots::GetNearestSpot(Vec3 searchLocation) const {
    for (int group = 0; group < Count(groups); ++group) {
        if (SqrDistance(groups[group].position, searchLocation) >= Square(groupRange)) continue;

        std::optional<WaitingSpot> nearest;
        const auto distanceTo = [&](WaitingSpot spot) { return SqrDistance(SpotPosition(spot), searchLocation); };
        for (int spot = 0; spot < Count(groups[group].spots); ++spot) {
            // A spot claimed at 42 seconds is still taken at 52 and free just after.
            const bool free = Time::Now() - groups[group].spots[spot].lastUsed > claimSeconds;
            if (free && (!nearest || distanceTo({group, spot}) < distanceTo(*nearest))) nearest = {group, spot};
        }
        if (nearest) return nearest;
    }
    return std::nullopt;
}

void WaitingSpots::UpdateSpot(WaitingSpot spot) {
    groups[spot.group].spots[spot.spot].lastUsed = Time::Now();
}

Vec3 WaitingSpots::SpotPosition(WaitingSpot spot) const {
    return groups[spot.group].spots[spot.spot].position;
}

void WaitingSpotsGroup::Start() {
    WaitingSpots& registry = *WaitingSpots::Instance();
    const int group = registry.AddGroup(object());
    for (const Object* spot : object().Children()) registry.AddSpot(group, *spot);
}

}  // namespace corvadine
