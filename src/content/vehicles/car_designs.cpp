#include "content/vehicles/car_design.h"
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

// Each: width, wheelbase, wheel radius, clearance; the deck; the cabin; lamps, rims, chrome bumpers.
const CarBody saloon{1.82f, 2.7f, 0.34f, 0.2f,
    {{-2.3f, 0.86f}, {-2.15f, 0.96f}, {-1.5f, 0.98f}, {0.95f, 0.96f}, {1.95f, 0.86f}, {2.2f, 0.76f}},
    {-1.55f, -0.95f, 0.28f, 0.98f, 1.44f, 0.3f, {-0.28f}}, Bar, Spokes};
const CarBody hatchback{1.72f, 2.4f, 0.32f, 0.19f,
    {{-1.8f, 0.92f}, {-1.7f, 1.0f}, {0.95f, 0.94f}, {1.7f, 0.83f}, {1.92f, 0.72f}},
    {-1.72f, -1.35f, 0.2f, 1.0f, 1.48f, 0.34f, {-0.42f}}, Bar, Steel};
const CarBody roadster{1.76f, 2.4f, 0.33f, 0.17f,
    {{-1.95f, 0.74f}, {-1.7f, 0.86f}, {-1.1f, 0.88f}, {0.5f, 0.86f}, {1.3f, 0.84f}, {1.85f, 0.74f}, {2.05f, 0.65f}},
    {-1.0f, -1.0f, 0.16f, 0.5f, 0}, Round, Spokes, true};
const CarBody van{1.98f, 3.1f, 0.37f, 0.25f,
    {{-2.5f, 1.2f}, {1.6f, 1.2f}, {2.2f, 1.08f}, {2.38f, 0.92f}},
    {-2.46f, -2.38f, 1.0f, 1.65f, 2.08f, 2.6f, {}, false}, Bar, Steel};
const CarBody muscleCar{1.92f, 2.8f, 0.36f, 0.19f,
    {{-2.35f, 0.93f}, {-1.5f, 0.98f}, {-0.8f, 0.92f}, {0.6f, 0.92f}, {2.2f, 0.89f}, {2.35f, 0.84f}},
    {-1.85f, -0.8f, 0.05f, 0.6f, 1.34f, 0.6f}, Twin, Spokes, true};
const CarBody pickup{1.98f, 3.2f, 0.42f, 0.34f,
    {{-2.65f, 0.98f}, {-0.56f, 0.98f}, {-0.52f, 1.24f}, {1.2f, 1.24f}, {2.3f, 1.19f}, {2.45f, 1.1f}},
    {-0.5f, -0.4f, 0.7f, 1.2f, 1.84f, 0.25f}, Round, Steel, true};
const CarBody cruiser{1.92f, 2.9f, 0.35f, 0.21f,
    {{-2.55f, 0.9f}, {-2.42f, 0.97f}, {0.95f, 0.97f}, {2.25f, 0.91f}, {2.42f, 0.83f}},
    {-1.5f, -1.05f, 0.35f, 0.95f, 1.46f, 0.3f, {-0.25f}}, Twin, Steel, true};
const CarBody interceptor{1.94f, 2.9f, 0.36f, 0.18f,
    {{-2.35f, 0.95f}, {-2.2f, 1.02f}, {-1.4f, 1.0f}, {1.0f, 0.94f}, {2.05f, 0.84f}, {2.35f, 0.72f}},
    {-1.85f, -0.95f, 0.2f, 1.05f, 1.4f, 0.42f, {-0.35f}}, Bar, Spokes};
const CarBody supercar{2.0f, 2.65f, 0.35f, 0.14f,
    {{-2.15f, 0.88f}, {-1.4f, 0.94f}, {-0.2f, 0.82f}, {1.3f, 0.82f}, {1.85f, 0.7f}, {2.25f, 0.52f}},
    {-1.6f, -0.55f, 0.15f, 1.15f, 1.22f, 0.55f}, Bar, Spokes};
const CarBody microcar{1.6f, 2.05f, 0.3f, 0.2f,
    {{-1.58f, 0.74f}, {-1.45f, 0.88f}, {-1.15f, 0.94f}, {0.7f, 0.94f}, {1.25f, 0.88f}, {1.5f, 0.81f}, {1.6f, 0.72f}},
    {-1.25f, -0.8f, 0.3f, 0.68f, 1.5f, 0.3f, {-0.35f}}, Round, Whitewall, true};
const CarBody offRoader{1.94f, 2.75f, 0.42f, 0.34f,
    {{-2.15f, 1.2f}, {1.05f, 1.2f}, {2.0f, 1.17f}, {2.12f, 1.08f}},
    {-2.12f, -2.02f, 0.72f, 1.05f, 1.86f, 0.2f, {-1.15f, -0.2f}}, Round, Steel};
const CarBody armouredVan{2.2f, 3.4f, 0.46f, 0.38f,
    {{-2.8f, 1.45f}, {1.35f, 1.45f}, {2.45f, 1.36f}, {2.65f, 1.2f}},
    {-2.78f, -2.74f, 1.0f, 1.35f, 2.3f, 2.9f, {}, false}, Twin, Steel};
const CarBody estate{1.86f, 2.9f, 0.35f, 0.2f,
    {{-2.5f, 0.9f}, {-2.4f, 0.97f}, {0.9f, 0.97f}, {2.1f, 0.91f}, {2.3f, 0.81f}},
    {-2.4f, -2.05f, 0.3f, 0.92f, 1.47f, 0.2f, {-1.25f, -0.3f}}, Twin, Whitewall, true};
const CarBody agencyWagon{2.02f, 3.15f, 0.41f, 0.28f,
    {{-2.6f, 1.12f}, {-2.5f, 1.19f}, {1.2f, 1.17f}, {2.3f, 1.11f}, {2.5f, 1.0f}},
    {-2.52f, -2.25f, 0.52f, 1.22f, 1.8f, 0.3f, {-1.25f, -0.2f}}, Bar, Spokes};
const CarBody taxi{1.86f, 2.8f, 0.35f, 0.22f,
    {{-2.35f, 0.84f}, {-2.15f, 0.98f}, {-1.5f, 1.02f}, {0.9f, 1.02f}, {2.0f, 0.97f}, {2.25f, 0.85f}},
    {-1.5f, -1.1f, 0.45f, 0.92f, 1.58f, 0.34f, {-0.25f}}, Round, Whitewall, true};

constexpr Color silver = Color::Hex(0xB4BAC2), midnight = Color::Hex(0x23262E);

}  // namespace

const std::vector<CarDesign>& CarDesigns() {
    static const std::vector<CarDesign> designs{
        {101, "Saloon", saloon, {1350, 120, 5.6f, FrontWheelDrive, Four}, {red, silver, blue, white, darkGreen, charcoal}},
        {102, "Hatchback", hatchback, {1100, 110, 5.6f, FrontWheelDrive, Four, 1.05f},
         {orange, skyBlue, green, red, teal, white}, {}, {}, DressHatchback},
        {103, "Roadster", roadster, {1050, 135, 7, RearWheelDrive, Six, 1.1f, 1.9f},
         {red, cream, darkGreen, skyBlue, yellow}, {}, {}, DressRoadster},
        {104, "Van", van, {2100, 100, 4.4f, RearWheelDrive, Diesel, 0.9f},
         {white, teal, charcoal, wine, navy, orange}, {}, {}, DressVan},
        {105, "Muscle Car", muscleCar, {1550, 140, 7.6f, RearWheelDrive, Eight, 0.95f},
         {midnight, orange, blue, red, purple}, {}, {}, DressMuscleCar},
        {106, "Pickup", pickup, {1950, 110, 5, FourWheelDrive, Eight, 0.92f, 1.5f},
         {red, skyBlue, olive, sandstone, white, rust}, {}, {}, DressPickup},
        {107, "Police Cruiser", cruiser, {1650, 130, 6.4f, RearWheelDrive, Eight},
         {}, midnight, white, DressCruiser, PoliceCar, Vec3{0, 1.57f, -0.2f}},
        {108, "Police Interceptor", interceptor, {1600, 145, 7.4f, FourWheelDrive, Six, 1.1f, 1.8f},
         {}, white, navy, DressInterceptor, PoliceCar, Vec3{0, 1.51f, -0.3f}},
        {109, "Supercar", supercar, {1300, 150, 9.5f, FourWheelDrive, Racer, 1.2f, 2.1f},
         {red, yellow, white, midnight, green, orange, blue}, {}, {}, DressSupercar},
        {110, "Microcar", microcar, {750, 90, 4.8f, FrontWheelDrive, Four, 0.95f},
         {mint, coral, cream, skyBlue, yellow, pink, red}, {}, {}, DressMicrocar},
        {111, "Off-Roader", offRoader, {2000, 115, 5.4f, FourWheelDrive, Six, 0.92f, 1.5f},
         {midnight, olive, sandstone, wine}, {}, {}, DressOffRoader},
        {112, "SWAT Van", armouredVan, {3400, 105, 4.6f, FourWheelDrive, Diesel, 0.9f},
         {}, navy, navy, DressSwatVan, SwatCar, Vec3{0, 2.41f, 0.6f}},
        {113, "Estate", estate, {1600, 120, 5.4f, RearWheelDrive, Six, 0.95f, 1.5f},
         {midnight, cream, navy, darkGreen, wine, silver, teal}, {}, {}, DressEstate},
        {114, "FBI Wagon", agencyWagon, {2300, 135, 6.6f, FourWheelDrive, Eight},
         {midnight}, {}, {}, DressAgencyWagon, FBICar, Vec3{0, 1.91f, 0.2f}},
        {115, "Taxi", taxi, {1500, 115, 5.4f, RearWheelDrive, Six}, {}, yellow, yellow, DressTaxi},
    };
    return designs;
}

// clang-format on

}  // namespace corvadine::content
