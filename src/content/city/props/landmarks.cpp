/*
 * Builds the meshes of the town's large single pieces, from fountains and a bandstand to a crane,
 * a lighthouse and a big wheel. Each public builder adds its shapes to the `MeshBuilder` it is
 * given, around an origin on the ground; `variant` picks a paint for the tank and the crane and is
 * ignored by the others. Lathe profiles are pairs of radius and height, traced in one sense: up an
 * outer side, inwards over a top, outwards along an underside. Frames from `mesh.At` last as long
 * as the variable that holds them, so they need a name even though nothing reads it.
 */
#include "content/city/props/prop_models.h"
#include "content/kit/palette.h"

namespace corvadine::content::town::model {
namespace {

using Ends = MeshBuilder::Ends;
using Shading = MeshBuilder::Shading;

constexpr Finish spray = Finish(Color::Hex(0xD5EEF5)).LitAtNight(0.7f);
constexpr Finish stillWater = Finish(palette::shallows).Glossy(0.8f).LitAtNight(0.45f);

/// Two bowls on a column, with water running over.
void Cascade(MeshBuilder& mesh) {
    // Both bowls come from one profile: out to 1.7 m for the lower, back in to the column, then
    // out to 0.9 m for the upper. The water and the lathe use the same number of sides so that
    // their corners line up.
    constexpr int sides = 8, jets = 6;
    mesh.Lathe(
        {{0.7f, 0}, {0.35f, 1.2f}, {1.7f, 1.7f}, {1.7f, 1.85f}, {0.25f, 1.8f}, {0.2f, 2.6f}, {0.9f, 2.95f}, {0, 3}},
        palette::marble, sides, Shading::Flat);
    // Lies 1 cm above the rim, so that marble and water do not share a plane and flicker.
    mesh.Disc({0, 1.86f, 0}, 1.5f, stillWater, sides);
    mesh.Cone({0, 2.9f, 0}, {0, 4.1f, 0}, 0.18f, 0, spray, 4, Ends::Open);
    for (int jet = 0; jet < jets; ++jet) {
        const auto turned = mesh.At({}, {0, static_cast<float>(jet) * 360 / jets, 0});
        // Starts inside the lower bowl and comes down 2.4 m from the middle. Whatever basin
        // surrounds the cascade has to be wider than that.
        mesh.Tube({{0, 1.85f, 1.55f}, {0, 1.6f, 2}, {0, 0.1f, 2.4f}}, 0.06f, spray, 3);
    }
}

/// A bar with few faces, for frames that are seen from far off.
void Strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Finish finish) {
    mesh.Cylinder(from, to, radius, finish, 4, Ends::Open);
}

}  // namespace

void Fountain(MeshBuilder& mesh, int) {
    constexpr int sides = 8;
    mesh.Lathe({{3.8f, 0}, {3.8f, 0.6f}, {3.3f, 0.6f}, {3.3f, 0.3f}}, palette::marble, sides, Shading::Flat);
    // The radius of 3.55 lies between the wall's inner 3.3 and outer 3.8, so the water ends inside
    // the marble without a gap. It also hides that the basin has no floor.
    mesh.Disc({0, 0.42f, 0}, 3.55f, stillWater, sides);
    Cascade(mesh);
}

/// Four walls round a rectangle.
void Walls(MeshBuilder& mesh, Vec2 inside, float thickness, float height) {
    for (float hand : {-1.f, 1.f}) {
        mesh.Block({0, 0, hand * (inside.y + thickness) / 2}, {inside.x + 2 * thickness, height, thickness},
                   palette::marble);
        mesh.Block({hand * (inside.x + thickness) / 2, 0, 0}, {thickness, height, inside.y}, palette::marble);
    }
}

void Pond(MeshBuilder& mesh, int) {
    Walls(mesh, pondSize, pondRim, pondWallHeight);
    // The cascade's jets fall inside a ring, which keeps cars from under its bowl.
    Walls(mesh, pondRingSize, pondRing, pondWallHeight);
    // Comes after the walls, which must keep their true size. The enlarged cascade's jets land 2.4
    // * 1.6 = 3.84 m from the middle.
    const auto larger = mesh.At({}, {}, Vec3::one * 1.6f);
    Cascade(mesh);
}

void Bandstand(MeshBuilder& mesh, int) {
    constexpr int sides = bandstandSides;
    mesh.Cylinder({}, {0, 0.25f, 0}, 5, palette::marble, sides);
    for (int side = 0; side < sides; ++side) {
        const auto turned = mesh.At({}, {0, (static_cast<float>(side) + 0.5f) * 360 / sides, 0});
        // The column starts 5 cm below the top of the floor, which hides its open end.
        Strut(mesh, {0, 0.2f, bandstandColumnRing}, {0, bandstandColumnTop, bandstandColumnRing}, 0.16f,
              palette::white);
    }
    // The ceiling and the inner side of the fascia, which glow at night. The roof follows as a
    // second profile because it has another finish.
    mesh.Lathe({{0, 4.2f}, {4.6f, 4.1f}, {4.6f, 3.8f}, {4.75f, 3.8f}, {4.75f, 4.2f}},
               Finish(palette::cream).LitAtNight(0.8f), sides, Shading::Flat);
    mesh.Lathe({{4.6f, 4.15f}, {5.7f, 4.2f}, {2.4f, 5.6f}, {0.5f, 7.2f}, {0, 8.6f}}, palette::teal, sides,
               Shading::Flat);
}

void Tank(MeshBuilder& mesh, int variant) {
    constexpr int sides = 12;
    mesh.Lathe({{5, 0}, {5, 8.4f}, {0, 9.5f}}, palette::white, sides);
    // Stands 4 cm outside the shell, as a band at the same radius would flicker against it.
    mesh.Lathe({{5.04f, 5.6f}, {5.04f, 7}}, variant ? palette::orange : palette::teal, sides);
    mesh.Block({0, 0, -5}, {0.7f, 9, 0.4f}, palette::steel);
}

void Crane(MeshBuilder& mesh, int variant) {
    const Color paint = variant ? palette::yellow : palette::red;
    constexpr float deck = 22, gauge = 3.6f, halfSpan = 6;
    const Vec3 apex{0, 36, 2};
    // Builds one half, which is repeated with x mirrored. Struts and cables that lead to `apex`
    // therefore meet at x = 0.
    mesh.OnBothSides([&] {
        for (float z : {-gauge, gauge}) {
            mesh.Block({halfSpan, 0, z}, {0.9f, deck, 0.9f}, paint);
            mesh.Block({halfSpan, 0, z}, {2.6f, 1.1f, 1.1f}, palette::charcoal);
            // Runs from x = -0.5 to 6.5, so the two halves overlap in the middle and leave no
            // seam.
            mesh.Box({halfSpan / 2, deck, z}, {halfSpan + 1, 1.2f, 1}, paint);
            mesh.Box({halfSpan / 2, 8, z}, {halfSpan, 0.9f, 0.7f}, paint);
            Strut(mesh, {halfSpan, 8, z}, {0, deck, z}, 0.25f, paint);
        }
        mesh.Box({halfSpan, 12, 0}, {0.7f, 0.8f, 2 * gauge}, paint);
        Strut(mesh, {halfSpan, 12, -gauge}, {halfSpan, deck, gauge}, 0.25f, paint);
        // The two booms reach from z = -11 to 33. Their underside is at `deck + 0.6`, exactly the
        // top of the cross beams, so a change to either height needs one to the other.
        mesh.Box({1.4f, deck + 1.3f, 11}, {0.8f, 1.4f, 44}, paint);
        Strut(mesh, {halfSpan * 0.6f, deck, gauge}, apex, 0.35f, paint);
        for (float z : {-10.f, 18.f, 31.f}) Strut(mesh, apex, {1.4f, deck + 2, z}, 0.12f, palette::lightGrey);
        // Ends at 17 m, just inside the yellow beam below, whose top is at 17.05. Both heights are
        // fixed and do not follow `deck`.
        Strut(mesh, {1, deck, 19}, {1, 17, 19}, 0.06f, palette::black);
    });
    mesh.Box({0, deck + 3.8f, -6.5f}, {6, 3.6f, 8}, palette::white);
    mesh.Box({0, deck - 0.7f, 15}, {2.4f, 2.4f, 3}, Finish(palette::cream).LitAtNight(0.8f));
    mesh.Box({0, 16.8f, 19}, {10, 0.5f, 2.2f}, palette::yellow);
    mesh.Box(apex, Vec3::one * 0.9f, Finish(palette::signalRed).LitAtNight());
}

void Lighthouse(MeshBuilder& mesh, int) {
    constexpr int sides = 10, bands = 5;
    constexpr float gallery = 23.5f;
    // Gives radius and height as one profile point on the tapering tower. Neighbouring bands ask
    // for the same height at their joint and so meet without a step: at 9.4 m both get a radius of
    // 2.62.
    const auto girth = [](float y) { return Vec2{Lerp(3.1f, 1.9f, y / gallery), y}; };
    mesh.Lathe({{3.6f, 0}, {3.6f, 1}, {3, 1.2f}}, palette::concrete, sides);
    for (int band = 0; band < bands; ++band) {
        const float from = gallery * static_cast<float>(band) / bands;
        mesh.Lathe({girth(from), girth(from + gallery / bands)},
                   Finish(band % 2 ? palette::red : palette::white).LitAtNight(0.25f), sides);
        // Takes the wall's radius about halfway up the window and sinks the glass 0.2 m further
        // in, so that the taper leaves no gap behind it.
        mesh.Block({0, from + 1.2f, girth(from + 2).x - 0.2f}, {0.7f, 1.5f, 0.5f}, palette::darkGlass);
    }
    // Begins a metre lower with a radius of 1.9, where the tower still has 1.95, so the joint is
    // hidden in the wall.
    mesh.Lathe({{1.9f, gallery - 1}, {3, gallery}, {3, gallery + 0.9f}, {0, gallery + 0.5f}}, palette::charcoal, sides);
    mesh.Lathe({{1.5f, gallery}, {1.5f, gallery + 3.2f}}, Finish(palette::lamplight).Glossy().LitAtNight(), sides);
    mesh.Lathe({{0, gallery + 3.2f}, {2.1f, gallery + 3.2f}, {0.3f, gallery + 5}, {0, gallery + 6.4f}}, palette::red,
               sides);
}

namespace {

// Place 0 is at the bottom of the wheel. An index equal to the number of cabins comes round to the
// start again, which lets a ring close with `index + 1`.
Vec3 OnBigWheel(int index, float reach) {
    return bigWheelHub + Quat::Euler(0, 0, static_cast<float>(index) * 360 / bigWheelCabins) * Vec3{0, -reach, 0};
}

}  // namespace

// Uses the same sum as the mesh, so whatever is fixed to a pin agrees with the cabins drawn there.
Vec3 BigWheelPin(int cabin) {
    return OnBigWheel(cabin, bigWheelRadius);
}

void BigWheel(MeshBuilder& mesh, int) {
    constexpr int cabins = bigWheelCabins;
    constexpr float radius = bigWheelRadius, halfWidth = bigWheelRimOut;
    constexpr Color paints[] = {palette::red,  palette::yellow, palette::teal, palette::orange,
                                palette::blue, palette::pink,   palette::green};
    const Vec3 hub = bigWheelHub;
    const auto onRim = OnBigWheel;
    mesh.Block({}, {9, 0.25f, 8}, palette::lightWood);
    for (float side : {-1.f, 1.f}) {
        mesh.OnBothSides([&] {
            Strut(mesh, {bigWheelFeet.x, 0, side * bigWheelFeet.y}, hub.WithZ(side * bigWheelFrameTop),
                  bigWheelStrutRadius, palette::white);
        });
        const Vec3 aside{0, 0, side * halfWidth};
        for (int index = 0; index < cabins; ++index) {
            const Vec3 corner = onRim(index, radius) + aside;
            Strut(mesh, hub + aside, corner, 0.13f, Finish(palette::white).LitAtNight(0.75f));
            // The rim is made of straight pieces from one cabin's place to the next, and the ring
            // at 0.6 of the radius likewise.
            Strut(mesh, corner, onRim(index + 1, radius) + aside, 0.24f, Finish(palette::coral).LitAtNight());
            Strut(mesh, onRim(index, radius * 0.6f) + aside, onRim(index + 1, radius * 0.6f) + aside, 0.15f,
                  Finish(palette::skyBlue).LitAtNight());
        }
    }
    mesh.Cylinder(hub.WithZ(-2.4f), hub.WithZ(2.4f), 1.3f, Finish(palette::yellow).LitAtNight());
    for (int index = 0; index < cabins; ++index) {
        const Vec3 pin = onRim(index, radius);
        const Finish paint = Finish(paints[index % std::size(paints)]).LitAtNight(0.6f);
        // Cabins are set straight down from their pin and are not turned with the wheel, so they
        // hang upright all the way round.
        mesh.TaperedBox(pin - Vec3{0, bigWheelCabinDrop, 0}, {1.6f, 1.4f}, {2.4f, 2}, 1.2f, paint);
        // The roof starts 0.7 m below the pin and is 0.7 m high, so its tip ends right at the pin.
        mesh.TaperedBox(pin - Vec3{0, 0.7f, 0}, {2.5f, 2.1f}, {0.4f, 0.4f}, 0.7f, paint);
        Strut(mesh, pin, pin - Vec3{0, 1.8f, 0}, 0.1f, palette::white);
    }
}

}  // namespace corvadine::content::town::model
