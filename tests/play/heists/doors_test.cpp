#include "jobs/framework/door.h"
#include "platform/ui/image.h"
#include "player/movement/fp_camera_look.h"
#include "support/play.h"

namespace corvadine {
namespace {

/// A closed door walked up to as a player does: the stick held on one heading, and the door's button pressed the
/// moment that it shows.
class DoorWay : public Play {
protected:
    struct Approach {
        plan::SiteId site;
        int door;
        /// From straight on; positive comes from the right as he faces the door.
        float degrees;
        /// Where his line crosses the doorway, in metres to the right of its middle.
        float offset;
        bool running = false;
        /// Against the way that the door faces.
        bool back = false;
        /// How far from the doorway he sets off.
        float start = 4;
    };

    /// Whether he is through it and beyond the frame within a few seconds.
    bool GetsThrough(const Approach& way) {
        const plan::Spot& door = plan::SiteOf(way.site).openings[way.door].spot;
        const float radians = Radians(way.degrees);
        const Vec3 along = door.Rotation() * Vec3{-std::sin(radians), 0, std::cos(radians)};
        const Vec3 heading = way.back ? -along : along;
        const float beyond = way.back ? -1 : 1;
        // Whichever robbery he walked into last locks the other sites' doors.
        DoorOf(way.site, way.door).UnlockDoor();
        DoorOf(way.site, way.door).FastClose();
        PlacePlayer({door.Offset(way.offset * beyond, 0, 0) - heading * way.start, YawOf(heading)});

        if (way.running) PressKey(Key::Shift);
        PressKey(Key::W);
        bool pressed = false;
        const bool through = RunUntil(
            [&] {
                Face(Controller().fP_CameraLook->PlayerHead->position() + heading);
                if (!pressed && Controller().fpDoorHandle->IsShowing()) {
                    TapKey(Key::E);
                    pressed = true;
                }
                const Vec3 local = door.ToPose().ToLocal(Here());
                return local.z * beyond > 0.6f && std::abs(local.x) < 7.5f;
            },
            3);
        ReleaseKey(Key::W);
        if (way.running) ReleaseKey(Key::Shift);
        return through;
    }

    void ExpectThrough(const std::vector<Approach>& ways) {
        StartAs(Robber);
        EmptyTheStreets();
        for (const Approach& way : ways) {
            EXPECT_TRUE(GetsThrough(way))
                << plan::SiteOf(way.site).name << " door " << way.door << (way.back ? " from beyond, " : ", ")
                << (way.running ? "running " : "walking ") << way.degrees << " degrees through " << way.offset
                << " m: stopped at "
                << testing::PrintToString(plan::SiteOf(way.site).openings[way.door].spot.ToPose().ToLocal(Here()));
        }
    }
};

TEST_F(DoorWay, AShopDoorOpenedOnTheWayLetsHimInFromAnyAngle) {
    std::vector<Approach> ways;
    for (const bool running : {false, true})
        for (const float degrees : {-60.f, -45.f, -20.f, 0.f, 20.f, 45.f, 60.f})
            for (const float offset : {-0.6f, 0.f, 0.6f})
                ways.push_back({plan::SiteId::GasStation1, 0, degrees, offset, running});
    for (const plan::SiteId site : {plan::SiteId::BetCenter, plan::SiteId::WatchShop})
        for (const float degrees : {-45.f, 45.f}) ways.push_back({site, 0, degrees, degrees > 0 ? -0.6f : 0.6f});
    ExpectThrough(ways);
}

TEST_F(DoorWay, ASwingingDoorOpensAwayFromHimFromEitherSide) {
    std::vector<Approach> ways;
    for (const auto [site, door] : {std::pair{plan::SiteId::BetCenter, 1}, std::pair{plan::SiteId::GasStation1, 2}})
        for (const bool back : {false, true})
            for (const float degrees : {-30.f, 0.f, 30.f})
                for (const float offset : {-0.2f, 0.f, 0.2f})
                    ways.push_back({site, door, degrees, offset, false, back, 2.5f});
    ExpectThrough(ways);
}

}  // namespace
}  // namespace corvadine
