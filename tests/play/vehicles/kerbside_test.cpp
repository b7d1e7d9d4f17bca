#include <optional>
#include <ostream>

#include "content/city/layout/layout.h"
#include "content/plan/island.h"
#include "content/plan/places.h"
#include "content/vehicles/car_design.h"
#include "support/play.h"
#include "world/streaming/light_hit_destroy.h"

namespace corvadine {
namespace {

using content::town::Prop;
using content::town::PropKind;
using content::town::Quarter;

constexpr int saloon = 101;

/// A point on a lot's kerb, or on the pavement just in from it, and the way from there across the road.
struct Kerb {
    Vec3 at;
    Vec3 roadwards;

    Vec3 Across() const { return Cross(Vec3::up, roadwards); }
};

/// Nothing of the town stands within `room` of a stretch of ground, and no car is parked beside it.
bool IsClear(Vec3 from, Vec3 to, float room, const Prop* except = nullptr) {
    const Vec3 way = to - from;
    const auto distance = [&](Vec3 point) {
        const float share = Clamp(Dot(point - from, way) / Dot(way, way), 0.f, 1.f);
        return Distance(point.XZ(), (from + way * share).XZ());
    };
    for (const Quarter& quarter : content::town::Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (&prop != except && distance(prop.spot.position) < room) return false;
        }
    }
    return std::ranges::none_of(plan::ParkedVehicles(), [&](const plan::ParkedVehicle& parked) {
        return distance(parked.spot.position) < room + 2.5f;
    });
}

/// Facing the kerb at these angles, a car has the road before it and the pavement beyond it to itself.
Kerb AClearKerb(std::initializer_list<float> approaches) {
    for (const plan::Lot& lot : plan::Lots()) {
        const plan::Area kerb = lot.Kerb();
        for (float x = kerb.minX + 12; x < kerb.maxX - 12; x += 1) {
            const Kerb candidate{{x, plan::streetLevel, kerb.minZ}, Vec3::back};
            if (std::ranges::all_of(approaches, [&](float degrees) {
                    const Vec3 heading = Quat::Yaw(degrees) * -candidate.roadwards;
                    return IsClear(candidate.at - heading * 8, candidate.at + heading * 6, 2.5f);
                }))
                return candidate;
        }
    }
    throw std::logic_error("no stretch of kerb is clear");
}

/// A piece of street furniture on the pavement of a lot's straight side, with room on the road before it for a car.
std::optional<Kerb> AtTheKerb(PropKind kind) {
    for (const Quarter& quarter : content::town::Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (prop.kind != kind) continue;
            const Vec3 at = prop.spot.position;
            if (plan::LotAt(at)) continue;
            for (const plan::Lot& each : plan::Lots()) {
                const plan::Area kerb = each.Kerb();
                if (!kerb.Contains(at.x, at.z)) continue;
                const struct {
                    float distance;
                    Vec3 roadwards;
                } sides[] = {{at.z - kerb.minZ, Vec3::back},
                             {kerb.maxZ - at.z, Vec3::forward},
                             {at.x - kerb.minX, Vec3::left},
                             {kerb.maxX - at.x, Vec3::right}};
                for (const auto& [distance, roadwards] : sides) {
                    if (distance > 1.5f) continue;
                    if (IsClear(at, at + roadwards * 7, 3, &prop)) return Kerb{at.WithY(plan::streetLevel), roadwards};
                }
            }
        }
    }
    return std::nullopt;
}

class Kerbside : public Play {
protected:
    void Open(plan::Spot where) {
        StartAs(Robber, where);
        EmptyTheStreets();
        KeepAlive();
    }

    static float Heading() { return Vehicle().transform().EulerAngles().y; }
};

// A car's nose reaches further than its front tyres, so it stands over the pavement when they meet the kerb.
TEST_F(Kerbside, EveryCarClimbsAKerbFromAStandstillHeadOnAndAtAnAngle) {
    const Kerb kerb = AClearKerb({0, 60});
    const plan::Spot road{kerb.at + kerb.roadwards * 8, YawOf(-kerb.roadwards)};
    Open(road);
    for (const content::CarDesign& design : content::CarDesigns()) {
        SCOPED_TRACE(design.name);
        PlacePlayer(road);
        EnterVehicle(PlaceVehicle(design.modelId, road));
        for (const float degrees : {0.f, 60.f}) {
            SCOPED_TRACE(degrees);
            const Vec3 heading = Quat::Yaw(degrees) * -kerb.roadwards;
            const float toTyres = design.body.wheelbase / 2 + design.body.wheelRadius + 0.05f;
            MoveVehicle({kerb.at - heading * toTyres / std::cos(Radians(degrees)), YawOf(heading)});
            PressKey(Key::W);
            RunFor(2.5f);
            ReleaseKey(Key::W);
            EXPECT_GT(Dot(Vehicle().position() - kerb.at, -kerb.roadwards), 1) << "the kerb holds it";
            EXPECT_NEAR(Vehicle().position().y, plan::groundLevel, 0.03f);
            Halt();
        }
        Object& car = Vehicle().object();
        LeaveVehicle();
        car.SetActive(false);
    }
}

struct Furniture {
    const char* name;
    PropKind kind;
};

void PrintTo(const Furniture& furniture, std::ostream* out) {
    *out << furniture.name;
}

class KerbsideFurniture : public Kerbside, public testing::WithParamInterface<Furniture> {};

// Lamps, trees and bins stand so near the kerb that a car which meets them has its front tyres at the kerb. A slow
// nudge does not break a bin or a lamp, which then holds as firmly as a tree.
TEST_P(KerbsideFurniture, HoldsACarThatMeetsItHeadOnAndLetsItGoWhenSteeredAway) {
    const std::optional<Kerb> prop = AtTheKerb(GetParam().kind);
    ASSERT_TRUE(prop) << "none stands with room before it";
    const Vec3 heading = -prop->roadwards, right = -prop->Across();
    const float nose = content::FindCarDesign(saloon)->body.Nose();
    const auto facing = [&](float aside) {
        return plan::Spot{prop->at - heading * (nose + 0.35f) - right * aside, YawOf(heading)};
    };
    Open(facing(0));
    EnterVehicle(PlaceVehicle(saloon, facing(0)));

    MoveVehicle(facing(0));
    const Vec3 headOn = Vehicle().position();
    PressKey(Key::W);
    RunFor(3);
    ReleaseKey(Key::W);
    Shot(std::string("kerbside-a-car-against-a-") + GetParam().name);
    EXPECT_LT(Dot(Vehicle().position() - headOn, heading), 0.4f) << "it went through";
    EXPECT_LT(std::abs(DeltaAngle(YawOf(heading), Heading())), 10);
    Halt();

    // Met by the right-hand corner of the nose, and steered to the left.
    MoveVehicle(facing(0.7f));
    PressKey(Key::W);
    PressKey(Key::A);
    EXPECT_TRUE(RunUntil([&] { return DeltaAngle(YawOf(heading), Heading()) < -45 && Kph() > 5; }, 3)) << "it is held";
    ReleaseKey(Key::A);
    ReleaseKey(Key::W);

    const auto props = FindAll<LightHitDestroy>();
    EXPECT_TRUE(std::ranges::none_of(props, [&](const LightHitDestroy* each) {
        return each->IsDestroyed() && Distance(each->position().XZ(), prop->at.XZ()) < 0.1f;
    })) << "a nudge broke it";
}

INSTANTIATE_TEST_SUITE_P(Play, KerbsideFurniture,
                         testing::Values(Furniture{"lamp", PropKind::StreetLamp}, Furniture{"tree", PropKind::Tree},
                                         Furniture{"bin", PropKind::Bin}),
                         [](const testing::TestParamInfo<Furniture>& info) { return info.param.name; });

}  // namespace
}  // namespace corvadine
