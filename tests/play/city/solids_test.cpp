#include "content/city/building_mesh.h"
#include "content/city/city.h"
#include "content/city/props/prop_models.h"
#include "content/plan/island.h"
#include "content/vehicles/car_design.h"
#include "platform/physics/rigid_body.h"
#include "support/play.h"
#include "world/streaming/light_hit_destroy.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using namespace content::town;

constexpr int saloon = 101;
/// From its middle to its nose and to its side, and a little over.
constexpr float carHalfLength = 2.5f, carHalfWidth = 1;
/// How far back a car sets off from what it makes for.
constexpr float runUp = carHalfLength + 1.5f;

/// Something thin that stands in the way, and where a man and a car set off to go into it, straight ahead.
struct Obstacle {
    Vec3 foot;
    plan::Spot walker, car;
};

Vec3 Heading(const plan::Spot& start) {
    return start.Forward();
}

/// Nothing else stands within a breadth of the line, and it runs over dry land.
bool WayIsClear(Vec3 from, Vec3 to, float halfWidth, const Obstacle& obstacle) {
    static const std::vector<plan::Volume> solids = [] {
        std::vector<plan::Volume> all = content::CityObstacles();
        for (const Quarter& quarter : Quarters()) {
            for (const Prop& prop : quarter.props) std::ranges::copy(SolidsOf(prop), std::back_inserter(all));
        }
        for (const plan::Plot& plot : plan::Plots()) all.push_back({plot.area, plan::groundLevel - 1, 100});
        return all;
    }();
    const Vec3 across = Cross(Vec3::up, Normalized(to - from)) * halfWidth;
    for (float share = 0; share <= 1; share += 0.05f) {
        for (float aside : {-1.f, 0.f, 1.f}) {
            const Vec3 point = Lerp(from, to, share) + across * aside;
            if (Distance(point.XZ(), obstacle.foot.XZ()) < 0.5f) continue;
            if (!plan::IsLand(point) || std::ranges::any_of(solids, [&](const plan::Volume& solid) {
                    return solid.Contains(point.WithY(plan::groundLevel + 0.5f));
                }))
                return false;
        }
    }
    return true;
}

/// A post at the front corner of a porch. A man makes for it from the doorstep, along the front of the house, and a car
/// drives through the garden gate at the house with the post before its nose, just in from its side.
Obstacle APorchPost() {
    for (const Quarter& quarter : Quarters()) {
        for (const Building& building : quarter.buildings) {
            const std::vector<Bounds> posts = PorchPostsOf(building);
            for (std::size_t pair = 0; pair + 1 < posts.size(); pair += 2) {
                const Vec3 foot = posts[pair].Center().WithY(plan::groundLevel);
                const Vec3 middle = Lerp(foot, posts[pair + 1].Center().WithY(plan::groundLevel), 0.5f);
                const Area& walls = building.Footprint();
                const Vec3 wall{Clamp(middle.x, walls.minX, walls.maxX), middle.y,
                                Clamp(middle.z, walls.minZ, walls.maxZ)};
                const Vec3 inwards = Normalized(wall - middle), doorwards = Normalized(middle - foot);
                const Vec3 lane = foot + doorwards * 0.75f;
                const Obstacle obstacle{foot, {middle, YawOf(-doorwards)}, {lane - inwards * runUp, YawOf(inwards)}};
                if (WayIsClear(middle, foot - doorwards * 3, 0.4f, obstacle) &&
                    WayIsClear(obstacle.car.position - inwards * carHalfLength, lane, carHalfWidth, obstacle))
                    return obstacle;
            }
        }
    }
    throw std::logic_error("no porch post can be reached from the street");
}

/// A parasol on the beach, walked and driven at from inland.
Obstacle AParasol() {
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (prop.kind != PropKind::Parasol) continue;
            const Vec3 foot = prop.spot.position, seawards = prop.spot.Forward();
            const plan::Spot start{foot - seawards * runUp, prop.spot.yaw};
            const Obstacle obstacle{foot, start, start};
            if (WayIsClear(start.position - seawards * carHalfLength, foot + seawards * carHalfLength, carHalfWidth,
                           obstacle))
                return obstacle;
        }
    }
    throw std::logic_error("no parasol can be reached");
}

/// The first prop of a kind, walked and driven at from a side of it, towards a point in its own frame.
Obstacle AtProp(PropKind kind, Vec3 target, float reach) {
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (prop.kind != kind) continue;
            const Vec3 foot = prop.spot.Offset(target.x, 0, target.z);
            for (int side = 0; side < 4; ++side) {
                const Vec3 inwards = Quat::Yaw(prop.spot.yaw + 90.f * static_cast<float>(side)) * Vec3::forward;
                const plan::Spot start{foot - inwards * (reach + runUp), YawOf(inwards)};
                const Obstacle obstacle{foot, start, start};
                if (WayIsClear(start.position - inwards * carHalfLength, foot - inwards * reach, carHalfWidth,
                               obstacle))
                    return obstacle;
            }
        }
    }
    throw std::logic_error("no prop of that kind can be reached");
}

/// Its cabins hang low enough to drive into at the foot of the wheel.
Obstacle ABigWheelsLowestCabin() {
    return AtProp(PropKind::BigWheel, {}, 1.3f);
}

/// Light street furniture, like the parasol.
Obstacle ABin() {
    return AtProp(PropKind::Bin, {}, 0.3f);
}

Obstacle ALifeguardTower() {
    return AtProp(PropKind::LifeguardTower, {}, 1.3f);
}

/// The ring round a pond's cascade, made for from inside the pond, as by a car that has jumped its rim.
Obstacle APondsCascade() {
    constexpr float ring = content::town::model::pondRingSize.x / 2 + content::town::model::pondRing;
    Obstacle obstacle = AtProp(PropKind::Pond, {}, ring + 0.2f);
    obstacle.foot -= obstacle.car.Forward() * ring;
    return obstacle;
}

struct Case {
    const char* name;
    Obstacle (*find)();
    /// As the other light street furniture does.
    bool breaksUnderAHit = false;
    /// A wall of half a metre stops a car, and a man steps over it.
    bool stopsAMan = true;
    /// It stands just in from the car's side, and the rounded corner of the nose glances off it.
    bool metByACorner = false;
};

const Case obstacles[] = {
    {.name = "PorchPost", .find = APorchPost, .metByACorner = true},
    {.name = "Parasol", .find = AParasol, .breaksUnderAHit = true},
    {.name = "Bin", .find = ABin, .breaksUnderAHit = true},
    {.name = "LifeguardTower", .find = ALifeguardTower},
    {.name = "BigWheelCabin", .find = ABigWheelsLowestCabin},
    {.name = "PondsCascade", .find = APondsCascade, .stopsAMan = false},
};

class SolidThings : public Play, public testing::WithParamInterface<Case> {
protected:
    /// How far past the obstacle's foot he, or his car, has gone since he set off from there.
    static float Past(const Obstacle& obstacle, const plan::Spot& start) {
        return Dot(Here() - obstacle.foot, Heading(start));
    }

    /// Well within the car's body, away from its rounded ends.
    static bool IsInsideTheCar(const Obstacle& obstacle) {
        const content::CarBody& body = content::FindCarDesign(saloon)->body;
        const Vec3 local = Vehicle().transform().PointToLocal(obstacle.foot);
        return std::abs(local.x) < body.width / 2 - 0.2f && local.z > body.Tail() + 0.35f &&
               local.z < body.Nose() - 0.35f;
    }
};

TEST_P(SolidThings, StopAManAndACarThatMakeForThem) {
    const Obstacle obstacle = GetParam().find();
    StartAs(Robber, obstacle.walker);
    EmptyTheStreets();
    KeepAlive();

    PlacePlayer(obstacle.walker);
    if (GetParam().stopsAMan) {
        Face(obstacle.foot + Vec3::up * 1.6f);
        PressKey(Key::W);
        RunFor(3);
        ReleaseKey(Key::W);
        EXPECT_LT(Past(obstacle, obstacle.walker), -0.2f) << "he walked through it";
    }

    EnterVehicle(PlaceVehicle(saloon, obstacle.car));
    Vehicle().Body().SetVelocity(Heading(obstacle.car) * 3);
    bool wentIntoIt = false;
    for (const float end = Time::Now() + 2; Time::Now() < end;) {
        RunFrames();
        wentIntoIt = wentIntoIt || IsInsideTheCar(obstacle);
    }
    Shot(std::string("city-a-car-against-a-") + GetParam().name);
    EXPECT_FALSE(wentIntoIt) << "the car went into it";
    if (!GetParam().metByACorner)
        EXPECT_LT(Past(obstacle, obstacle.car), 0.6f - carHalfLength) << "it did not stop the car";
    if (!GetParam().breaksUnderAHit) return;

    const auto props = FindAll<LightHitDestroy>();
    LightHitDestroy& prop = **std::ranges::min_element(
        props, {}, [&](const LightHitDestroy* each) { return Distance(each->position(), obstacle.foot); });
    ASSERT_LT(Distance(prop.position(), obstacle.foot), 0.1f);
    EXPECT_FALSE(prop.IsDestroyed()) << "a nudge broke it";
    MoveVehicle(obstacle.car);
    Vehicle().Body().SetVelocity(Heading(obstacle.car) * 8);
    PressKey(Key::W);
    WaitUntil("the crash", [&] { return prop.IsDestroyed(); }, 5);
    ReleaseKey(Key::W);
    RunFor(0.3f);
    EXPECT_GT(Kph(), 8) << "the car ploughs on";
}

/// The middle of a porch's front, and the way in to the front door.
plan::Spot APorchFront() {
    for (const Quarter& quarter : Quarters()) {
        for (const Building& building : quarter.buildings) {
            const std::vector<Bounds> posts = PorchPostsOf(building);
            for (std::size_t pair = 0; pair + 1 < posts.size(); pair += 2) {
                const Vec3 middle = Lerp(posts[pair].Center(), posts[pair + 1].Center(), 0.5f).WithY(plan::groundLevel);
                const Area& walls = building.Footprint();
                const Vec3 wall{Clamp(middle.x, walls.minX, walls.maxX), middle.y,
                                Clamp(middle.z, walls.minZ, walls.maxZ)};
                const Vec3 inwards = Normalized(wall - middle);
                const Obstacle none{wall, {}, {}};
                if (WayIsClear(middle - inwards * (runUp + carHalfLength), middle, carHalfWidth, none))
                    return {middle, YawOf(inwards)};
            }
        }
    }
    throw std::logic_error("no porch can be reached from the garden");
}

// Its boards are underfoot, and under the wheels of a car driven up to the door.
TEST_F(Play, APorchFloorBearsAManAndACar) {
    constexpr float boards = 0.07f;
    const plan::Spot porch = APorchFront();
    StartAs(Robber, porch);
    EmptyTheStreets();
    KeepAlive();

    const plan::Spot walker{porch.position - porch.Forward() * 2, porch.yaw};
    PlacePlayer(walker);
    const float ground = Here().y;
    PressKey(Key::W);
    RunFor(2);
    ReleaseKey(Key::W);
    EXPECT_GT(Here().y - ground, boards) << "he walked in the boards";

    const plan::Spot car{porch.position - porch.Forward() * runUp, porch.yaw};
    EnterVehicle(PlaceVehicle(saloon, car));
    MoveVehicle(car);
    const float road = Vehicle().position().y;
    Vehicle().Body().SetVelocity(porch.Forward() * 3);
    PressKey(Key::W);
    RunFor(2);
    ReleaseKey(Key::W);
    Shot("city-a-car-on-a-porch");
    EXPECT_GT(Vehicle().position().y - road, boards / 2) << "its wheels sank into the boards";
}

INSTANTIATE_TEST_SUITE_P(Play, SolidThings, testing::ValuesIn(obstacles),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace corvadine
