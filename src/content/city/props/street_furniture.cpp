/*
 * Shapes the things that stand along streets, in yards and in parks from a few cones, boxes and
 * quads, in metres about a foot at the origin. A function adds its pieces to the builder it is
 * given and keeps nothing between calls. The variant picks a colour or an extra piece; where it
 * indexes a table of paints nothing checks it, so callers must keep it in range. The lamps and
 * signals are built around named positions such as streetLampBulb and signalHeads, so their
 * housings follow when those move.
 */
#include "content/city/props/prop_models.h"
#include "content/kit/palette.h"

namespace corvadine::content::town::model {
namespace {

using Ends = MeshBuilder::Ends;

constexpr Color lampPaint = Color::Hex(0x46525E);
constexpr Color parkPaint = Color::Hex(0x2F4A42);
constexpr Finish bulb = Finish(palette::lamplight).LitAtNight();

/// In lengths, so that it can break into them.
void Pole(MeshBuilder& mesh, float height, float footRadius, float topRadius, Color paint) {
    // Neighbouring lengths agree on the radius at their joint, as both take it from the same
    // fraction of the height. A street lamp of 6.6 m has joints at 2.2 and 4.4 m, with radii of
    // about 0.097 and 0.083.
    constexpr int lengths = 3;
    for (int length = 0; length < lengths; ++length) {
        const float from = static_cast<float>(length) / lengths, to = from + 1.f / lengths;
        mesh.Cone({0, from * height, 0}, {0, to * height, 0}, Lerp(footRadius, topRadius, from),
                  Lerp(footRadius, topRadius, to), paint, 5, Ends::Open);
    }
    mesh.Cone({}, {0, 0.8f, 0}, footRadius * 1.9f, footRadius, paint.Shaded(0.85f), 5, Ends::Open);
}

/// It hangs across the pavement's edge, to be seen from along the street.
void Banner(MeshBuilder& mesh, Color color) {
    for (float yaw : {90.f, -90.f}) {
        const auto face = mesh.At({0, 4.9f, 0.5f}, {0, yaw, 0});
        mesh.Panel({}, {0.7f, 1.7f}, Finish(color).LitAtNight(0.45f));
        mesh.Quad({-0.22f, 0.2f, -0.01f}, {0, 0.55f, -0.01f}, {0.22f, 0.2f, -0.01f}, {0, -0.15f, -0.01f},
                  Finish(palette::yellow).LitAtNight(0.45f));
    }
}

void SignalHead(MeshBuilder& mesh, Vec3 centre) {
    constexpr Color lenses[] = {palette::signalRed, palette::signalAmber, palette::signalGreen};
    // The case ends 0.01 behind the centre, so the lenses, which lie in the centre's own plane,
    // stay just clear of its front.
    mesh.Box(centre - Vec3{0, 0, 0.16f}, {0.44f, 1.2f, 0.3f}, palette::black);
    mesh.Box(centre - Vec3{0, 0, 0.2f}, {0.62f, 1.38f, 0.05f}, palette::yellow);
    for (int lamp = 0; lamp < 3; ++lamp) {
        const auto lens = mesh.At(centre + Vec3{0, static_cast<float>(1 - lamp) * signalLampPitch, 0}, {90, 0, 0});
        mesh.Disc({}, signalLampRadius, lenses[lamp].Shaded(0.25f), 6);
    }
}

}  // namespace

void StreetLamp(MeshBuilder& mesh, int variant) {
    if (variant > 0) Banner(mesh, variant == 1 ? palette::red : palette::teal);
    Pole(mesh, 6.6f, 0.11f, 0.07f, lampPaint);
    // Starts inside the top of the pole, as the next piece starts inside the end of this one,
    // which covers the open ends at both bends.
    mesh.Cone({0, 6.55f, 0}, {0, 7.2f, 0.7f}, 0.07f, 0.06f, lampPaint, 4, Ends::Open);
    mesh.Cone({0, 7.18f, 0.66f}, {0, 7.25f, 1.6f}, 0.06f, 0.05f, lampPaint, 4, Ends::Open);
    mesh.TaperedBox(streetLampBulb + Vec3{0, 0.08f, 0}, {0.44f, 1.05f}, {0.26f, 0.9f}, 0.18f, lampPaint);
    // The glass reaches from 0.06 below the bulb to 0.08 above it, where the housing begins, so
    // neither piece can be moved alone.
    mesh.TaperedBox(streetLampBulb - Vec3{0, 0.06f, 0}, {0.24f, 0.6f}, {0.38f, 0.85f}, 0.14f, bulb);
}

void Lantern(MeshBuilder& mesh, int) {
    Pole(mesh, 3.6f, 0.08f, 0.05f, parkPaint);
    mesh.TaperedBox(lanternBulb - Vec3{0, 0.27f, 0}, {0.22f, 0.22f}, {0.42f, 0.42f}, 0.52f, bulb);
    mesh.TaperedBox(lanternBulb + Vec3{0, 0.25f, 0}, {0.56f, 0.56f}, {0.05f, 0.05f}, 0.3f, parkPaint);
}

void TrafficLight(MeshBuilder& mesh, int) {
    const Vec3 hanging = signalHeads[0];
    Pole(mesh, 6, 0.13f, 0.1f, lampPaint);
    mesh.Cone({0, 5.5f, -0.1f}, {hanging.x, 5.7f, -0.1f}, 0.09f, 0.06f, lampPaint, 4, Ends::Open);
    for (Vec3 head : signalHeads) SignalHead(mesh, head);
}

void Bench(MeshBuilder& mesh, int) {
    mesh.OnBothSides([&] {
        mesh.Block({0.45f, 0.42f, 0.03f}, {0.9f, 0.06f, 0.48f}, palette::lightWood);
        for (float y : {0.56f, 0.73f}) mesh.Block({0.45f, y, -0.24f}, {0.9f, 0.13f, 0.05f}, palette::lightWood);
        mesh.Block({0.72f, 0, 0.02f}, {0.07f, 0.42f, 0.44f}, parkPaint);
        mesh.Block({0.72f, 0, -0.29f}, {0.07f, 0.84f, 0.06f}, parkPaint);
    });
}

void Bin(MeshBuilder& mesh, int) {
    mesh.Cone({}, {0, 0.5f, 0}, 0.23f, 0.26f, palette::darkGreen, 7, Ends::Open);
    mesh.Cone({0, 0.5f, 0}, {0, 0.82f, 0}, 0.26f, 0.28f, palette::darkGreen, 7, Ends::Open);
    mesh.Cone({0, 0.82f, 0}, {0, 1, 0}, 0.31f, 0.2f, palette::steel, 7);
}

void Hydrant(MeshBuilder& mesh, int) {
    mesh.Cone({}, {0, 0.42f, 0}, 0.16f, 0.12f, palette::red, 6, Ends::Open);
    mesh.Cylinder({0, 0.42f, 0}, {0, 0.66f, 0}, 0.12f, palette::red, 6, Ends::Open);
    mesh.Cone({0, 0.66f, 0}, {0, 0.84f, 0}, 0.17f, 0.04f, palette::yellow, 6);
    mesh.Cylinder({-0.22f, 0.5f, 0}, {0.22f, 0.5f, 0}, 0.065f, palette::lightGrey, 5);
}

void Mailbox(MeshBuilder& mesh, int) {
    mesh.Block({}, {0.3f, 0.4f, 0.3f}, palette::navy);
    mesh.ExtrudeX({{-0.26f, 0.4f}, {0.26f, 0.4f}, {0.26f, 1.1f}, {0.14f, 1.28f}, {-0.14f, 1.28f}, {-0.26f, 1.1f}},
                  -0.26f, 0.26f, palette::blue);
    // This block and the next run right through the body and stand out 0.01 at either end: 0.54
    // against the body's 0.52. Flush ends would flicker.
    mesh.Block({0, 0.95f, 0}, {0.36f, 0.07f, 0.54f}, palette::black);
    mesh.Block({0, 0.6f, 0}, {0.54f, 0.18f, 0.28f}, palette::white);
}

void Dumpster(MeshBuilder& mesh, int variant) {
    constexpr Color paints[] = {palette::darkGreen, palette::blue, palette::rust};
    mesh.Block({}, {1.6f, 0.2f, 0.8f}, palette::black);
    mesh.TaperedBox({0, 0.15f, 0}, {1.85f, 0.95f}, {2, 1.15f}, 1, paints[variant]);
    mesh.TaperedBox({0, 1.15f, 0}, {2.06f, 1.2f}, {1.9f, 0.7f}, 0.2f, palette::charcoal, {0, -0.2f});
}

void Crates(MeshBuilder& mesh, int variant) {
    const auto crate = [&](Vec3 foot, float size, float yaw) {
        const auto there = mesh.At(foot, {0, yaw, 0}, Vec3::one * size);
        mesh.Block({}, {0.94f, 0.99f, 0.94f}, palette::lightWood);
        for (float y : {0.f, 0.43f, 0.86f}) mesh.Block({0, y, 0}, {1, 0.12f, 1}, palette::wood);
    };
    crate({-0.6f, 0, 0}, 1.15f, 0);
    crate({0.62f, 0, 0}, 1.1f, 7);
    // Rests on the first crate, whose body is 0.99 * 1.15, or about 1.14, high. Resize that one
    // and this foot must change too.
    if (variant > 0) crate({-0.3f, 1.14f, 0}, 0.85f, 24);
}

void Barrels(MeshBuilder& mesh, int variant) {
    constexpr Color paints[] = {palette::blue, palette::red, palette::yellow, palette::teal};
    for (int index = 0; Vec3 foot : {Vec3{-0.33f, 0, -0.27f}, {0.33f, 0, -0.27f}, {0, 0, 0.3f}}) {
        // The first two barrels share a paint and the third takes the next one: variant 1 gives
        // red, red and yellow. The last usable variant is therefore 2, one less than the table
        // alone would allow.
        const Color paint = paints[variant + index++ / 2];
        mesh.Cylinder(foot, foot.WithY(0.92f), 0.3f, paint, 7);
        mesh.Cylinder(foot.WithY(0.36f), foot.WithY(0.56f), 0.31f, palette::lightGrey, 7, Ends::Open);
    }
}

void PicketFence(MeshBuilder& mesh, int) {
    constexpr int pickets = 11;
    constexpr float length = 4, halfWidth = 0.09f;
    // Flat boards, with a face for each side.
    for (float yaw : {0.f, 180.f}) {
        const auto side = mesh.At({}, {0, yaw, 0});
        for (int picket = 0; picket < pickets; ++picket) {
            // Centres lie 4 / 11 m apart, from -1.82 to 1.82, which leaves half a gap at both ends
            // so that fences set end to end keep the rhythm. The row is symmetric, so the turned
            // side falls on the same boards.
            const float x = ((static_cast<float>(picket) + 0.5f) / pickets - 0.5f) * length;
            mesh.Quad({x - halfWidth, 0, 0}, {x - halfWidth, 0.9f, 0}, {x + halfWidth, 0.9f, 0}, {x + halfWidth, 0, 0},
                      palette::white);
        }
    }
    // Thicker than the flat boards, which stand in its middle plane, so it shows 0.03 in front of
    // them on both sides.
    mesh.Block({0, 0.6f, 0}, {length, 0.09f, 0.06f}, palette::white.Shaded(0.92f));
}

}  // namespace corvadine::content::town::model
