/*
 * Adds to a car what sets its model apart, by appending shapes to the mesh builders of a
 * Coachwork. Places are measured from the CarBody in a frame with x to the side, y up and z
 * towards the nose, and paired parts are built on one side and mirrored by OnBothSides. Flat
 * markings are stacked in layers: patches lie one or two films off the flank and lettering three.
 * The functions share no state but the Coachwork they are given, and nothing they add reaches the
 * collision hull, which is built from the body alone.
 */
#include "content/vehicles/car_dressing.h"

#include <utility>
#include "content/kit/lettering.h"
#include "content/vehicles/car_body.h"
#include "content/vehicles/coachwork.h"

namespace corvadine::content {
namespace {

using finish::chrome;
using finish::Lacquer;
using finish::plastic;

/// How far each layer of a livery stands off the one below.
constexpr float film = 0.006f;

/// Half the length of the flank between the wheel arches.
float DoorsReach(const CarBody& body) {
    // The 0.1 keeps patches clear of the arches, whose cut in the shell starts 0.065 outside the
    // tyre. With a wheelbase of 2.6 and a wheel radius of 0.33 the reach is 1.3 - 0.33 - 0.1 =
    // 0.87, so a band runs from z = -0.87 to 0.87.
    return body.wheelbase / 2 - body.wheelRadius - 0.1f;
}

/// A patch on both flanks, between two (z, y) corners.
void FlankPatch(MeshBuilder& mesh, const CarBody& body, Vec2 low, Vec2 high, Finish finish, float layer = 1) {
    // Patches that overlap need different layers, or they share one plane and flicker against each
    // other.
    const float x = body.width / 2 + film * layer;
    mesh.OnBothSides(
        [&] { mesh.Quad({x, low.y, low.x}, {x, high.y, low.x}, {x, high.y, high.x}, {x, low.y, high.x}, finish); });
}

// Low and high are heights; the z range comes from DoorsReach, so a band stops short of both
// arches whatever the wheelbase.
void DoorBand(MeshBuilder& mesh, const CarBody& body, float low, float high, Finish finish, float layer = 1) {
    FlankPatch(mesh, body, {-DoorsReach(body), low}, {DoorsReach(body), high}, finish, layer);
}

// The place is (z, y), like the corners of a patch. Three films put the letters in front of
// patches on layers 1 and 2.
void DoorText(Coachwork& work, const CarBody& body, std::string_view text, Vec2 at, float height, Finish finish) {
    Coachwork::Inscribe(work.trim, text, {body.width / 2 + 3 * film, at.y, at.x}, height, finish);
}

/// Read from behind.
void TailText(Coachwork& work, const CarBody& body, std::string_view text, float y, float height, Finish finish) {
    // Lettering faces negative z unless it is turned, so it needs no frame of its own here.
    AddLettering(work.trim, text, {0, y, body.Tail() - 2 * film}, {.height = height, .weight = 0.2f}, finish);
}

/// Runs a pair of stripes over the bonnet and the roof.
void RacingStripes(Coachwork& work, const CarBody& body, Color color) {
    MeshBuilder& mesh = work.trim;
    // Takes its ends as (z, y). Each stripe covers x from 0.05 to 0.24, so the mirrored pair
    // leaves a gap of 0.1 along the middle.
    const auto stripe = [&](Vec2 from, Vec2 to) {
        mesh.OnBothSides([&] {
            mesh.Quad({0.05f, from.y, from.x}, {0.05f, to.y, to.x}, {0.24f, to.y, to.x}, {0.24f, from.y, from.x},
                      Lacquer(color));
        });
    };
    // The 0.03 must match the bulge that AddShell gives the middle of the deck, or the stripes
    // sink into the bonnet or float above it.
    const Vec2 crown{0, 0.03f + film};
    // The first strip starts at the foot of the windscreen, which need not be a point of the deck
    // line, hence the height from DeckAt.
    Vec2 from{body.cabin.baseFront, body.DeckAt(body.cabin.baseFront)};
    for (Vec2 point : body.deck) {
        // The exchange hands over the old start and moves it on to this point, so the strips join
        // end to end. With the windscreen's foot at 0.7 and deck points at -2, 0.9 and 2.1, the
        // strips are 0.7 to 0.9 and 0.9 to 2.1. This relies on deck points running from tail to
        // nose.
        if (point.x > from.x) stripe(std::exchange(from, point) + crown, point + crown);
    }
    // The top ring of the roof lies 0.05 above Top() and ends 0.09 inside the roof's front and
    // rear, so stopping at 0.1 keeps the stripe on its flat part.
    stripe({body.cabin.roofRear + 0.1f, body.Top() + 0.05f + film},
           {body.cabin.roofFront - 0.1f, body.Top() + 0.05f + film});
}

void RoofRails(Coachwork& work, const CarBody& body, Finish finish, int crossBars) {
    // The rails run 0.13 above Top() and their feet come down to 0.03, which is 0.02 below the
    // roof's flat top, so they meet it without a gap.
    const float x = body.RoofHalfWidth() - 0.12f, y = body.Top() + 0.13f;
    const float rear = body.cabin.roofRear + 0.2f, front = body.cabin.roofFront - 0.25f;
    MeshBuilder& mesh = work.trim;
    mesh.OnBothSides([&] {
        mesh.Tube({{x, y - 0.1f, rear - 0.1f}, {x, y, rear}, {x, y, front}, {x, y - 0.1f, front + 0.1f}}, 0.022f,
                  finish, 4);
    });
    // Dividing by one more than the count keeps bars off both ends: three bars stand at 1/4, 1/2
    // and 3/4 of the rail. Zero gives bare rails.
    for (int i = 1; i <= crossBars; ++i)
        mesh.Box({0, y, Lerp(rear, front, static_cast<float>(i) / static_cast<float>(crossBars + 1))},
                 {2 * x, 0.03f, 0.05f}, finish);
}

void Wing(Coachwork& work, const CarBody& body, float lift) {
    // The blade is 0.32 deep and centred 0.16 ahead of the tail, so its rear edge is level with
    // the tail.
    const float z = body.Tail() + 0.2f, y = body.DeckAt(z);
    work.trim.BevelBox({0, y + lift, z - 0.04f}, {body.width - 0.2f, 0.04f, 0.32f}, 0.015f, Lacquer(palette::black));
    // Centred at half the lift and as tall as the lift, the posts reach from the deck to the
    // middle of the blade.
    work.trim.OnBothSides([&] { work.trim.Box({0.55f, y + lift / 2, z}, {0.04f, lift, 0.16f}, plastic); });
}

void PushBar(Coachwork& work, const CarBody& body) {
    // The uprights start exactly at the nose and reach 0.16 ahead of it. Their height follows the
    // front end of the deck line.
    const float z = body.Nose() + 0.12f, low = body.clearance + 0.12f, high = body.deck.back().y + 0.06f;
    work.trim.OnBothSides(
        [&] { work.trim.BoxBetween({0.3f, low, z - 0.12f}, {0.36f, high, z + 0.04f}, finish::shadow); });
    for (float y : {high - 0.07f, (low + high) / 2}) work.trim.Box({0, y, z}, {0.7f, 0.05f, 0.05f}, finish::shadow);
}

/// A pair of doors with a pane each, in the back of a van.
void BackDoors(Coachwork& work, const CarBody& body, Vec2 pane) {
    const float z = body.cabin.baseRear - 0.01f, y = body.Belt() + 0.45f;
    // The thin upright strip is the seam between the doors. It is deep in z so that it shows at
    // the rear face even where that face leans.
    work.trim.BoxBetween({-0.008f, body.clearance + 0.25f, body.Tail() - film}, {0.008f, body.Top() - 0.1f, z + 0.1f},
                         plastic);
    work.trim.OnBothSides([&] {
        // The inner edge of each pane stays 0.09 from the seam whatever its width: a pane 0.55
        // wide is centred at 0.365 and spans 0.09 to 0.64.
        work.trim.BevelBox({pane.x / 2 + 0.09f, y, z + 0.06f}, {pane.x, pane.y, 0.1f}, 0.02f,
                           Finish(palette::darkGlass).Glossy(1));
    });
}

}  // namespace

void DressHatchback(Coachwork& work, const CarBody& body) {
    // Goes into the second paint, as the roof does, so that both share one colour.
    work.secondPaint.BevelBox({0, body.Top() + 0.01f, body.cabin.roofRear - 0.08f}, {1.15f, 0.04f, 0.26f}, 0.015f,
                              work.secondCoat);
    work.trim.Beam({0, body.Top(), -1}, {0, body.Top() + 0.3f, -1.2f}, {0.015f, 0.015f}, plastic);
    DoorBand(work.trim, body, 0.48f, 0.54f, plastic);
}

void DressRoadster(Coachwork& work, const CarBody& body) {
    // Built behind seat 1 only and mirrored for the other, so the two seats must lie evenly about
    // the middle.
    const Vec3 hoop = body.Seat(1) + Vec3{0, 0, -0.42f};
    work.trim.OnBothSides([&] {
        work.trim.Tube({hoop + Vec3{-0.2f, 0, 0}, hoop + Vec3{-0.13f, 0.3f, 0}, hoop + Vec3{0.13f, 0.3f, 0},
                        hoop + Vec3{0.2f, 0, 0}},
                       0.025f, chrome, 5);
    });
    work.secondPaint.OnBothSides(
        [&] { work.secondPaint.Sphere(hoop + Vec3{0, 0, -0.32f}, {0.22f, 0.15f, 0.42f}, work.secondCoat); });
    DoorBand(work.trim, body, 0.6f, 0.625f, chrome);
}

void DressVan(Coachwork& work, const CarBody& body) {
    BackDoors(work, body, {0.55f, 0.4f});
    RoofRails(work, body, palette::steel, 3);
    // Passes over the wheels, so it must stay above the arches, which rise to at most twice the
    // wheel radius plus 0.055. A radius of 0.35 gives 0.755, well under 0.92. Its ends are fixed
    // numbers and do not follow the wheelbase.
    FlankPatch(work.trim, body, {-2.1f, 0.92f}, {1.9f, 1.0f}, Lacquer(palette::cream));
    DoorBand(work.trim, body, 0.45f, 0.55f, plastic);
}

void DressMuscleCar(Coachwork& work, const CarBody& body) {
    RacingStripes(work, body, palette::white);
    Wing(work, body, 0.1f);
    // The top is 0.3 shorter than the foot and set 0.13 forwards, so the front is nearly upright
    // and the back slopes away over 0.28.
    work.trim.TaperedBox({0, 0.92f, 1.3f}, {0.5f, 0.7f}, {0.42f, 0.4f}, 0.13f, Lacquer(palette::black), {0, 0.13f});
    work.trim.OnBothSides([&] { work.trim.Cylinder({0.97f, 0.22f, -0.85f}, {0.97f, 0.22f, 0.85f}, 0.05f, chrome, 6); });
}

void DressPickup(Coachwork& work, const CarBody& body) {
    // The rear end of the deck line gives the height of the load bed.
    const float floor = body.deck.front().y, rim = 1.26f, front = body.cabin.baseRear - 0.04f, side = body.width / 2;
    work.paint.OnBothSides([&] {
        // The wall reaches from 0.14 below the bed up to the rim. The shell's flank turns inwards
        // 0.13 below the deck, so the wall hides that edge.
        work.paint.BevelBox({side - 0.075f, (floor + rim) / 2 - 0.07f, (body.Tail() + front) / 2},
                            {0.15f, rim - floor + 0.14f, front - body.Tail()}, 0.03f, work.coat);
    });
    work.paint.BoxBetween({0.1f - side, floor - 0.05f, body.Tail()}, {side - 0.1f, rim - 0.01f, body.Tail() + 0.08f},
                          work.coat);
    // Raised by 0.04 to cover the deck's bulge of 0.03.
    work.trim.Floor({0.15f - side, body.Tail() + 0.08f}, {side - 0.15f, front}, floor + 0.04f, plastic);
    work.trim.BevelBox({-0.35f, floor + 0.26f, -1.05f}, {0.6f, 0.45f, 0.6f}, 0.02f, palette::lightWood);
    work.trim.Tube({{-0.85f, rim, -0.68f}, {-0.7f, 1.88f, -0.62f}, {0.7f, 1.88f, -0.62f}, {0.85f, rim, -0.68f}}, 0.035f,
                   chrome, 5);
    DoorBand(work.trim, body, 0.62f, 0.82f, Lacquer(palette::cream));
}

void DressSupercar(Coachwork& work, const CarBody& body) {
    Wing(work, body, 0.24f);
    const float x = body.width / 2 + film;
    work.trim.OnBothSides(
        [&] { work.trim.Triangle({x, 0.3f, -0.85f}, {x, 0.7f, -0.85f}, {x, 0.36f, 0.2f}, finish::shadow); });
    work.trim.BevelBox({0, body.clearance, body.Nose() - 0.15f}, {body.width - 0.1f, 0.04f, 0.5f}, 0.015f,
                       finish::shadow);
}

void DressMicrocar(Coachwork& work, const CarBody& body) {
    // Centred on the height of the roof's flat top, so half of its thickness stands out.
    work.trim.BevelBox({0, body.Top() + 0.05f, -0.2f}, {0.7f, 0.04f, 0.7f}, 0.015f, palette::cream);
    DoorBand(work.trim, body, 0.66f, 0.685f, chrome);
}

void DressOffRoader(Coachwork& work, const CarBody& body) {
    RoofRails(work, body, finish::shadow, 4);
    PushBar(work, body);
    const Vec3 spare{0, 0.98f, body.Tail()};
    work.trim.Cylinder(spare, spare + Vec3::back * 0.24f, 0.36f, palette::rubber, 12);
    // Starts in the same plane as the tyre but is 0.015 longer, so its end shows behind the
    // rubber.
    work.trim.Cylinder(spare, spare + Vec3::back * 0.255f, 0.2f, palette::lightGrey, 10);
    // Its underside is 0.14 above Top(), just within the cross bars, so it rests on them.
    work.trim.BevelBox({0.1f, body.Top() + 0.26f, -1.1f}, {0.8f, 0.24f, 1}, 0.05f, palette::terracotta);
    work.trim.OnBothSides(
        [&] { work.trim.Box({body.width / 2, 0.34f, 0}, {0.22f, 0.05f, 2 * DoorsReach(body)}, plastic); });
}

void DressEstate(Coachwork& work, const CarBody& body) {
    RoofRails(work, body, chrome, 2);
    DoorBand(work.trim, body, 0.42f, 0.78f, palette::lightWood);
    // Inset by 0.05 on all four edges, which leaves a frame of the lighter wood, and on layer 2 to
    // lie in front of it.
    FlankPatch(work.trim, body, {0.05f - DoorsReach(body), 0.47f}, {DoorsReach(body) - 0.05f, 0.73f}, palette::wood, 2);
}

void DressTaxi(Coachwork& work, const CarBody& body) {
    constexpr int squares = 22;
    // The squares fill the band exactly from end to end: a reach of 0.88 gives 1.76 / 22 = 0.08
    // for each side.
    const float size = 2 * DoorsReach(body) / squares;
    DoorBand(work.trim, body, 0.62f, 0.62f + 2 * size, palette::white);
    for (int i = 0; i < squares; ++i) {
        // One black square for each column, low in even columns and high in odd ones, makes a
        // two-row chequer with the white band showing between.
        const Vec2 low{static_cast<float>(i) * size - DoorsReach(body), 0.62f + (i % 2 == 0 ? 0 : size)};
        FlankPatch(work.trim, body, low, low + Vec2{size, size}, palette::black, 2);
    }
    DoorText(work, body, "TAXI", {0.3f, 0.47f}, 0.15f, palette::black);

    const Vec3 sign{0, body.Top() + 0.14f, -0.2f};
    work.lamps.BevelBox(sign, {0.62f, 0.2f, 0.2f}, 0.03f, Finish(palette::white).LitAtNight());
    for (float yaw : {0.f, 180.f}) {
        // The frame lasts as long as this variable, so the lettering must be added while it is in
        // scope. The two turns make the sign readable from behind and from ahead.
        const auto face = work.trim.At(sign, {0, yaw, 0});
        AddLettering(work.trim, "TAXI", {0, 0, -0.1f - film}, {.height = 0.11f, .weight = 0.2f}, palette::black);
    }
}

void DressCruiser(Coachwork& work, const CarBody& body) {
    DoorBand(work.paint, body, 0.3f, 0.83f, Lacquer(palette::white));
    DoorText(work, body, "POLICE", {0, 0.55f}, 0.2f, palette::black);
    TailText(work, body, "POLICE", 0.75f, 0.09f, palette::white);
    PushBar(work, body);
}

void DressInterceptor(Coachwork& work, const CarBody& body) {
    // The blue and the gold band do not overlap in height, so both can lie on layer 1.
    DoorBand(work.paint, body, 0.4f, 0.72f, Lacquer(palette::blue));
    DoorBand(work.paint, body, 0.33f, 0.37f, Lacquer(palette::gold));
    DoorText(work, body, "POLICE", {0, 0.56f}, 0.19f, palette::white);
    TailText(work, body, "POLICE", 0.79f, 0.09f, palette::navy);
    RacingStripes(work, body, palette::navy);
    Wing(work, body, 0.1f);
    PushBar(work, body);
}

void DressSwatVan(Coachwork& work, const CarBody& body) {
    BackDoors(work, body, {0.4f, 0.2f});
    PushBar(work, body);
    DoorText(work, body, "SWAT", {0, 0.95f}, 0.4f, palette::white);
    TailText(work, body, "POLICE", 0.95f, 0.2f, palette::white);
    work.trim.OnBothSides([&] {
        work.trim.Box({body.width / 2, 0.4f, 0}, {0.3f, 0.06f, 2 * DoorsReach(body)}, palette::steel);
        for (float z : {-2.1f, -1.25f, -0.4f})
            work.trim.BevelBox({0.87f, 1.92f, z}, {0.14f, 0.2f, 0.5f}, 0.02f, Finish(palette::darkGlass).Glossy(1));
    });
    // Starts at Top(), below the roof's flat surface, so 0.11 of its 0.16 shows.
    work.trim.Cylinder({0, body.Top(), -1}, {0, body.Top() + 0.16f, -1}, 0.42f, palette::gunMetal, 10);
}

void DressAgencyWagon(Coachwork& work, const CarBody& body) {
    DoorText(work, body, "FBI", {0.45f, 0.72f}, 0.24f, palette::gold);
    DoorBand(work.trim, body, 0.44f, 0.48f, chrome);
    TailText(work, body, "FBI", 0.95f, 0.12f, palette::gold);
    PushBar(work, body);
    work.trim.Beam({0.3f, body.Top(), -1.8f}, {0.3f, body.Top() + 0.45f, -1.9f}, {0.015f, 0.015f}, plastic);
}

}  // namespace corvadine::content
