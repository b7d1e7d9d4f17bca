/*
 * Holds the data of all the cars: first their bodies as named constants, then a table that joins
 * each body to its name, handling, colours and extras. CarDesigns builds the table on the first
 * call and FindCarDesign searches it by id. Points of a deck must rise in z, because
 * CarBody::DeckAt walks them in order and interpolates between neighbours, and the first and last
 * also fix the car's tail and nose. A field that is left out takes the default from its struct.
 */
#include "content/vehicles/car_design.h"

#include <algorithm>

#include "content/vehicles/car_dressing.h"

namespace corvadine::content {
namespace {

using namespace palette;
using enum CarBody::Lamps;
using enum CarBody::Rims;
using enum CarController::CarDriveType;
using enum EngineKind;
using enum VehicleInfo::VehicleType;

// clang-format off

const CarBody saloon{
    .width = 1.82f, .wheelbase = 2.7f, .wheelRadius = 0.34f, .clearance = 0.2f,
    .deck = {{-2.3f, 0.86f}, {-2.15f, 0.96f}, {-1.5f, 0.98f}, {0.95f, 0.96f}, {1.95f, 0.86f}, {2.2f, 0.76f}},
    .cabin = {.baseRear = -1.55f, .roofRear = -0.95f, .roofFront = 0.28f, .baseFront = 0.98f,
               .roof = 1.44f, .quarter = 0.3f, .pillars = {-0.28f}},
    .lamps = Bar, .rims = Spokes};
// The rear window starts only 0.08 ahead of the tail, so there is next to no boot; on the saloon
// the same distance is 0.75.
const CarBody hatchback{
    .width = 1.72f, .wheelbase = 2.4f, .wheelRadius = 0.32f, .clearance = 0.19f,
    .deck = {{-1.8f, 0.92f}, {-1.7f, 1.0f}, {0.95f, 0.94f}, {1.7f, 0.83f}, {1.92f, 0.72f}},
    .cabin = {.baseRear = -1.72f, .roofRear = -1.35f, .roofFront = 0.2f, .baseFront = 1.0f,
               .roof = 1.48f, .quarter = 0.34f, .pillars = {-0.42f}},
    .lamps = Bar, .rims = Steel};
// A roof of 0 makes it an open car. CarBody::Top then takes the belt, about 0.87 here, plus 0.36,
// so the windscreen, the cabin's collider and the camera go by a height of about 1.23.
const CarBody roadster{
    .width = 1.76f, .wheelbase = 2.4f, .wheelRadius = 0.33f, .clearance = 0.17f,
    .deck = {{-1.95f, 0.74f}, {-1.7f, 0.86f}, {-1.1f, 0.88f}, {0.5f, 0.86f}, {1.3f, 0.84f}, {1.85f, 0.74f},
             {2.05f, 0.65f}},
    .cabin = {.baseRear = -1.0f, .roofRear = -1.0f, .roofFront = 0.16f, .baseFront = 0.5f, .roof = 0},
    .lamps = Round, .rims = Spokes, .chromeBumpers = true};
// Panels cover 2.6 of the cabin's 4.11 metres from the back, which leaves side windows only beside
// the front seats. A longer cabin needs a larger `quarter` to keep it so.
const CarBody van{
    .width = 1.98f, .wheelbase = 3.1f, .wheelRadius = 0.37f, .clearance = 0.25f,
    .deck = {{-2.5f, 1.2f}, {1.6f, 1.2f}, {2.2f, 1.08f}, {2.38f, 0.92f}},
    .cabin = {.baseRear = -2.46f, .roofRear = -2.38f, .roofFront = 1.0f, .baseFront = 1.65f,
               .roof = 2.08f, .quarter = 2.6f, .rearWindow = false},
    .lamps = Bar, .rims = Steel};
// The deck swells to 0.98 close to the rear axle, which is at z = -1.4, and drops to 0.92 by the
// front edge of the rear window.
const CarBody muscleCar{
    .width = 1.92f, .wheelbase = 2.8f, .wheelRadius = 0.36f, .clearance = 0.19f,
    .deck = {{-2.35f, 0.93f}, {-1.5f, 0.98f}, {-0.8f, 0.92f}, {0.6f, 0.92f}, {2.2f, 0.89f}, {2.35f, 0.84f}},
    .cabin = {.baseRear = -1.85f, .roofRear = -0.8f, .roofFront = 0.05f, .baseFront = 0.6f,
               .roof = 1.34f, .quarter = 0.6f},
    .lamps = Twin, .rims = Spokes, .chromeBumpers = true};
// The deck climbs from 0.98 to 1.24 within 0.04 just behind the cabin, which sets the load bed
// below the belt. The two points need different z values, or DeckAt would have no distance to
// interpolate over.
const CarBody pickup{
    .width = 1.98f, .wheelbase = 3.2f, .wheelRadius = 0.42f, .clearance = 0.34f,
    .deck = {{-2.65f, 0.98f}, {-0.56f, 0.98f}, {-0.52f, 1.24f}, {1.2f, 1.24f}, {2.3f, 1.19f}, {2.45f, 1.1f}},
    .cabin = {.baseRear = -0.5f, .roofRear = -0.4f, .roofFront = 0.7f, .baseFront = 1.2f,
               .roof = 1.84f, .quarter = 0.25f},
    .lamps = Round, .rims = Steel, .chromeBumpers = true};
// The roof's height is tied to the table below: the light bar is given there as a fixed point,
// 0.11 above this roof at 1.57. Whoever changes the roof has to move the bar too, and the same
// goes for the other three bodies with one.
const CarBody cruiser{
    .width = 1.92f, .wheelbase = 2.9f, .wheelRadius = 0.35f, .clearance = 0.21f,
    .deck = {{-2.55f, 0.9f}, {-2.42f, 0.97f}, {0.95f, 0.97f}, {2.25f, 0.91f}, {2.42f, 0.83f}},
    .cabin = {.baseRear = -1.5f, .roofRear = -1.05f, .roofFront = 0.35f, .baseFront = 0.95f,
               .roof = 1.46f, .quarter = 0.3f, .pillars = {-0.25f}},
    .lamps = Twin, .rims = Steel, .chromeBumpers = true};
// The deck falls from 1.02 near the tail to 0.72 at the nose. The headlights follow its last
// point, 0.14 lower, at 0.58.
const CarBody interceptor{
    .width = 1.94f, .wheelbase = 2.9f, .wheelRadius = 0.36f, .clearance = 0.18f,
    .deck = {{-2.35f, 0.95f}, {-2.2f, 1.02f}, {-1.4f, 1.0f}, {1.0f, 0.94f}, {2.05f, 0.84f}, {2.35f, 0.72f}},
    .cabin = {.baseRear = -1.85f, .roofRear = -0.95f, .roofFront = 0.2f, .baseFront = 1.05f,
               .roof = 1.4f, .quarter = 0.42f, .pillars = {-0.35f}},
    .lamps = Bar, .rims = Spokes};
// With the low roof the cabin rises only about 0.4 above the belt, so CarBody::RoofHalfWidth draws
// it in little: 1 - 0.1 - 0.28 * 0.4 = 0.79, against 0.68 for the saloon.
const CarBody supercar{
    .width = 2.0f, .wheelbase = 2.65f, .wheelRadius = 0.35f, .clearance = 0.14f,
    .deck = {{-2.15f, 0.88f}, {-1.4f, 0.94f}, {-0.2f, 0.82f}, {1.3f, 0.82f}, {1.85f, 0.7f}, {2.25f, 0.52f}},
    .cabin = {.baseRear = -1.6f, .roofRear = -0.55f, .roofFront = 0.15f, .baseFront = 1.15f,
               .roof = 1.22f, .quarter = 0.55f},
    .lamps = Bar, .rims = Spokes};
// The windscreen is so steep that its foot, not the roof, decides where the front seats go: the
// smaller of 0.3 - 0.35 = -0.05 and 0.68 - 0.85 = -0.17. In the saloon the roof decides, with
// -0.07.
const CarBody microcar{
    .width = 1.6f, .wheelbase = 2.05f, .wheelRadius = 0.3f, .clearance = 0.2f,
    .deck = {{-1.58f, 0.74f}, {-1.45f, 0.88f}, {-1.15f, 0.94f}, {0.7f, 0.94f}, {1.25f, 0.88f}, {1.5f, 0.81f},
             {1.6f, 0.72f}},
    .cabin = {.baseRear = -1.25f, .roofRear = -0.8f, .roofFront = 0.3f, .baseFront = 0.68f,
               .roof = 1.5f, .quarter = 0.3f, .pillars = {-0.35f}},
    .lamps = Round, .rims = Whitewall, .chromeBumpers = true};
// Two pillars divide each side into three windows. Their z values have to lie between the ends of
// the cabin.
const CarBody offRoader{
    .width = 1.94f, .wheelbase = 2.75f, .wheelRadius = 0.42f, .clearance = 0.34f,
    .deck = {{-2.15f, 1.2f}, {1.05f, 1.2f}, {2.0f, 1.17f}, {2.12f, 1.08f}},
    .cabin = {.baseRear = -2.12f, .roofRear = -2.02f, .roofFront = 0.72f, .baseFront = 1.05f,
               .roof = 1.86f, .quarter = 0.2f, .pillars = {-1.15f, -0.2f}},
    .lamps = Round, .rims = Steel};
// Panelled for 2.9 of the cabin's 4.13 metres and without a rear window, like the van. Its tail
// and height also push the camera back, to 3 + 2.8 + 2.3 * 0.7 = 7.41.
const CarBody armouredVan{
    .width = 2.2f, .wheelbase = 3.4f, .wheelRadius = 0.46f, .clearance = 0.38f,
    .deck = {{-2.8f, 1.45f}, {1.35f, 1.45f}, {2.45f, 1.36f}, {2.65f, 1.2f}},
    .cabin = {.baseRear = -2.78f, .roofRear = -2.74f, .roofFront = 1.0f, .baseFront = 1.35f,
               .roof = 2.3f, .quarter = 2.9f, .rearWindow = false},
    .lamps = Twin, .rims = Steel};
// The roof runs back to z = -2.05, where the saloon's ends at -0.95, and a second pillar divides
// the longer side.
const CarBody estate{
    .width = 1.86f, .wheelbase = 2.9f, .wheelRadius = 0.35f, .clearance = 0.2f,
    .deck = {{-2.5f, 0.9f}, {-2.4f, 0.97f}, {0.9f, 0.97f}, {2.1f, 0.91f}, {2.3f, 0.81f}},
    .cabin = {.baseRear = -2.4f, .roofRear = -2.05f, .roofFront = 0.3f, .baseFront = 0.92f,
               .roof = 1.47f, .quarter = 0.2f, .pillars = {-1.25f, -0.3f}},
    .lamps = Twin, .rims = Whitewall, .chromeBumpers = true};
// The bar above this roof is at 1.91, again 0.11 higher than the roof itself.
const CarBody agencyWagon{
    .width = 2.02f, .wheelbase = 3.15f, .wheelRadius = 0.41f, .clearance = 0.28f,
    .deck = {{-2.6f, 1.12f}, {-2.5f, 1.19f}, {1.2f, 1.17f}, {2.3f, 1.11f}, {2.5f, 1.0f}},
    .cabin = {.baseRear = -2.52f, .roofRear = -2.25f, .roofFront = 0.52f, .baseFront = 1.22f,
               .roof = 1.8f, .quarter = 0.3f, .pillars = {-1.25f, -0.2f}},
    .lamps = Bar, .rims = Spokes};
// The roof is 0.14 higher than the saloon's. The design sets no `lightBar`, so BuildCar gives it
// no siren.
const CarBody taxi{
    .width = 1.86f, .wheelbase = 2.8f, .wheelRadius = 0.35f, .clearance = 0.22f,
    .deck = {{-2.35f, 0.84f}, {-2.15f, 0.98f}, {-1.5f, 1.02f}, {0.9f, 1.02f}, {2.0f, 0.97f}, {2.25f, 0.85f}},
    .cabin = {.baseRear = -1.5f, .roofRear = -1.1f, .roofFront = 0.45f, .baseFront = 0.92f,
               .roof = 1.58f, .quarter = 0.34f, .pillars = {-0.25f}},
    .lamps = Round, .rims = Whitewall, .chromeBumpers = true};

// Paints that several designs share; `midnight` is also the cruiser's livery.
constexpr Color silver = Color::Hex(0xB4BAC2), midnight = Color::Hex(0x23262E);

}  // namespace

// The bodies above are globals whose vectors are filled when the program starts, so the first call
// must not come from the initialiser of a global in another file, which might run earlier.
const std::vector<CarDesign>& CarDesigns() {
    // The order of the paints is part of the data shared with the server: to insert or swap one
    // changes the colour that an index stands for. Police cars, the SWAT van and the taxi have a
    // livery instead, while the FBI wagon has a single paint, so 0 is its only valid index. The
    // fastest car is set to 150, which leaves 3 below the network's limit. Grip is relative to the
    // saloon, which keeps the default of 1.
    static const std::vector<CarDesign> designs{
        {.modelId = 101, .name = "Saloon", .body = saloon,
         .handling = {.kilograms = 1350, .topKph = 120, .pull = 5.6f, .drive = FrontWheelDrive, .engine = Four},
         .paints = {red, silver, blue, white, darkGreen, charcoal}},
        {.modelId = 102, .name = "Hatchback", .body = hatchback,
         .handling = {.kilograms = 1100, .topKph = 110, .pull = 5.6f, .drive = FrontWheelDrive, .engine = Four,
                       .grip = 1.05f},
         .paints = {orange, skyBlue, green, red, teal, white}, .dress = DressHatchback},
        {.modelId = 103, .name = "Roadster", .body = roadster,
         .handling = {.kilograms = 1050, .topKph = 135, .pull = 7, .drive = RearWheelDrive, .engine = Six,
                       .grip = 1.1f, .springHz = 1.9f},
         .paints = {red, cream, darkGreen, skyBlue, yellow}, .dress = DressRoadster},
        {.modelId = 104, .name = "Van", .body = van,
         .handling = {.kilograms = 2100, .topKph = 100, .pull = 4.4f, .drive = RearWheelDrive, .engine = Diesel,
                       .grip = 0.9f},
         .paints = {white, teal, charcoal, wine, navy, orange}, .dress = DressVan},
        {.modelId = 105, .name = "Muscle Car", .body = muscleCar,
         .handling = {.kilograms = 1550, .topKph = 140, .pull = 7.6f, .drive = RearWheelDrive, .engine = Eight,
                       .grip = 0.95f},
         .paints = {midnight, orange, blue, red, purple}, .dress = DressMuscleCar},
        {.modelId = 106, .name = "Pickup", .body = pickup,
         .handling = {.kilograms = 1950, .topKph = 110, .pull = 5, .drive = FourWheelDrive, .engine = Eight,
                       .grip = 0.92f, .springHz = 1.5f},
         .paints = {red, skyBlue, olive, sandstone, white, rust}, .dress = DressPickup},
        {.modelId = 107, .name = "Police Cruiser", .body = cruiser,
         .handling = {.kilograms = 1650, .topKph = 130, .pull = 6.4f, .drive = RearWheelDrive, .engine = Eight},
         .livery = midnight, .liveryRoof = white,
         .dress = DressCruiser, .type = PoliceCar, .lightBar = Vec3{0, 1.57f, -0.2f}},
        {.modelId = 108, .name = "Police Interceptor", .body = interceptor,
         .handling = {.kilograms = 1600, .topKph = 145, .pull = 7.4f, .drive = FourWheelDrive, .engine = Six,
                       .grip = 1.1f, .springHz = 1.8f},
         .livery = white, .liveryRoof = navy,
         .dress = DressInterceptor, .type = PoliceCar, .lightBar = Vec3{0, 1.51f, -0.3f}},
        {.modelId = 109, .name = "Supercar", .body = supercar,
         .handling = {.kilograms = 1300, .topKph = 150, .pull = 9.5f, .drive = FourWheelDrive, .engine = Racer,
                       .grip = 1.2f, .springHz = 2.1f},
         .paints = {red, yellow, white, midnight, green, orange, blue}, .dress = DressSupercar},
        {.modelId = 110, .name = "Microcar", .body = microcar,
         .handling = {.kilograms = 750, .topKph = 90, .pull = 4.8f, .drive = FrontWheelDrive, .engine = Four,
                       .grip = 0.95f},
         .paints = {mint, coral, cream, skyBlue, yellow, pink, red}, .dress = DressMicrocar},
        {.modelId = 111, .name = "Off-Roader", .body = offRoader,
         .handling = {.kilograms = 2000, .topKph = 115, .pull = 5.4f, .drive = FourWheelDrive, .engine = Six,
                       .grip = 0.92f, .springHz = 1.5f},
         .paints = {midnight, olive, sandstone, wine}, .dress = DressOffRoader},
        {.modelId = 112, .name = "SWAT Van", .body = armouredVan,
         .handling = {.kilograms = 3400, .topKph = 105, .pull = 4.6f, .drive = FourWheelDrive, .engine = Diesel,
                       .grip = 0.9f},
         .livery = navy, .liveryRoof = navy, .dress = DressSwatVan, .type = SwatCar, .lightBar = Vec3{0, 2.41f, 0.6f}},
        {.modelId = 113, .name = "Estate", .body = estate,
         .handling = {.kilograms = 1600, .topKph = 120, .pull = 5.4f, .drive = RearWheelDrive, .engine = Six,
                       .grip = 0.95f, .springHz = 1.5f},
         .paints = {midnight, cream, navy, darkGreen, wine, silver, teal}, .dress = DressEstate},
        {.modelId = 114, .name = "FBI Wagon", .body = agencyWagon,
         .handling = {.kilograms = 2300, .topKph = 135, .pull = 6.6f, .drive = FourWheelDrive, .engine = Eight},
         .paints = {midnight}, .dress = DressAgencyWagon, .type = FBICar, .lightBar = Vec3{0, 1.91f, 0.2f}},
        {.modelId = 115, .name = "Taxi", .body = taxi,
         .handling = {.kilograms = 1500, .topKph = 115, .pull = 5.4f, .drive = RearWheelDrive, .engine = Six},
         .livery = yellow, .liveryRoof = yellow, .dress = DressTaxi},
    };
    return designs;
}

// clang-format on

const CarDesign* FindCarDesign(int modelId) {
    // Compares the `modelId` of one design after another, so the search does not rely on the order
    // of the table.
    const auto found = std::ranges::find(CarDesigns(), modelId, &CarDesign::modelId);
    // The pointer leads into the static table, which is const and lives as long as the program, so
    // callers may keep it. They have to check for null first, as the helicopter's id finds
    // nothing.
    return found == CarDesigns().end() ? nullptr : &*found;
}

}  // namespace corvadine::content
