/*
 * Turns a CarDesign into objects in the scene: a car that can be driven, or a prop with the same
 * look. BuildCar makes the vehicle and its controller first, then the look, because the look's
 * distant model needs the controller and the wheels need both. Lights, beams, siren, colliders and
 * seats follow, placed from the lines of the design's body. Meshes come from MeshesOf for the
 * design, while the brake lens and the pool of light are built once and shared by all cars.
 */
#include "content/vehicles/car_builder.h"

#include "content/kit/models.h"
#include "content/vehicles/car_meshes.h"
#include "content/vehicles/vehicle_parts.h"
#include "core/layers.h"
#include "net/model/vehicle_models.h"
#include "platform/base/lists.h"
#include "platform/physics/wheel.h"
#include "platform/render/lens_flare.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "world/sky/flickering_light.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_visibility.h"
#include "world/vehicles/wheel_effects.h"

namespace corvadine::content {
namespace {

/// Someone who gets out has the middle of his body at the height of his seat.
constexpr float seatHeight = 0.95f;
/// Metres per second squared. It is a little less than would lock the rear wheels.
constexpr float braking = 11;
// In the same unit as `braking`, for the whole car; AddController shares it among the driven
// wheels.
constexpr float reversingPull = 4.5f;
/// The rear tyres hold better than the front ones, so that only the handbrake makes a car spin.
constexpr float rearGripBonus = 1.25f;
/// In g. Two steering buttons need tyres that answer at once; the low centre of mass keeps such grip from tipping a
/// car.
constexpr float saloonGrip = 1.95f;

// Handed to WheelEffects as a function in place of a prefab, so each call makes a trail of its
// own.
Object& BuildSkidTrail() {
    Object& object = NewObject("SkidTrail");
    auto& trail = object.Add<TrailRenderer>(DecalMaterial());
    trail.width = 0.22f;
    trail.color = Color::Hex(0x14141A, 0.5f);
    trail.spacing = 0.35f;
    return object;
}

ParticleSystem& AddTyreSmoke(Object& root) {
    auto& smoke = root.AddChild("TyreSmoke", {}, Quat::Euler(-90, 0, 0)).Add<ParticleSystem>(SmokeMaterial());
    smoke.maxParticles = 90;
    smoke.spread = 50;
    smoke.lifetime = {0.5f, 0.9f};
    smoke.startSpeed = {0.5f, 1.4f};
    smoke.startSize = {0.4f, 0.6f};
    smoke.spin = {-60, 60};
    smoke.growth = 3;
    smoke.startColor = palette::white.WithAlpha(0.28f);
    return smoke;
}

void AddWheels(CarController& car, const CarDesign& design, Object& model) {
    // One smoke system serves all the wheels, so its limit of 90 particles holds for the whole
    // car.
    ParticleSystem& smoke = AddTyreSmoke(car.object());
    for (int i = 0; i < CarController::wheelCount; ++i) {
        Object& hub = car.object().AddChild("Wheel", design.body.Hub(i));
        hub.SetLayer(Layer::WheelCollider);

        auto& wheel = hub.Add<Wheel>();
        wheel.radius = design.body.wheelRadius;
        wheel.springHz = design.handling.springHz;
        wheel.travel = 0.13f;
        wheel.damping = 0.5f;
        wheel.forwardFriction = {.extremumSlip = 0.25f, .asymptoteValue = 0.45f, .stiffness = 1.9f};
        // Wheels 0 and 1 are the front ones, as in CarBody::Hub. With a grip of 1 the stiffness is
        // 1.95 in front and 1.95 * 1.25 = 2.44 behind.
        wheel.sidewaysFriction = {.extremumSlip = 0.3f,
                                  .asymptoteValue = 0.9f,
                                  .stiffness = saloonGrip * design.handling.grip * (i < 2 ? 1 : rearGripBonus)};

        auto& effects = hub.Add<WheelEffects>();
        effects.SetEnabled(false);
        effects.m_WheelCollider = wheel;
        effects.m_AudioSource = hub.Add<AudioSource>().Positional(4, 60);
        effects.m_AudioSource->clip = SkidSound();
        effects.m_AudioSource->loop = true;
        effects.skidParticles = smoke;
        effects.SkidTrailPrefab = BuildSkidTrail;

        // Collider, effects and visible tyre share one index, which has to stay the same in all
        // three arrays. The tyre hangs under the look rather than under the hub, though it starts
        // at the same place.
        car.m_WheelColliders[i] = wheel;
        car.m_WheelEffects[i] = effects;
        car.m_WheelMeshes[i] = AddDetail(model, "Tyre", MeshesOf(design).wheel, {design.body.Hub(i)}).object();
    }
}

CarController& AddController(VehicleInfo& vehicle, const CarDesign& design) {
    const Handling& handling = design.handling;
    auto& car = vehicle.object().Add<CarController>();
    vehicle.carController = car;
    car.vehicleInfo = vehicle;
    car.m_Rigidbody = vehicle.object().Get<RigidBody>();
    car.m_Rigidbody->drag = 0.06f;
    car.m_Rigidbody->angularDrag = 0.4f;

    const float drivenWheels = handling.drive == CarController::CarDriveType::FourWheelDrive ? 4 : 2;
    // For each metre per second squared.
    const float torque = handling.kilograms * design.body.wheelRadius;
    // Mass times radius times acceleration gives the torque for the whole car. The saloon has 1350
    // * 0.34 = 459, so its pull of 5.6 takes 2570, or 1285 when divided by two driven wheels.
    // Reversing is divided likewise, but braking by all four wheels: 459 * 11 / 4 = 1262.
    car.m_CarDriveType = handling.drive;
    car.gearbox.m_FullTorqueOverAllWheels = torque * handling.pull / drivenWheels;
    car.gearbox.m_Acceleration = 0.75f;
    car.m_ReverseTorque = torque * reversingPull / drivenWheels;
    car.m_BrakeTorque = torque * braking / CarController::wheelCount;
    // Has to match the unit of `topKph`, which is passed on unconverted.
    car.m_SpeedType = CarController::SpeedType::KPH;
    car.m_Topspeed = handling.topKph;
    car.m_CentreOfMassOffset = {0, 0.28f, 0};
    car.m_Downforce = handling.kilograms * 0.04f;
    car.m_MaximumSteerAngle = 32;
    car.m_SteerHelper = 0.3f;
    return car;
}

void AddSignalLights(VehicleInfo& vehicle, const CarBody& body) {
    static const MeshPtr brakeLens = [] {
        MeshBuilder mesh;
        mesh.Box({}, {0.37f, 0.14f, 0.05f}, Finish(palette::signalRed).Glowing());
        return mesh.Build();
    }();
    // The order fills `lights` with left brake, right brake, left reverse, right reverse. Code
    // that picks lights by index depends on it.
    for (bool brake : {true, false}) {
        for (float side : {-1.f, 1.f}) {
            // TailLight gives the right-hand lamp, and a side of -1 mirrors it. The shift towards
            // the middle comes before the mirroring, so it works inwards on both sides: the
            // saloon's brake lights are at x = ±0.57 and its reversing lights at ±0.34.
            const Vec3 at = (body.TailLight() + Vec3::left * (brake ? 0 : 0.23f)) * Vec3{side, 1, 1};
            Object& light = brake ? AddFlare(vehicle.object(), "BrakeLight", at, palette::signalRed, 0.9f).object()
                                  : AddFlare(vehicle.object(), "ReverseLight", at, palette::headlight, 0.6f).object();
            if (brake) AddModel(light, "Lens", brakeLens);
            light.SetActive(false);
            vehicle.lights.emplace_back(light);
        }
    }
}

void AddBeams(VehicleInfo& vehicle, const CarBody& body) {
    static const MeshPtr pool = [] {
        MeshBuilder mesh;
        AddLightFan(mesh, {{-1.1f, 0, 0}, {1.1f, 0, 0}}, {{-5, 0, 17}, {5, 0, 17}}, palette::lamplight.WithAlpha(0.4f));
        return mesh.Build();
    }();
    vehicle.beams = vehicle.object().AddChild("Beams");
    // High enough not to dip into the road when the car brakes.
    AddModel(*vehicle.beams, "Pool", pool, BeamMaterial(), {{0, 0.25f, body.Nose()}, Quat::Euler(-1.2f, 0, 0)})
        .maxDistance = vehicleDetailRange;
    for (float side : {-1.f, 1.f})
        AddFlare(*vehicle.beams, "Glare", body.Headlight() * Vec3{side, 1, 1} + Vec3::forward * 0.05f,
                 palette::headlight, 0.9f);
    // The pool and both glares are children of this object, so switching it turns them all on or
    // off together.
    vehicle.beams->SetActive(false);
}

void AddSiren(VehicleInfo& vehicle, Vec3 lightBar) {
    Object& object = vehicle.object().AddChild("Siren", lightBar);
    auto& siren = object.Add<PoliceSiren>();
    vehicle.policeSiren = siren;
    siren.audioSource = object.Add<AudioSource>().Positional(4, 160);
    siren.audioSource->loop = true;
    // The horn has a source of its own, so it can sound over the siren, and it is not set to loop.
    siren.hornAudioSource = object.Add<AudioSource>().Positional(8, 120);
    siren.wailSiren = WailSound();
    siren.yelpSiren = YelpSound();
    siren.prioritySiren = PrioritySound();
    siren.horn = HornSound();

    for (float x : {-0.48f, -0.22f, 0.22f, 0.48f}) {
        // Red on the left and blue on the right, by the sign of x.
        const Color color = x < 0 ? palette::signalRed : palette::signalBlue;
        Object& lamp = AddFlare(object, "Lamp", {x, 0.02f, 0}, color, 1.7f).object();
        lamp.SetActive(false);
        auto& flicker = lamp.Add<FlickeringLight>();
        flicker.baseStart = flicker.amplitude = 0.7f;
        siren.lights.emplace_back(flicker);
    }
}

}  // namespace

VehicleInfo& BuildCar(const CarDesign& design, int modelId) {
    const CarBody& body = design.body;
    VehicleInfo& vehicle =
        NewVehicle(design.name, modelId, design.handling.kilograms, EngineSound(design.handling.engine));
    vehicle.vehicleType = design.type;
    vehicle.armored = design.type == VehicleInfo::VehicleType::SwatCar;
    vehicle.car_Colors = design.paints;
    vehicle.carAudio->lowPitchMin = 2;

    CarController& car = AddController(vehicle, design);
    const VehicleLook look = AddLook(vehicle, MeshesOf(design));
    look.distant->object().Add<CarLodInfo>().carController = car;
    AddWheels(car, design, look.model);
    AddSignalLights(vehicle, body);
    AddBeams(vehicle, body);
    if (design.lightBar) AddSiren(vehicle, *design.lightBar);

    // Two boxes: the lower body over the full length up to the belt, and a cabin 0.12 narrower on
    // each side. The cabin's box starts at 0.5, below the belt, so that no gap opens between them.
    // The saloon's reaches from z = -1.15 to 0.48 and up to 1.44.
    const float x = body.width / 2;
    AddColliders(
        vehicle, MeshesOf(design).hull,
        {Bounds{{-x, 0.32f, body.Tail()}, {x, body.Belt(), body.Nose()}},
         Bounds{{0.12f - x, 0.5f, body.cabin.roofRear - 0.2f}, {x - 0.12f, body.Top(), body.cabin.roofFront + 0.2f}}});
    // The row is looked up by the design's id, not by `modelId`, which may be one of the separate
    // police ids. It is used without a check for null, so every design needs a row in
    // `vehicleModels`.
    for (int seat = 0; seat < FindVehicleModel(design.modelId)->seats; ++seat)
        vehicle.seats.emplace_back(vehicle.object().AddChild("Seat", body.Seat(seat).WithY(seatHeight)));

    vehicle.cameraFocus = vehicle.object().AddChild("CameraFocus", {0, body.Top() - 0.05f, 0});
    // The tail's z is negative, so a longer rear moves the camera back. The saloon gets 3 + 2.3 +
    // 1.44 * 0.7 = 6.31.
    vehicle.viewDistance = 3 - body.Tail() + body.Top() * 0.7f;
    vehicle.viewDistanceMax = vehicle.viewDistance + 1.3f;
    vehicle.height = 1.6f;
    return vehicle;
}

Object& AddCarProp(Object& parent, const CarDesign& design, int color) {
    const VehicleLook look = AddLook(parent, MeshesOf(design));
    // An index outside the paints leaves the look's own colours, as happens for a fixed livery,
    // which has no paints. OwnMaterial is what gets coloured, for both painted parts.
    if (HasIndex(design.paints, color))
        look.paint.OwnMaterial()->color = look.secondPaint.OwnMaterial()->color = design.paints[color];
    // The look comes without tyres; for a drivable car AddWheels adds them.
    for (int i = 0; i < CarController::wheelCount; ++i)
        AddDetail(look.model, "Tyre", MeshesOf(design).wheel, {design.body.Hub(i)});
    return look.model;
}

}  // namespace corvadine::content
