#include <algorithm>
#include <array>

#include "content/city/layout/layout.h"
#include "content/plan/island.h"
#include "core/singleplayer.h"
#include "platform/base/lists.h"
#include "player/player_position.h"
#include "support/play.h"

namespace corvadine {
namespace {

using content::town::Quarter;
using content::town::RibAt;

/// A point on the line of a kerb, and the way from it across the road.
struct Kerb {
    const char* what;
    Vec2 at;
    Vec2 roadwards;
    /// Where it turns, a shallow path runs off the corner before it is over the kerb.
    bool corner = false;
};

/// From where he is set down to the kerb, in metres.
constexpr float runUp = 2.5f;
/// Long enough to be well over the kerb, short enough to stay on the pavement.
constexpr float walkSeconds = 0.8f, runSeconds = 0.5f;
constexpr float walkSpeed = 6, runSpeed = 11;
/// Whoever gets over the kerb keeps most of his speed.
constexpr float leastShareOfTheWay = 0.9f;
/// Of the rounded corners of every lot's kerb, in metres.
constexpr float cornerRadius = 3.6f;
/// Degrees to the kerb's line at a corner, where a shallow path would run off it before it is over.
constexpr std::array cornerApproaches{65.f, 90.f};
/// Room kept between his path and the posts, trees and walls beside it.
constexpr float elbowRoom = 1.2f;

Vec2 Heading(const Kerb& kerb, float degrees, bool upwards) {
    const Vec2 along{-kerb.roadwards.y, kerb.roadwards.x};
    const Vec2 onto = upwards ? -kerb.roadwards : kerb.roadwards;
    return onto * std::sin(Radians(degrees)) + along * std::cos(Radians(degrees));
}

Vec3 AtFeet(Vec2 point, bool onPavement) {
    return {point.x, onPavement ? plan::groundLevel : plan::streetLevel, point.y};
}

float DistanceToPath(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float share = Clamp(Dot(point - from, way) / Dot(way, way), 0.f, 1.f);
    return Distance(point, from + way * share);
}

/// Nothing of the town stands within reach of the path: neither street furniture nor a building.
bool IsClear(Vec2 from, Vec2 to) {
    for (const Quarter& quarter : content::town::Quarters()) {
        if (!quarter.area.Grown(20).Contains(from.x, from.y)) continue;
        for (const content::town::Prop& prop : quarter.props) {
            if (DistanceToPath(prop.spot.position.XZ(), from, to) < elbowRoom) return false;
        }
        for (const content::town::Building& building : quarter.buildings) {
            const plan::Area walls = building.Footprint().Grown(elbowRoom);
            for (float share = 0; share <= 1; share += 0.05f) {
                const Vec2 point = Lerp(from, to, share);
                if (walls.Contains(point.x, point.y)) return false;
            }
        }
    }
    return true;
}

class Kerbs : public Play {
protected:
    /// The kerb of the lot on whose pavement a robber may start, beside him; and halfway round a lot's corner.
    static std::vector<Kerb> OfLots() {
        const Vec3 spawn = plan::RobberSpawns()[1].position;
        const auto& lots = plan::Lots();
        const auto lot = std::ranges::find_if(lots, [&](const plan::Lot& lot) { return lot.Kerb().Contains(spawn); });
        if (lot == lots.end()) return {};
        const plan::Area kerb = lot->Kerb();
        const Vec2 side{0, spawn.z > kerb.Center().y ? 1.f : -1.f};
        std::vector<Kerb> kerbs{{"a lot's side", {spawn.x, side.y > 0 ? kerb.maxZ : kerb.minZ}, side}};
        // Traffic lights and lamps stand at most corners.
        for (const plan::Lot& lot : lots) {
            for (const Vec2 quadrant : {Vec2{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}) {
                const plan::Area kerb = lot.Kerb();
                const Vec2 diagonal = Normalized(quadrant);
                const Vec2 centre = kerb.Center() + quadrant * (Vec2{kerb.Width(), kerb.Depth()} / 2 -
                                                                Vec2{cornerRadius, cornerRadius});
                const Kerb corner{"a lot's corner", centre + diagonal * cornerRadius, diagonal, true};
                if (IsClearAllRound(corner)) return kerbs.push_back(corner), kerbs;
            }
        }
        return kerbs;
    }

    /// A corner is tried only head on and a little to one side.
    static bool IsClearAllRound(const Kerb& corner) {
        return std::ranges::all_of(cornerApproaches, [&](float degrees) {
            return std::ranges::all_of(std::array{true, false}, [&](bool upwards) {
                const Vec2 heading = Heading(corner, degrees, upwards);
                return IsClear(corner.at - heading * runUp, corner.at + heading * (runSpeed * runSeconds - runUp));
            });
        });
    }

    /// The kerb round the town: along a straight piece of the shore, and at two of its corners, which are square.
    static std::vector<Kerb> OfTheShore() {
        const auto roadwards = [](int piece) {
            const Vec2 from = RibAt(piece).kerb, along = Normalized(RibAt(piece + 1).kerb - from);
            const Vec2 side{-along.y, along.x};
            return Dot(side, from - RibAt(piece).inland) > 0 ? side : -side;
        };
        std::vector<Kerb> kerbs;
        for (int piece = 0, corners = 0; piece < Count(plan::Shore()) && corners < 2; ++piece) {
            const Vec2 here = roadwards(piece), next = roadwards(piece + 1);
            if (Dot(here, next) > 0.999f) {
                if (kerbs.empty())
                    kerbs.push_back({"the shore's kerb", Lerp(RibAt(piece).kerb, RibAt(piece + 1).kerb, 0.5f), here});
                continue;
            }
            const Kerb corner{"a corner of the shore's kerb", RibAt(piece + 1).kerb, Normalized(here + next), true};
            if (IsClearAllRound(corner)) {
                kerbs.push_back(corner);
                ++corners;
            }
        }
        return kerbs;
    }

    /// Along the kerb from the given point to where the path over it is clear.
    static std::optional<Kerb> ClearStretchOf(const Kerb& kerb, Vec2 heading, float metres) {
        const Vec2 along{-kerb.roadwards.y, kerb.roadwards.x};
        const float reach = kerb.corner ? 0 : 10;
        for (float shift = 0; shift <= reach; shift += 0.5f) {
            for (const float side : {1.f, -1.f}) {
                Kerb moved = kerb;
                moved.at += along * shift * side;
                if (IsClear(moved.at - heading * runUp, moved.at + heading * (metres - runUp))) return moved;
            }
        }
        return std::nullopt;
    }

    /// Sets him down short of the kerb, heading over it, and holds the stick forward. Returns what share of the way
    /// he covered, and whether his feet were at the other level at the end.
    std::optional<std::pair<float, bool>> Cross(const Kerb& kerb, float degrees, bool upwards, bool running) {
        const float seconds = running ? runSeconds : walkSeconds, speed = running ? runSpeed : walkSpeed;
        const Vec2 heading = Heading(kerb, degrees, upwards);
        const std::optional<Kerb> clear = ClearStretchOf(kerb, heading, speed * seconds);
        if (!clear) return std::nullopt;
        const Vec3 start = AtFeet(clear->at - heading * runUp, !upwards);
        Game().playerPosition->SetPlayerPosition(BodyCentreAt({start}),
                                                 {0, Degrees(std::atan2(heading.x, heading.y)), 0}, false, false);
        RunFrames(5);

        if (running) PressKey(Key::Shift);
        PressKey(Key::W);
        const Vec3 from = Here();
        RunFor(seconds);
        const float covered = Distance(from.XZ(), Here().XZ());
        const float feet = Here().y - PlayerPosition::centreHeight;
        ReleaseKey(Key::W);
        if (running) ReleaseKey(Key::Shift);
        RunFrames(3);
        return std::pair{covered / (speed * seconds),
                         std::abs(feet - (upwards ? plan::groundLevel : plan::streetLevel)) < 0.03f};
    }

    static Vec3 BodyCentreAt(plan::Spot spot) { return spot.Offset(0, PlayerPosition::centreHeight + 0.05f, 0); }
};

TEST_F(Kerbs, HeWalksAndRunsUpAndDownEveryKindOfKerbAtAnyAngle) {
    std::vector<Kerb> kerbs = OfLots();
    std::ranges::copy(OfTheShore(), std::back_inserter(kerbs));
    ASSERT_EQ(Count(kerbs), 5);
    StartAs(Robber);
    Singleplayer::Instance()->PauseSingleplayer();

    const struct {
        float degrees;
        bool upwards;
    } approaches[] = {{90, true}, {65, true}, {130, true}, {20, true}, {90, false}, {65, false}, {40, false}};
    for (const Kerb& kerb : kerbs) {
        PlacePlayer({AtFeet(kerb.at + kerb.roadwards * 4, false)});
        for (const auto [degrees, upwards] : approaches) {
            if (kerb.corner && std::ranges::find(cornerApproaches, degrees) == cornerApproaches.end()) continue;
            for (const bool running : {false, true}) {
                const auto how = ::testing::Message() << kerb.what << (upwards ? ", up" : ", down") << " at " << degrees
                                                      << " degrees, " << (running ? "running" : "walking");
                const auto crossed = Cross(kerb, degrees, upwards, running);
                if (!crossed) {
                    ADD_FAILURE() << how << ": no stretch of it is clear";
                    continue;
                }
                const auto [share, over] = *crossed;
                EXPECT_TRUE(over) << how;
                EXPECT_GT(share, leastShareOfTheWay) << how;
            }
        }
    }
}

}  // namespace
}  // namespace corvadine
