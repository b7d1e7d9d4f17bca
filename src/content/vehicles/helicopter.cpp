/*
 * Builds the police helicopter, a motionless copy of it for display, and the pad with its
 * signpost. The fuselage is lofted through a table of ribs, and the fittings, lights and collision
 * shapes are placed by the same few constants, so that they stay together. BuildHelicopter first
 * makes the vehicle, then its look, and only then the controller, because the rotors hang on the
 * look's model and the controller needs the vehicle's rigid body. Meshes are made once and shared
 * between the flying machine and the copy.
 */
#include "content/vehicles/helicopter.h"

#include "content/city/city_light.h"
#include "content/kit/lettering.h"
#include "content/kit/models.h"
#include "content/plan/island.h"
#include "content/plan/places.h"
#include "content/plan/sites.h"
#include "content/vehicles/vehicle_parts.h"
#include "content/vehicles/vehicle_sounds.h"
#include "net/model/vehicle_models.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/lens_flare.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/ground_shadow.h"
#include "world/vehicles/heli_controller.h"
#include "world/vehicles/helicopter_lights.h"

namespace corvadine::content {
namespace {

using finish::Lacquer;
using Ring = MeshBuilder::Ring;

// The origin is on the ground below the mast.
constexpr Vec3 mainHub{0, 3.05f, 0};
// Set to the left of the fin, which is only 0.045 thick to either side, so the blades turn clear
// of it.
constexpr Vec3 tailHub{-0.2f, 2.35f, -6.05f};
// The red lamp, its flare and a corner of the collision hull all use this point, which lies on the
// upper edge of the fin's outline in AddFuselage.
constexpr Vec3 finTip{0, 3.15f, -6.45f};
// The lamp's housing, its lens and the beam all start here.
constexpr Vec3 searchlight{0, 0.42f, 1.75f};
constexpr float rotorRadius = 4.9f;
constexpr float skidX = 1.05f;

/// A rib of the fuselage. The blue belly ends at the waist, where the white back or the canopy begins.
struct Rib {
    float z, halfWidth, bottom, waist, top;

    Ring Belly() const { return Half(bottom); }
    Ring Back() const { return Half(top); }

    // Six points from the right side over the crest to the left. A share of 0 is the waist and 1
    // the crest, which may lie above or below it. For the rib at z -0.45 the second point is at
    // 1.35 + 0.6 * 0.97 = 1.93 in the back and at 0.84 in the belly. Both halves begin and end at
    // the same waist points, so no gap opens between them.
    Ring Half(float crest) const {
        const auto at = [&](float x, float share) { return Vec3{halfWidth * x, Lerp(waist, crest, share), z}; };
        return {at(1, 0), at(0.92f, 0.6f), at(0.5f, 1), at(-0.5f, 1), at(-0.92f, 0.6f), at(-1, 0)};
    }
};

// From the tail to the nose. The lofts join neighbours in this order, so a new rib must go in by
// its z, and one put in before the canopy shifts firstGlazedRib.
constexpr Rib ribs[] = {
    {-6.2f, 0.1f, 1.95f, 2.05f, 2.15f},  {-2.5f, 0.32f, 1.5f, 1.8f, 2.15f},   {-1.4f, 0.85f, 0.62f, 1.35f, 2.3f},
    {-0.45f, 0.92f, 0.5f, 1.35f, 2.32f}, {0.95f, 0.92f, 0.5f, 1.35f, 2.3f},   {1.75f, 0.78f, 0.55f, 1.25f, 2.02f},
    {2.4f, 0.48f, 0.72f, 1.12f, 1.45f},  {2.68f, 0.18f, 0.92f, 1.05f, 1.12f},
};
// The rib at z -0.45 belongs to both the back and the canopy, so that the white skin and the glass
// meet there.
constexpr std::size_t firstGlazedRib = 3;

// Even seats are on the left, and 0 and 1 are in front. Seat 3, for example, is at x 0.42 and z
// 0.05. From 4 on the places would repeat those of the rear row.
Vec3 SeatAt(int seat) {
    return {seat % 2 == 0 ? -0.42f : 0.42f, 1.3f, seat < 2 ? 1.05f : 0.05f};
}

void AddFuselage(Coachwork& work) {
    std::vector<Ring> belly, back, canopy;
    for (std::size_t i = 0; i < std::size(ribs); ++i) {
        belly.push_back(ribs[i].Belly());
        if (i <= firstGlazedRib) back.push_back(ribs[i].Back());
        if (i >= firstGlazedRib) canopy.push_back(ribs[i].Back());
    }
    work.paint.Loft(belly, work.coat);
    work.secondPaint.Loft(back, work.secondCoat);
    // With open ends, no pane crosses the cabin at the canopy's rear rib.
    work.glass.Loft(canopy, finish::window, MeshBuilder::Shading::Flat, MeshBuilder::Ends::Open);

    // The second canopy ring is the rib at z 0.95, so this tube frames the glass there. The strip
    // after it repeats the tops of the last four ribs and must be changed along with them.
    work.secondPaint.Tube(canopy[1], 0.045f, work.secondCoat, 4);
    work.secondPaint.Tube({{0, 2.3f, 0.95f}, {0, 2.02f, 1.75f}, {0, 1.45f, 2.4f}, {0, 1.12f, 2.68f}}, 0.035f,
                          work.secondCoat, 4);
    work.secondPaint.BevelBox({0, 2.31f, 0.25f}, {1.05f, 0.08f, 1.5f}, 0.03f, work.secondCoat);
    work.paint.TaperedBox({0, 2.25f, -0.6f}, {0.95f, 2.7f}, {0.6f, 1.6f}, 0.45f, work.coat, {0, 0.1f});
    // The fin's outline is given as z and y, then thickened along x.
    work.paint.ExtrudeX({{-5.6f, 2.1f}, {-6.25f, 3.15f}, {-6.6f, 3.15f}, {-6.3f, 2.05f}, {-6.45f, 1.4f}, {-6.2f, 1.4f}},
                        -0.045f, 0.045f, work.coat);
    work.secondPaint.BevelBox({0, 2, -4.7f}, {1.9f, 0.06f, 0.45f}, 0.02f, work.secondCoat);
    // The text lies 0.01 outside the half width of 0.92 that the ribs before and behind it share.
    Coachwork::Inscribe(work.trim, "POLICE", {0.93f, 1.12f, 0.25f}, 0.26f, palette::white);
}

void AddFittings(Coachwork& work) {
    MeshBuilder& mesh = work.trim;
    mesh.Cylinder({0, 2.6f, 0}, mainHub, 0.08f, palette::steel);
    mesh.OnBothSides([&] {
        // The tube's radius equals the height of its middle, 0.05, so the skids just touch the
        // ground.
        mesh.Tube({{skidX, 0.05f, -1.4f}, {skidX, 0.05f, 1.7f}, {skidX, 0.25f, 2.1f}}, 0.05f, palette::gunMetal);
        for (float z : {-0.8f, 1.1f})
            mesh.Tube({{skidX, 0.05f, z}, {0.92f, 0.45f, z}, {0.4f, 0.6f, z}}, 0.045f, palette::gunMetal);
        mesh.Cylinder({0.22f, 2.45f, -1.5f}, {0.28f, 2.52f, -2.1f}, 0.11f, palette::gunMetal);
        // The plates close the tips of the stabiliser, which is 1.9 wide and so ends at 0.95.
        mesh.Box({0.95f, 2, -4.7f}, {0.04f, 0.4f, 0.4f}, Lacquer(palette::gold));
    });
    for (int seat = 0; seat < 4; ++seat)
        mesh.Block(SeatAt(seat) + Vec3{0, 0, -0.22f}, {0.48f, 0.55f, 0.12f}, palette::darkGrey);
    mesh.TaperedBox({0, 1.2f, 1.85f}, {1.1f, 0.4f}, {0.9f, 0.2f}, 0.35f, finish::plastic);
    mesh.Cylinder(searchlight + Vec3{0, 0.15f, -0.12f}, searchlight, 0.15f, palette::gunMetal);
    work.lamps.Sphere(searchlight, Vec3::one * 0.13f, Finish(palette::headlight).LitAtNight(), 6);
    work.lamps.Sphere(finTip, Vec3::one * 0.07f, Finish(palette::signalRed).LitAtNight(), 6);
    // The pilot is part of the look and sits in seat 0. AddDriver wants a point near the
    // shoulders, hence the 0.3 above the seat.
    work.AddDriver(SeatAt(0) + Vec3::up * 0.3f, palette::navy, true);
}

const VehicleMeshes& Meshes() {
    static const VehicleMeshes meshes = [] {
        // The two finishes are the first members of Coachwork, so their order decides that the
        // belly is blue and the back white.
        Coachwork work{Lacquer(Color::Hex(0x2F5FB3)), Lacquer(palette::white)};
        AddFuselage(work);
        AddFittings(work);
        work.AddShadow({1.6f, 4.2f}, 0.3f);
        return work.Build();
    }();
    return meshes;
}

/// It lies level, unless `tilt` stands it up.
MeshPtr Rotor(float radius, float chord, float bladeGapDegrees, Vec3 tilt) {
    MeshBuilder mesh;
    // The blades turn inside this tilted frame, so the tail rotor's are spread round its own axle.
    const auto plane = mesh.At({}, tilt);
    mesh.Cylinder({0, -0.06f, 0}, {0, 0.08f, 0}, chord * 0.7f, palette::gunMetal);
    // The gap sets the number of blades: 90 gives four, at 45, 135, 225 and 315 degrees, and 180
    // gives two. It must be above zero or the loop never ends.
    for (float degrees = 45; degrees < 360; degrees += bladeGapDegrees) {
        const auto blade = mesh.At({}, {0, degrees, 0});
        mesh.BoxBetween({-chord / 2, -0.015f, 0}, {chord / 2, 0.015f, radius * 0.9f}, palette::charcoal);
        mesh.BoxBetween({-chord / 2, -0.015f, radius * 0.9f}, {chord / 2, 0.015f, radius}, palette::yellow);
    }
    return mesh.Build();
}

/// The main rotor and the tail rotor.
std::pair<Object&, Object&> AddRotors(Object& model) {
    static const MeshPtr main = Rotor(rotorRadius, 0.26f, 90, {}), tail = Rotor(0.75f, 0.14f, 180, {0, 0, 90});
    return {AddModel(model, "MainRotor", main, SolidMaterial(), {mainHub}).object(),
            AddModel(model, "TailRotor", tail, SolidMaterial(), {tailHub}).object()};
}

/// What the eye makes of the turning blades: a smoky disc in the ring of their yellow tips.
Object& AddRotorBlur(Object& rotor) {
    static const MeshPtr disc = [] {
        constexpr int sides = 32;
        // Where the blades turn yellow in Rotor, at 4.41 of 4.9. The two shares of 0.9 must agree
        // for the blur to match the blades.
        constexpr float tips = 0.9f * rotorRadius;
        MeshBuilder mesh;
        mesh.Disc({}, tips, palette::charcoal.WithAlpha(0.2f), sides);
        mesh.Lathe({{rotorRadius, 0}, {tips, 0}}, palette::yellow.WithAlpha(0.2f), sides);
        return mesh.Build();
    }();
    // The disc is a child of the rotor and starts hidden, while the blades are shown. The
    // controller is handed it to switch.
    Object& blur = AddModel(rotor, "Blur", disc, FlatMaterial()).object();
    blur.SetActive(false);
    return blur;
}

void AddLights(VehicleInfo& vehicle) {
    static const MeshPtr cone = [] {
        MeshBuilder mesh;
        // Three flat sheets crossed at 60 degrees pass for a solid cone, since one alone would
        // vanish when seen edge on.
        for (float degrees : {0.f, 60.f, 120.f}) {
            const auto sheet = mesh.At({}, {0, 0, degrees});
            AddLightFan(mesh, {{-0.15f, 0, 0}, {0.15f, 0, 0}}, {{-5, 0, 32}, {5, 0, 32}},
                        palette::headlight.WithAlpha(0.16f));
        }
        return mesh.Build();
    }();
    vehicle.beams =
        AddModel(vehicle.object(), "Searchlight", cone, BeamMaterial(), {searchlight, Quat::Euler(35, 0, 0)}).object();
    // The glare is a child of the beam, so both go on and off together, and they start off.
    AddFlare(*vehicle.beams, "Glare", {}, palette::headlight, 1.5f);
    vehicle.beams->SetActive(false);

    LensFlare& beacon = AddFlare(vehicle.object(), "Beacon", finTip, palette::signalRed, 1.2f);
    beacon.object().Add<HelicopterLights>().lensFlare = beacon;
}

void AddController(VehicleInfo& vehicle, Object& model) {
    auto& flight = vehicle.object().Add<HeliController>();
    vehicle.heliController = flight;
    flight.vehicleInfo = vehicle;
    flight.m_Rigidbody = vehicle.object().Get<RigidBody>();
    // Well below the rotor's hub at 3.05 and above the skids.
    flight.m_Rigidbody->SetCenterOfMass({0, 1, 0});
    flight.m_Rigidbody->drag = 0.25f;
    flight.m_Rigidbody->angularDrag = 1;
    flight.warningBeepAudioclip = WarningBeepSound();
    // The long tail makes it slow to turn.
    flight.TurnForce = 32;
    flight.ForwardForce = 26;
    flight.ForwardTiltForce = 18;
    flight.TurnTiltForce = 20;

    const auto [main, tail] = AddRotors(model);
    flight.mainRotor = main;
    flight.tailRotor = tail;
    flight.rotorBlur = AddRotorBlur(main);
    main.Add<Interpolated>();
    tail.Add<Interpolated>();
}

CollisionMeshPtr Hull() {
    static const CollisionMeshPtr hull = [] {
        // Eleven points outline the machine: the tail, the fin's tip, the nose and four on each
        // side. The blades are left out, so they do not collide.
        std::vector<Vec3> corners{{0, 1.4f, -6.4f}, finTip, {0, 1, 2.7f}};
        for (float x : {-skidX, skidX})
            corners.insert(corners.end(),
                           {{x, 0.02f, -1.4f}, {x, 0.02f, 1.7f}, {x * 0.8f, 2.4f, -1.4f}, {x * 0.8f, 2.3f, 1.3f}});
        return MakeCollisionMesh(corners);
    }();
    return hull;
}

}  // namespace

VehicleInfo& BuildHelicopter() {
    VehicleInfo& vehicle = NewVehicle("Police Helicopter", VehicleModelInfo::helicopterId, 1600, RotorSound());
    Object& root = vehicle.object();
    vehicle.vehicleType = VehicleInfo::VehicleType::PoliceHelicopter;
    // The rotor's revs span little of the pitch range.
    vehicle.carAudio->pitchMultiplier = 1.8f;
    vehicle.carAudio->maxRolloffDistance = 110;
    // On a child of its own, so that the sound inside can be switched apart from the rest. It
    // starts off.
    vehicle.interiorAudio = root.AddChild("Cockpit").Add<AudioSource>();
    vehicle.interiorAudio->object().SetActive(false);

    const VehicleLook look = AddLook(vehicle, Meshes());
    look.shadow.object().Add<GroundShadow>();
    AddController(vehicle, look.model);
    AddLights(vehicle);
    // The two boxes meet at z -1.5, one round the cabin and the skids, the other round the tail
    // boom.
    AddColliders(
        vehicle, Hull(),
        {Bounds{{-skidX, 0, -1.5f}, {skidX, 2.35f, 2.3f}}, Bounds{{-0.25f, 1.6f, -6.4f}, {0.25f, 2.3f, -1.5f}}});
    // Its skids must hold on a roof.
    vehicle.carPhysicMaterial = {};
    // The number of seats comes from the model's entry, which must exist, as the result is used
    // unchecked. SeatAt has places for four.
    for (int seat = 0; seat < FindVehicleModel(vehicle.modelId)->seats; ++seat)
        vehicle.seats.emplace_back(root.AddChild("Seat", SeatAt(seat)));

    vehicle.cameraFocus = root.AddChild("CameraFocus", {0, 2.4f, 0});
    vehicle.viewDistance = 11.5f;
    vehicle.viewDistanceMax = 15;
    vehicle.height = 3.4f;
    return vehicle;
}

namespace {

/// The pad lies behind the station's yard, so a board on the station's front shows the way to it from the street.
void AddHelipadSign() {
    constexpr float width = 3.6f, height = 0.9f, aboveGround = 3.3f;
    const plan::Site& station = plan::SiteOf(plan::SiteId::PoliceStation1);
    // The board's right edge ends 1 short of the building's corner.
    const Vec3 centre{station.building.maxX - width / 2 - 1, plan::groundLevel + aboveGround, station.front.z};
    MeshBuilder mesh;
    // The back of the board lies on the wall and its front at -0.1. The letters and the arrow are
    // put just before that.
    mesh.Box({0, 0, -0.05f}, {width, height, 0.1f}, palette::navy);
    const Finish white = Finish(palette::white).LitAtNight();
    AddLettering(mesh, "HELIPAD", {-0.45f, 0, -0.11f}, {.height = 0.46f}, white);
    // An arrow towards the yard.
    const float tip = width / 2 - 0.2f, shaft = tip - 0.7f;
    // The shaft stops 0.05 short of the tip at 1.6, so that its square end does not show beyond
    // the arrowhead.
    mesh.Beam({shaft, 0, -0.12f}, {tip - 0.05f, 0, -0.12f}, {0.1f, 0.02f}, white);
    for (const float side : {-1.f, 1.f})
        mesh.Beam({tip - 0.3f, 0.26f * side, -0.12f}, {tip, 0, -0.12f}, {0.1f, 0.02f}, white);

    Object& sign = NewObject("HelipadSign", centre);
    MeshRenderer& board = AddModel(sign, "Board", mesh.Build());
    board.maxDistance = 200;
    CityLight(sign, plan::Area::Around(centre.x, centre.z, width, 1)).Apply(board);
}

}  // namespace

void BuildHelipad() {
    // The asphalt lies one coat above the pad's origin and the paint two, which keeps the layers
    // from flickering.
    constexpr float radius = plan::helipadRadius, coat = 0.025f;
    constexpr int sides = 32;
    MeshBuilder mesh;
    mesh.Disc({0, coat, 0}, radius, palette::asphalt, sides);
    mesh.Lathe({{radius - 0.9f, 2 * coat}, {radius - 1.4f, 2 * coat}}, palette::yellow, sides);
    // The legs of the H begin at 1.8, exactly where its bar ends, so the white pieces touch but do
    // not overlap.
    mesh.OnBothSides([&] { mesh.Floor({1.8f, -3.5f}, {2.7f, 3.5f}, 2 * coat, palette::white); });
    mesh.Floor({-1.8f, -0.45f}, {1.8f, 0.45f}, 2 * coat, palette::white);
    // Twelve lamps, 0.4 inside the rim and outside the yellow ring, which ends at 0.9 from it.
    for (float degrees = 0; degrees < 360; degrees += 30)
        mesh.Block(Quat::Yaw(degrees) * Vec3{0, 0, radius - 0.4f}, {0.22f, 0.08f, 0.22f},
                   Finish(palette::signalGreen).LitAtNight());

    const Vec3 middle = plan::Helipad().position;
    Object& pad = NewObject("Helipad", middle);
    MeshRenderer& markings = AddModel(pad, "Markings", mesh.Build());
    markings.maxDistance = 200;
    CityLight(pad, plan::Area::Around(middle.x, middle.z, radius, radius)).Apply(markings);
    AddHelipadSign();
}

// Only the look and the rotors are added: with no controller, nothing here turns the blades, and
// there is no blur, beam or beacon.
Object& AddHelicopterProp(Object& parent) {
    Object& model = AddLook(parent, Meshes()).model;
    AddRotors(model);
    return model;
}

}  // namespace corvadine::content
