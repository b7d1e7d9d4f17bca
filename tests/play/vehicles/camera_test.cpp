#include "content/city/building_mesh.h"
#include "platform/physics/casts.h"
#include "support/play.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using namespace content::town;

/// The middle of the pavement in front of a shop that has awnings, along its front.
plan::Spot UnderAnAwning() {
    for (const Quarter& quarter : Quarters()) {
        for (const Building& building : quarter.buildings) {
            if (building.kind != Building::Kind::Shop || OverheadOf(building).empty()) continue;
            const plan::Spot front = MiddleOf(building.Footprint(), building.front);
            return {front.position + front.Forward() * 1.2f + Vec3::up * 0.4f, front.yaw + 90};
        }
    }
    throw std::logic_error("no shop has an awning");
}

const Prop& AStreetTree() {
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (prop.kind == PropKind::Tree && !plan::LotAt(prop.spot.position)) return prop;
        }
    }
    throw std::logic_error("no street has a tree");
}

TEST_F(Play, TheFollowCameraComesInFrontOfAnAwningAndOfLeavesAndKeepsTheCarInSight) {
    StartAs(Robber);
    EmptyTheStreets();
    const Prop& tree = AStreetTree();
    for (const auto& [name, where] : {std::pair{"camera-under-an-awning", UnderAnAwning()},
                                      {"camera-under-a-tree", {tree.spot.position + Vec3{0, 0.4f, 3.5f}}}}) {
        SCOPED_TRACE(name);
        PlacePlayer({where.position + Vec3{0, 0, 4}});
        EnterVehicle(PlaceVehicle(101, where));
        VehicleInfo& car = Vehicle();
        MoveVehicle(where);
        RunFor(1.5f);
        Shot(name);

        const Vec3 camera = Controller().CarCamera->Camera->position(), focus = car.cameraFocus->position();
        EXPECT_LT(Distance(camera, focus), car.viewDistance - 0.5f) << "it has come in";
        const auto between = CastLine(camera, focus, allLayers, Triggers::Ignore);
        EXPECT_TRUE(!between || &between->object() == &car.object()) << between->object().Path();
        LeaveVehicle();
        car.object().SetActive(false);
    }
}

TEST_F(Play, ABushIsAsSolidAsAHedge) {
    StartAs(Robber);
    const Prop& bush = []() -> const Prop& {
        for (const Quarter& quarter : Quarters()) {
            for (const Prop& prop : quarter.props) {
                if (prop.kind == PropKind::Bush) return prop;
            }
        }
        throw std::logic_error("there is no bush");
    }();
    const Vec3 from = bush.spot.position + Vec3{-3, 0, 0}, beyond = bush.spot.position + Vec3{3, 0, 0};
    PlacePlayer({from, plan::east});
    Face(beyond + Vec3::up * 1.6f);
    PressKey(Key::W);
    RunFor(4);
    ReleaseKey(Key::W);
    EXPECT_LT(Here().x, bush.spot.position.x - 0.5f) << "he walked through it";
}

}  // namespace
}  // namespace corvadine
