#include "content/city/building_mesh.h"
#include "content/city/city.h"
#include "platform/physics/casts.h"
#include "play/vehicles/camera_view.h"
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

TEST_F(CameraView, TheFollowCameraKeepsOutOfAnAwningAndOfLeavesAndKeepsTheCarInSight) {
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

        LookAround(where.position);
        const std::optional<std::string> fault = Fault();
        EXPECT_FALSE(fault) << *fault;
        const Vec3 camera = Controller().CarCamera->Camera->position(), focus = car.cameraFocus->position();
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

constexpr int saloon = 101;

/// The car's footprint, with a little room to spare.
constexpr float carHalfWidth = 1.1f, carHalfLength = 2.5f;

plan::Volume Footing(const Bounds& box) {
    return {{box.min.x, box.min.z, box.max.x, box.max.z}, box.min.y, box.max.y};
}

/// On land, clear of whatever stops a car, and with room to back and turn without going into the sea.
bool HasRoomForACar(plan::Spot car) {
    constexpr float manoeuvre = 5;
    static const std::vector<plan::Volume> solids = [] {
        std::vector<plan::Volume> all = content::CityObstacles();
        for (const Quarter& quarter : Quarters()) {
            for (const Prop& prop : quarter.props) std::ranges::copy(SolidsOf(prop), std::back_inserter(all));
            // A porch stands on posts.
            for (const Building& building : quarter.buildings) {
                for (const Bounds& box : OverheadOf(building)) {
                    if (box.min.y < plan::groundLevel + 1) all.push_back(Footing(box));
                }
            }
        }
        for (const plan::Plot& plot : plan::Plots()) all.push_back({plot.area, plan::groundLevel - 1, 100});
        return all;
    }();
    for (int turn = 0; turn < 8; ++turn) {
        if (!plan::IsLand(car.position + Quat::Yaw(45.f * static_cast<float>(turn)) * Vec3::forward * manoeuvre))
            return false;
    }
    for (float across : {-carHalfWidth, 0.f, carHalfWidth}) {
        for (float along : {-carHalfLength, -carHalfLength / 2, 0.f, carHalfLength / 2, carHalfLength}) {
            const Vec3 point = car.Offset(across, 0, along).WithY(plan::groundLevel + 0.5f);
            if (!plan::IsLand(point) ||
                std::ranges::any_of(solids, [&](const plan::Volume& solid) { return solid.Contains(point); }))
                return false;
        }
    }
    return true;
}

/// Nose to the wall, tail to it, and along it.
void AgainstAWall(std::vector<plan::Spot>& cars, Vec3 foot, float outwards, float gap) {
    const plan::Spot wall{foot.WithY(plan::groundLevel), outwards};
    for (const plan::Spot car : {plan::Spot{wall.Offset(0, 0, carHalfLength + gap), outwards + 180},
                                 plan::Spot{wall.Offset(0, 0, carHalfLength + gap), outwards},
                                 plan::Spot{wall.Offset(0, 0, carHalfWidth + gap), outwards + 90}}) {
        if (HasRoomForACar(car)) cars.push_back(car);
    }
}

/// Of a kind of thing in the town, so many that stand apart.
constexpr int examplesOfEachKind = 3;

/// Against the street walls of some buildings of a kind, under what juts out of them where it does.
std::vector<plan::Spot> AgainstWallsOf(Building::Kind kind) {
    std::vector<plan::Spot> cars;
    int taken = 0;
    for (std::size_t index = 0; index < Quarters().size() && taken < examplesOfEachKind; index += 2) {
        for (const Building& building : Quarters()[index].buildings) {
            if (building.kind != kind || taken == examplesOfEachKind) continue;
            const std::size_t before = cars.size();
            const std::vector<Bounds> overhead = OverheadOf(building);
            if (!overhead.empty()) {
                const Bounds& box = overhead[overhead.size() / 2];
                const Area& area = building.Footprint();
                const Vec3 middle = box.Center();
                const Vec3 foot{Clamp(middle.x, area.minX, area.maxX), 0, Clamp(middle.z, area.minZ, area.maxZ)};
                // In front of a porch, which stands on posts; right under an awning.
                const float gap =
                    box.min.y < plan::groundLevel + 1 ? std::min(box.Size().x, box.Size().z) + 0.3f : 0.4f;
                AgainstAWall(cars, foot, YawOf(middle.WithY(0) - foot), gap);
            } else if (const auto side =
                           std::ranges::find_if(allSides, [&](Side side) { return building.FacesStreet(side); });
                       side != std::end(allSides)) {
                const plan::Spot wall = MiddleOf(building.Footprint(), *side);
                AgainstAWall(cars, wall.position, wall.yaw, 0.4f);
            }
            if (cars.size() > before) ++taken;
        }
    }
    return cars;
}

/// Beside some props of a kind, and with the tail to them.
std::vector<plan::Spot> BesideProps(PropKind kind) {
    constexpr int turns = 8, placesEach = 2;
    std::vector<plan::Spot> cars;
    int taken = 0;
    // Spread over the town.
    for (std::size_t step = 0; step < Quarters().size() && taken < examplesOfEachKind; ++step) {
        for (const Prop& prop : Quarters()[step * 7 % Quarters().size()].props) {
            if (prop.kind != kind || taken == examplesOfEachKind) continue;
            int placed = 0;
            for (int turn = 0; turn < turns && placed < placesEach; ++turn) {
                const plan::Spot out{prop.spot.position, 360.f / turns * static_cast<float>(turn)};
                for (const plan::Spot car : {plan::Spot{out.Offset(0, 0, 2.2f), out.yaw + 90},
                                             plan::Spot{out.Offset(0, 0, carHalfLength + 0.9f), out.yaw}}) {
                    if (placed < placesEach && HasRoomForACar(car)) cars.push_back(car), ++placed;
                }
            }
            if (placed > 0) ++taken;
        }
    }
    return cars;
}

/// Along the street fronts of some shops, close under their awnings, as a van goes that is driven down the pavement.
/// The way behind it, where its camera rides, passes under no tree.
std::vector<plan::Spot> UnderAwnings(float vanHalfWidth) {
    constexpr float gap = 0.3f, cameraRoad = 9;
    std::vector<Bounds> boughs;
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) std::ranges::copy(CameraObstaclesOf(prop), std::back_inserter(boughs));
    }
    std::vector<plan::Spot> vans;
    for (const Quarter& quarter : Quarters()) {
        for (const Building& building : quarter.buildings) {
            if (building.kind != Building::Kind::Shop || OverheadOf(building).empty() ||
                vans.size() == examplesOfEachKind)
                continue;
            const plan::Spot front = MiddleOf(building.Footprint(), building.front);
            const plan::Spot van{front.position + front.Forward() * (vanHalfWidth + gap), front.yaw + 90};
            const Vec3 back = van.Offset(-vanHalfWidth, 0, -cameraRoad), side = van.Offset(vanHalfWidth, 0, 0);
            const Bounds road{{std::min(back.x, side.x), plan::groundLevel, std::min(back.z, side.z)},
                              {std::max(back.x, side.x), plan::groundLevel + 4.5f, std::max(back.z, side.z)}};
            const bool underBoughs = std::ranges::any_of(boughs, [&](const Bounds& box) { return box.Overlaps(road); });
            if (HasRoomForACar(van) && !underBoughs) vans.push_back(van);
        }
    }
    return vans;
}

/// In the park's pond, between its rim and its cascade, as a car that has jumped the rim lands; and under a big wheel,
/// between its frames and beside its lowest cabin, driving in under the rim.
std::vector<plan::Spot> UnderOpenAir() {
    std::vector<plan::Spot> cars;
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            for (const float hand : {-1.f, 1.f}) {
                if (prop.kind == PropKind::Pond)
                    cars.push_back({prop.spot.Offset(hand * 10, 0, hand * 4), prop.spot.yaw + 90 * hand});
                if (prop.kind == PropKind::BigWheel)
                    cars.push_back({prop.spot.Offset(hand * 4, 0, hand * 4.5f), prop.spot.yaw + 90 + 90 * hand});
            }
        }
    }
    return cars;
}

struct Surroundings {
    const char* name;
    std::function<std::vector<plan::Spot>()> cars;
};

const Surroundings everywhere[] = {
    {"Awnings", [] { return AgainstWallsOf(Building::Kind::Shop); }},
    {"Porches", [] { return AgainstWallsOf(Building::Kind::House); }},
    {"Towers", [] { return AgainstWallsOf(Building::Kind::Tower); }},
    {"Warehouses", [] { return AgainstWallsOf(Building::Kind::Warehouse); }},
    {"StreetLamps", [] { return BesideProps(PropKind::StreetLamp); }},
    {"Lanterns", [] { return BesideProps(PropKind::Lantern); }},
    {"TrafficLights", [] { return BesideProps(PropKind::TrafficLight); }},
    {"Trees", [] { return BesideProps(PropKind::Tree); }},
    {"Poplars", [] { return BesideProps(PropKind::Poplar); }},
    {"Pines", [] { return BesideProps(PropKind::Pine); }},
    {"Palms", [] { return BesideProps(PropKind::Palm); }},
    {"Bushes", [] { return BesideProps(PropKind::Bush); }},
    {"Hedges", [] { return BesideProps(PropKind::Hedge); }},
    {"FlowerBedsInFrontGardens", [] { return BesideProps(PropKind::FlowerBed); }},
    {"Bandstands", [] { return BesideProps(PropKind::Bandstand); }},
    {"UnderTheBigWheel", [] { return BesideProps(PropKind::BigWheel); }},
};

void PrintTo(const Surroundings& surroundings, std::ostream* out) {
    *out << surroundings.name;
}

class FollowCamera : public CameraView, public ::testing::WithParamInterface<Surroundings> {};

// Against walls and beside trees and posts it stands, looks back, backs round and pulls away, as a player does who has
// driven into a corner.
TEST_P(FollowCamera, NeverShowsTheInsideOfWhatIsDrawnNorLooksThroughIt) {
    const std::vector<plan::Spot> cars = GetParam().cars();
    ASSERT_FALSE(cars.empty()) << "there is nowhere to try";
    StartAs(Robber);
    EmptyTheStreets();
    PlacePlayer({cars.front().Offset(-4, 0, 0)});
    const auto drive = [&](std::initializer_list<Key> keys, float seconds, const std::string& what) {
        for (Key key : keys) PressKey(key);
        std::optional<std::string> fault = WatchFor(seconds, what);
        for (Key key : keys) ReleaseKey(key);
        return fault;
    };
    for (std::size_t index = 0; index < cars.size(); ++index) {
        const plan::Spot car{cars[index].position.WithY(plan::groundLevel + 0.4f), cars[index].yaw};
        if (!Controller().IsInVehicle()) EnterVehicle(PlaceVehicle(saloon, car));
        MoveVehicle(car);
        // It swings in from where it was.
        RunFor(1);
        LookAround(car.position);
        const std::string where = fmt::format("{} {} at ({:.0f}, {:.0f}) facing {:.0f}", GetParam().name, index,
                                              car.position.x, car.position.z, car.yaw);
        std::optional<std::string> fault = drive({}, 0.5f, where + ", standing");
        Shot(fmt::format("camera-{}-{}", GetParam().name, index));
        if (!fault) fault = drive({Key::C}, 1.2f, where + ", looking back");
        if (!fault) fault = drive({Key::S, Key::A}, 1.5f, where + ", backing round");
        if (!fault) fault = drive({Key::W, Key::D}, 1.2f, where + ", pulling away");
        if (fault) Shot(fmt::format("camera-{}-{}-fault", GetParam().name, index));
        EXPECT_FALSE(fault) << *fault;
    }
}

// Boughs hang low over a van's roof, and the camera that would stand above it has no room there.
TEST_F(CameraView, TheFollowCameraOfAVanUnderBoughsStaysBehindItRatherThanOnItsRoof) {
    constexpr int swatVan = 112;
    StartAs(Robber);
    EmptyTheStreets();
    const std::vector<plan::Spot> spots = BesideProps(PropKind::Tree);
    PlacePlayer({spots.front().Offset(-4, 0, 0)});
    EnterVehicle(PlaceVehicle(swatVan, spots.front()));
    ExpectTheCameraBehindAtEach(spots);
    Shot("camera-van-under-boughs");
}

// A van driven down the pavement passes a hand's breadth under the shops' awnings, and its camera rides behind it at
// the height of its roof, under the cloth, rather than on the roof.
TEST_F(CameraView, TheFollowCameraOfAVanUnderAwningsStaysBehindItRatherThanOnItsRoof) {
    constexpr struct {
        int modelId;
        float halfWidth;
    } vans[] = {{104, 0.99f}, {112, 1.1f}};
    StartAs(Robber);
    EmptyTheStreets();
    for (const auto [modelId, halfWidth] : vans) {
        const std::vector<plan::Spot> spots = UnderAwnings(halfWidth);
        ASSERT_FALSE(spots.empty()) << "there is nowhere to try";
        PlacePlayer({spots.front().Offset(-4, 0, 0)});
        EnterVehicle(PlaceVehicle(modelId, spots.front()));
        VehicleInfo& van = Vehicle();
        ExpectTheCameraBehindAtEach(spots);
        Shot(fmt::format("camera-van-under-awnings-{}", modelId));
        LeaveVehicle();
        van.object().SetActive(false);
    }
}

/// Along a street from some way before one of its trees to some way past it, at a distance from its middle.
std::pair<plan::Spot, Vec3> PastAStreetTree(float fromMiddle) {
    constexpr float runUp = 30;
    const Vec3 tree = AStreetTree().spot.position;
    for (const plan::Street& street : plan::Streets()) {
        const plan::Area road = street.carriageway.Grown(plan::pavementWidth);
        if (!road.Contains(tree)) continue;
        const Vec3 middle = road.CenterAt(plan::streetLevel + 0.4f);
        if (street.runsEastWest) {
            const float z = middle.z + (tree.z > middle.z ? fromMiddle : -fromMiddle);
            return {{{tree.x - runUp, middle.y, z}, plan::east}, {tree.x + runUp, middle.y, z}};
        }
        const float x = middle.x + (tree.x > middle.x ? fromMiddle : -fromMiddle);
        return {{{x, middle.y, tree.z - runUp}, plan::north}, {x, middle.y, tree.z + runUp}};
    }
    throw std::logic_error("the street tree stands by no street");
}

// Street trees hang over the parking lane, and a van driven along it passes under the edge of their leaves: its camera
// keeps out of them and stays behind the van, rather than on its roof or inside it.
TEST_F(CameraView, TheFollowCameraOfACarOrAVanDrivenUnderStreetTreesKeepsOutOfTheLeavesAndBehindIt) {
    constexpr float kph = 35, pulledIn = 0.6f;
    constexpr struct {
        int modelId;
        float fromMiddle;
    } vehicles[] = {{saloon, plan::parkingOffset}, {104, plan::parkingOffset}, {112, plan::parkingOffset - 1}};
    StartAs(Robber);
    EmptyTheStreets();
    for (const auto [modelId, fromMiddle] : vehicles) {
        SCOPED_TRACE(modelId);
        const auto [start, end] = PastAStreetTree(fromMiddle);
        PlacePlayer({start.Offset(-4, 0, 0)});
        EnterVehicle(PlaceVehicle(modelId, start));
        VehicleInfo& vehicle = Vehicle();
        MoveVehicle(start);
        float nearest = vehicle.viewDistance;
        std::optional<std::string> fault;
        bool gas = false;
        while (Distance(vehicle.position().XZ(), end.XZ()) > 3) {
            if (gas != (Kph() < kph)) (gas = !gas) ? PressKey(Key::W) : ReleaseKey(Key::W);
            RunFrames(2);
            LookAround(vehicle.position());
            if (!fault) fault = Fault();
            nearest = std::min(nearest,
                               Distance(Controller().CarCamera->Camera->position(), vehicle.cameraFocus->position()));
        }
        if (gas) ReleaseKey(Key::W);
        EXPECT_FALSE(fault) << *fault;
        EXPECT_GT(nearest, pulledIn * vehicle.viewDistance);
        Shot(fmt::format("camera-under-street-trees-{}", modelId));
        LeaveVehicle();
        vehicle.object().SetActive(false);
    }
}

// Over a pond and under a big wheel there is open air above the car, and the camera keeps its distance behind it.
TEST_F(CameraView, TheFollowCameraStandsBackFromACarInThePondAndUnderTheBigWheel) {
    const std::vector<plan::Spot> spots = UnderOpenAir();
    StartAs(Robber);
    EmptyTheStreets();
    PlacePlayer({spots.front().Offset(-4, 0, 0)});
    EnterVehicle(PlaceVehicle(saloon, spots.front()));
    for (const plan::Spot& spot : spots) {
        MoveVehicle({spot.position.WithY(plan::groundLevel + 0.4f), spot.yaw});
        RunFor(1.5f);
        EXPECT_GT(Distance(Controller().CarCamera->Camera->position(), Vehicle().cameraFocus->position()),
                  0.9f * Vehicle().viewDistance)
            << "at " << testing::PrintToString(spot.position);
        Shot(fmt::format("camera-open-air-{:.0f}-{:.0f}", spot.position.x, spot.position.z));
    }
}

INSTANTIATE_TEST_SUITE_P(Town, FollowCamera, ::testing::ValuesIn(everywhere),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvadine
