/*
 * Builds the visual meshes, the wheel and the collision hull of each car design, and keeps them
 * for the rest of the run. MeshesOf fills its table at the first call; for each design MakeMeshes
 * passes one Coachwork through the shell, cabin, interior, ends and doors, then through the
 * design's own dressing, and builds it last. The parts take their places from the same CarBody and
 * from the shared constants below, so a change to either moves neighbouring parts together.
 * CabinSide gives the slanted plane from which roof, pillars, glass and interior are measured. The
 * hull is made from the body alone and does not follow the visible parts.
 */
#include "content/vehicles/car_meshes.h"

#include <map>

#include "net/model/vehicle_models.h"

namespace corvadine::content {
namespace {

using finish::chrome;
using finish::plastic;
using Ring = MeshBuilder::Ring;

// The space between tyre and arch. The shell's cut, the dark block behind it and the strips under
// the doors all use it, so they stay in line.
constexpr float archGap = 0.055f;
/// How far the middle of the bonnet bulges above its edges.
constexpr float crown = 0.03f;
// The full width: WheelMesh builds half of it to each side of the hub, and the block inside the
// shell is narrowed by it to leave the tyre room.
constexpr float tyreWidth = 0.25f;

/// The points of the right half, from the bottom up, and then their mirror images.
Ring Mirrored(Ring half) {
    // The size is read once, before anything is added, and the index runs down from there, so the
    // new points are never mirrored again. Points a, b become a, b, b', a': up the right side and
    // down the left, a closed outline in one direction.
    for (std::size_t i = half.size(); i-- > 0;) half.push_back(half[i].WithX(-half[i].x));
    return half;
}

/// The lower edge of the flank as (z, y), which rises over each wheel.
std::vector<Vec2> SillLine(const CarBody& body) {
    const float arch = body.wheelRadius + archGap;
    std::vector<Vec2> line;
    // The rear axle comes first and the angles fall from 180 to 0, so z rises all along the line.
    // AddShell searches it by z and needs that order.
    for (float axle : {-body.wheelbase / 2, body.wheelbase / 2}) {
        // The extra 0.01 turns the step up to the arch into a very steep slope. With two points at
        // one z there would be no single height to interpolate, and 0.01 is also wide enough to
        // survive the merging of stations in AddShell.
        line.push_back({axle - arch - 0.01f, body.clearance});
        for (float degrees : {180.f, 145.f, 110.f, 70.f, 35.f, 0.f})
            line.push_back(
                {axle + arch * std::cos(Radians(degrees)), body.wheelRadius + arch * std::sin(Radians(degrees))});
        line.push_back({axle + arch + 0.01f, body.clearance});
    }
    return line;
}

void AddShell(Coachwork& work, const CarBody& body) {
    const std::vector<Vec2> sill = SillLine(body);
    // Two rings are added 0.15 inside the ends, so that the shell can change its width there even
    // if neither line has a point nearby.
    std::vector<float> stations{body.Tail() + 0.15f, body.Nose() - 0.15f};
    for (const auto* line : {&sill, &body.deck}) {
        for (Vec2 point : *line) stations.push_back(point.x);
    }
    std::ranges::sort(stations);
    // Needs the sorted order. Stations less than 0.005 apart become one, as two rings almost in
    // one place would leave sliver faces between them.
    stations.erase(std::ranges::unique(stations, [](float a, float b) { return b - a < 0.005f; }).begin(),
                   stations.end());

    std::vector<Ring> rings;
    for (float z : stations) {
        const auto next = std::ranges::lower_bound(sill, z, {}, &Vec2::x);
        // Ahead of and behind the sill line the underside curves up towards the ends: halfway from
        // axle to end it has risen 0.07 * 0.25 = 0.0175. Elsewhere the height is interpolated
        // between two sill points, and next[-1] exists because the first point has been ruled out.
        const float bottom =
            next == sill.begin() || next == sill.end()
                ? body.clearance + 0.07f * Square(InverseLerp(body.wheelbase / 2, body.Length() / 2, std::abs(z)))
                : Lerp(next[-1].y, next->y, InverseLerp(next[-1].x, next->x, z));
        const float x = body.HalfWidthAt(z), top = body.DeckAt(z);
        // Where an arch comes close under the deck the shoulder must still lie above the lower
        // edge, or the ring would fold over itself. With the top at 0.8 and the edge at 0.75 it is
        // 0.76 and not 0.67.
        const float shoulder = std::max(top - 0.13f, bottom + 0.01f);
        rings.push_back(
            Mirrored({{x, bottom, z}, {x, shoulder, z}, {x - 0.07f, top - 0.02f, z}, {x * 0.5f, top + crown, z}}));
    }
    work.paint.Loft(rings, work.coat);
    // Called while the paint mesh holds nothing but the shell; the cabin and the liveries are
    // added later.
    work.paint.DarkenBelow(body.clearance, body.Belt() - 0.1f, 0.22f);

    // Closes the view through the arches.
    const Vec3 corner{body.width / 2 - tyreWidth - 0.06f, body.clearance,
                      body.wheelbase / 2 + body.wheelRadius + archGap};
    // The second corner is the first one mirrored in x and z. Its height is capped just below the
    // deck, so that the block does not come through a low bonnet.
    work.lamps.BoxBetween(
        corner, {-corner.x, std::min(2 * body.wheelRadius + archGap, body.DeckAt(corner.z) - 0.02f), -corner.z},
        finish::shadow);
}

/// The right side of the cabin, on which pillars and panes lie.
struct CabinSide {
    // A reference, so a CabinSide must not outlive the body it was made for.
    const CarBody& body;

    // A little below the deck, so that panels are rooted in the shell and leave no gap along their
    // foot.
    Vec3 Base(float z) const { return {body.width / 2 - 0.1f, body.DeckAt(z) - 0.02f, z}; }
    Vec3 Eave(float z) const { return {body.RoofHalfWidth(), body.Top(), z}; }

    // Base and eave each hold a rear and a front z. The panel is a loft between the outer outline
    // and a copy moved inwards by the thickness.
    void Panel(MeshBuilder& mesh, Vec2 base, Vec2 eave, Finish finish, float thickness = 0.07f) const {
        const Ring outer{Base(base.x), Eave(eave.x), Eave(eave.y), Base(base.y)};
        Ring inner = outer;
        for (Vec3& point : inner) point.x -= thickness;
        mesh.OnBothSides([&] { mesh.Loft({inner, outer}, finish); });
    }

    /// A pane from side to side.
    void Screen(MeshBuilder& mesh, float baseZ, float eaveZ, Finish finish) const {
        const Vec3 base = Base(baseZ) + Vec3::left * 0.04f, eave = Eave(eaveZ) + Vec3::left * 0.04f;
        // Negating x at all four corners reverses their winding, so a pane ahead of the driver
        // faces forwards and one behind him faces backwards.
        const float way = baseZ > body.Seat(0).z ? 1 : -1;
        mesh.Quad(base.WithX(base.x * way), eave.WithX(eave.x * way), eave.WithX(-eave.x * way),
                  base.WithX(-base.x * way), finish);
    }

    void Glaze(MeshBuilder& mesh, Finish finish) const {
        const CarBody::Cabin& cabin = body.cabin;
        Screen(mesh, cabin.baseFront - 0.02f, cabin.roofFront - 0.02f, finish);
        // A roof of 0 marks an open car, which gets a windscreen and no other glass.
        if (cabin.roof == 0) return;
        if (cabin.rearWindow) Screen(mesh, cabin.baseRear + 0.02f, cabin.roofRear + 0.02f, finish);
        // Keeps the side glass within the 0.04 thickness of the pillars, so that they stand out on
        // its outer side.
        const Vec3 in = Vec3::left * 0.025f;
        mesh.OnBothSides([&] {
            mesh.Quad(Base(cabin.baseRear + 0.1f) + in, Eave(cabin.roofRear + 0.1f) + in,
                      Eave(cabin.roofFront - 0.04f) + in, Base(cabin.baseFront - 0.04f) + in, finish);
        });
    }
};

void AddRoof(Coachwork& work, const CarBody& body) {
    const CarBody::Cabin& cabin = body.cabin;
    const CabinSide side{body};
    // Without a rear window the upper edge is chosen to end right above the lower one, which makes
    // the panel's front edge upright. With baseRear -2.2, quarter 1.5 and roofRear -2.1 the width
    // is 1.4, and both edges end at z = -0.7.
    const float roofQuarter = cabin.rearWindow ? cabin.quarter * 0.6f : cabin.baseRear + cabin.quarter - cabin.roofRear;
    side.Panel(work.paint, {cabin.baseRear, cabin.baseRear + cabin.quarter},
               {cabin.roofRear, cabin.roofRear + roofQuarter}, work.coat);
    // A cabin without a rear window is closed by a painted panel in the place where the glass
    // would be.
    if (!cabin.rearWindow) side.Screen(work.paint, cabin.baseRear, cabin.roofRear, work.coat);
    for (float z : cabin.pillars) side.Panel(work.trim, {z - 0.05f, z + 0.05f}, {z - 0.09f, z}, finish::shadow, 0.04f);

    // One outline of the roof, drawn in by the inset along both x and z and raised by the lift.
    // All have four points, so they can be lofted.
    const auto rim = [&](float inset, float lift) {
        return Mirrored({side.Eave(cabin.roofFront + 0.02f - inset) + Vec3{0.01f - inset, lift, 0},
                         side.Eave(cabin.roofRear - 0.02f + inset) + Vec3{0.01f - inset, lift, 0}});
    };
    // From under the eaves, over a rounded edge, to the flat top. That top lies 0.05 above Top(),
    // a height on which the stripes and rails in car_dressing.cpp rely.
    work.secondPaint.Loft({rim(0, -0.04f), rim(0.015f, 0.01f), rim(0.11f, 0.05f)}, work.secondCoat);
}

void AddCabin(Coachwork& work, const CarBody& body) {
    const CarBody::Cabin& cabin = body.cabin;
    const CabinSide side{body};
    const bool open = cabin.roof == 0;
    // An open car has a thinner windscreen post, in chrome and in the trim mesh, as it has no
    // painted roof to carry on into.
    side.Panel(open ? work.trim : work.paint, {cabin.baseFront - (open ? 0.06f : 0.13f), cabin.baseFront},
               {cabin.roofFront - 0.07f, cabin.roofFront}, open ? chrome : work.coat, 0.05f);
    if (open) {
        work.trim.Box({0, body.Top(), cabin.roofFront - 0.03f}, {2 * body.RoofHalfWidth(), 0.035f, 0.06f}, chrome);
    } else {
        AddRoof(work, body);
    }
    side.Glaze(work.glass, finish::window);
    // The same panes again in an opaque finish, for the mesh that also gets the plain wheels in
    // MakeMeshes.
    side.Glaze(work.distant, Finish(palette::darkGlass).Glossy(0.9f));

    const Vec3 mirror = side.Base(cabin.baseFront - 0.28f) + Vec3{0.14f, 0.09f, 0};
    work.trim.OnBothSides(
        [&] { work.trim.TaperedBox(mirror + Vec3::down * 0.05f, {0.2f, 0.09f}, {0.17f, 0.05f}, 0.11f, plastic); });
}

/// Only what shows above the doors.
void AddInterior(Coachwork& work, const CarBody& body, int seats) {
    const CabinSide side{body};
    MeshBuilder& mesh = work.trim;
    // Comes out 0.04 above the deck, just over the bulge of 0.03, so that the bodywork does not
    // show through the cabin floor.
    const auto floorEdge = [&](float z) { return side.Base(z) + Vec3{-0.09f, crown + 0.03f, 0}; };
    Vec3 rear = floorEdge(body.cabin.baseRear + 0.1f);
    for (Vec2 point : body.deck) {
        const Vec3 front = floorEdge(std::min(point.x, body.cabin.baseFront - 0.12f));
        // Skips deck points behind the cabin, and those past its front, which the cap has moved
        // back onto the last edge. For a floor from -0.8 to 0.58 and deck points at -2, 0.6 and
        // 2.1, only the second gives a strip.
        if (front.z <= rear.z) continue;
        mesh.Quad(rear.WithX(-rear.x), front.WithX(-front.x), front, rear, palette::black);
        rear = front;
    }

    const Color upholstery = body.chromeBumpers ? palette::wood : palette::darkGrey;
    for (int seat = 0; seat < seats; ++seat) {
        const Vec3 back = body.Seat(seat) + Vec3{0, 0, -0.2f};
        // Leaves out seats whose backs would come too close to the rear of the cabin or through
        // it.
        if (back.z < body.cabin.baseRear + 0.2f) continue;
        mesh.TaperedBox(back, {0.48f, 0.16f}, {0.42f, 0.1f}, 0.15f, upholstery, {0, -0.03f});
        // A headrest needs the roof above it; further back it would come through the sloping rear
        // window.
        if (back.z > body.cabin.roofRear) mesh.Block(back + Vec3{0, 0.15f, -0.03f}, {0.22f, 0.13f, 0.08f}, upholstery);
    }
    // The frame holds until this variable goes out of scope, so the wheel can be drawn about the
    // origin and still be tilted in front of the driver.
    const auto column = mesh.At(body.Seat(0) + Vec3{0, 0.04f, 0.45f}, {-65, 0, 0});
    mesh.Torus({}, 0.15f, 0.02f, plastic, 8);
}

void AddHeadlight(MeshBuilder& mesh, const CarBody& body) {
    const Finish lens = Finish(palette::headlight).Glossy().LitAtNight();
    // The chrome sleeve is open at its ends so as not to cover the lens, which stands 0.01 further
    // out.
    const auto round = [&](Vec3 at, float radius) {
        mesh.Cylinder(at + Vec3::back * 0.1f, at + Vec3::forward * 0.02f, radius + 0.02f, chrome, 8,
                      MeshBuilder::Ends::Open);
        mesh.Cylinder(at, at + Vec3::forward * 0.03f, radius, lens, 8);
    };
    const Vec3 at = body.Headlight();
    switch (body.lamps) {
    case CarBody::Lamps::Round: return round(at + Vec3{0.04f, 0.01f, 0}, 0.1f);
    case CarBody::Lamps::Twin: round(at + Vec3::left * 0.06f, 0.07f); return round(at + Vec3::right * 0.11f, 0.07f);
    case CarBody::Lamps::Bar:
        // Measured from the lamp's middle, the lens ends at 0.15 where the amber part begins, and
        // the dark backing shows as a thin border.
        mesh.Box(at + Vec3{0.015f, 0.02f, 0}, {0.45f, 0.15f, 0.02f}, finish::shadow);
        mesh.Box(at + Vec3{-0.02f, 0.02f, 0}, {0.34f, 0.11f, 0.04f}, lens);
        return mesh.Box(at + Vec3{0.19f, 0.02f, 0}, {0.08f, 0.11f, 0.04f},
                        Finish(palette::signalAmber).LitAtNight(0.6f));
    }
}

void AddEnds(Coachwork& work, const CarBody& body) {
    work.lamps.OnBothSides([&] {
        // Draws a single side and relies on the mirroring around this call, which must be on the
        // same mesh.
        AddHeadlight(work.lamps, body);
        work.lamps.Box(body.TailLight() + Vec3::left * 0.05f, {0.51f, 0.18f, 0.02f}, finish::shadow);
        work.lamps.Box(body.TailLight(), {0.36f, 0.13f, 0.04f}, Finish(Color::Hex(0xB8241F)).Glossy().LitAtNight(0.8f));
        work.lamps.Box(body.TailLight() + Vec3::left * 0.23f, {0.1f, 0.13f, 0.03f}, palette::lightGrey);
    });

    MeshBuilder& mesh = work.trim;
    const float bumperY = body.clearance + 0.13f;
    const Finish bumper = body.chromeBumpers ? chrome : plastic;
    for (float z : {body.Nose() - 0.1f, body.Tail() + 0.1f}) {
        mesh.BevelBox({0, bumperY, z}, {body.width - 0.05f, body.chromeBumpers ? 0.12f : 0.18f, 0.34f}, 0.05f, bumper);
        // Half the bumper's depth is 0.17, so the sign of z puts the plate on the outer face at
        // either end.
        mesh.Box({0, bumperY + 0.02f, z + Sign(z) * 0.17f}, {0.4f, 0.11f, 0.02f}, palette::cream);
    }
    mesh.Cylinder({-0.5f, body.clearance + 0.02f, body.Tail() + 0.3f},
                  {-0.5f, body.clearance + 0.02f, body.Tail() - 0.08f}, 0.04f, chrome, 6);

    const Vec3 lamp = body.Headlight();
    // The grille hangs from the headlights but never reaches down into the bumper, and its reach
    // leaves room for the lamps at both sides.
    const float grilleTop = lamp.y + 0.07f, grilleBottom = std::max(bumperY + 0.1f, lamp.y - 0.25f),
                reach = lamp.x - 0.22f;
    mesh.BoxBetween({-reach, grilleBottom, lamp.z - 0.02f}, {reach, grilleTop, lamp.z + 0.012f}, finish::shadow);
    // With the grille from 0.45 to 0.77 the bars lie at 0.73, 0.66, 0.59 and 0.52; the next would
    // touch the lower edge.
    for (float y = grilleTop - 0.04f; y > grilleBottom + 0.02f; y -= 0.07f)
        mesh.Box({0, y, lamp.z + 0.01f}, {2 * reach - 0.04f, 0.018f, 0.02f},
                 body.chromeBumpers ? chrome : palette::darkGrey);
}

void AddDoors(MeshBuilder& mesh, const CarBody& body, int seats) {
    const float x = body.width / 2, shoulder = body.Belt() - 0.14f;
    mesh.OnBothSides([&] {
        // Seats count in pairs by row, so a step of two gives one handle a side for each row, for
        // two rows at most: five seats use seats 0 and 2.
        for (int seat = 0; seat < std::min(seats, 4); seat += 2)
            mesh.Box({x + 0.01f, shoulder - 0.04f, body.Seat(seat).z - 0.05f}, {0.03f, 0.03f, 0.16f},
                     body.chromeBumpers ? chrome : plastic);
        mesh.Box({x - 0.02f, body.clearance + 0.02f, 0},
                 {0.06f, 0.08f, body.wheelbase - 2 * (body.wheelRadius + archGap)}, plastic);
    });
}

void AddLightBar(Coachwork& work, Vec3 middle) {
    work.trim.Box(middle + Vec3::down * 0.06f, {1.16f, 0.04f, 0.24f}, plastic);
    // Each coloured half starts where this centre piece ends, 0.1 from the middle.
    work.lamps.Box(middle, {0.2f, 0.09f, 0.2f}, chrome);
    work.lamps.BevelBox(middle + Vec3::left * 0.33f, {0.46f, 0.11f, 0.22f}, 0.03f, Finish(palette::red).Glossy(1));
    work.lamps.BevelBox(middle + Vec3::right * 0.33f, {0.46f, 0.11f, 0.22f}, 0.03f, Finish(palette::blue).Glossy(1));
}

MeshPtr WheelMesh(const CarBody& body) {
    const float r = body.wheelRadius, face = tyreWidth / 2,
                rim = r * (body.rims == CarBody::Rims::Spokes ? 0.68f : 0.56f);
    MeshBuilder mesh;
    mesh.OnBothSides([&] {
        // Lathe and Disc turn about the y axis; this roll points that axis outwards along x. With
        // the mirroring both faces come out alike, so one mesh serves either side of the car.
        const auto outwards = mesh.At({}, {0, 0, -90});
        mesh.Lathe({{r, 0}, {r, face - 0.035f}, {r - 0.04f, face}, {rim, face}}, palette::rubber, 14);
        if (body.rims != CarBody::Rims::Spokes) {
            // Wider than the rim, so a white ring is left around the steel disc: with a radius of
            // 0.35 it shows from about 0.2 to 0.27. The small steps in height keep the discs from
            // sharing a plane.
            if (body.rims == CarBody::Rims::Whitewall) mesh.Disc({0, face + 0.003f, 0}, r * 0.76f, palette::white, 14);
            mesh.Disc({0, face + 0.006f, 0}, rim + 0.005f, palette::steel, 14);
            mesh.Lathe({{rim * 0.66f, face}, {rim * 0.4f, face + 0.035f}, {0, face + 0.04f}}, chrome, 7,
                       MeshBuilder::Shading::Flat);
            // Leaves only the lambda, which ends the current side; the mesh is still built below.
            return;
        }
        mesh.Disc({0, face + 0.002f, 0}, rim + 0.005f, chrome, 14);
        // Five dark wedges, 72 degrees apart, lie on a chrome disc, and what stays visible between
        // them forms the spokes.
        for (float degrees = 0; degrees < 360; degrees += 72) {
            const auto gap = mesh.At({0, face + 0.006f, 0}, {0, degrees, 0});
            mesh.Triangle({0, 0, rim * 0.25f}, {-rim * 0.36f, 0, rim * 0.78f}, {rim * 0.36f, 0, rim * 0.78f},
                          palette::black);
        }
    });
    return mesh.Build();
}

/// Its ends are undercut, so that it clears a kerb and rides up what is a little higher. They are also raked, so that
/// a wall meets them low down, near the centre of mass. Seen from above they are rounded like bumpers: a post or a tree
/// that meets an end away from its middle pushes it aside, so that a car steered away from one comes free of it under
/// the throttle. One dead ahead holds the car until it backs away.
CollisionMeshPtr Hull(const CarBody& body) {
    // The flat underside lies at the floor height between the axles only. From there it slopes up
    // to the chin at each end, and the rake sets the upper edge back behind the chin.
    constexpr float floor = 0.3f, chin = 0.42f, rake = 0.15f;
    /// How far the corners of each end lie behind its middle, and the share of its width that is flat.
    constexpr float cornerSetBack = 0.3f, flatShare = 0.6f;
    constexpr int cornerPoints = 4;
    const float x = body.width / 2, axle = body.wheelbase / 2, endHalfWidth = x - 0.08f;
    // Bare points in no outline order; Mirrored serves here only to add the left side.
    Ring half{{x, floor, -axle},
              {x, floor, axle},
              {x, body.Belt(), -axle},
              {x, body.Belt(), axle},
              {body.RoofHalfWidth(), body.Top(), body.cabin.roofRear},
              {body.RoofHalfWidth(), body.Top(), body.cabin.roofFront}};
    for (int point = 0; point < cornerPoints; ++point) {
        // The four angles are 0, 30, 60 and 90 degrees. The share of the width grows as 0.6, 0.8,
        // 0.95, 1 while the set-back grows as 0, 0.04, 0.15, 0.3, which rounds the corner.
        const float angle = Radians(90.f * static_cast<float>(point) / (cornerPoints - 1));
        const float across = endHalfWidth * Lerp(flatShare, 1.f, std::sin(angle));
        const float back = cornerSetBack * (1 - std::cos(angle));
        half.push_back({across, chin, body.Tail() + back});
        half.push_back({across, chin, body.Nose() - back});
        half.push_back({across, body.deck.front().y, body.Tail() + rake + back});
        half.push_back({across, body.deck.back().y, body.Nose() - rake - back});
    }
    return MakeCollisionMesh(Mirrored(std::move(half)));
}

CarMeshes MakeMeshes(const CarDesign& design, int seats) {
    const CarBody& body = design.body;
    // A design without a choice of paints has its livery colours built in. The others are built in
    // white, as no single colour is settled here.
    const bool liveried = design.paints.empty();
    Coachwork work{finish::Lacquer(liveried ? design.livery : Color::white),
                   finish::Lacquer(liveried ? design.liveryRoof : Color::white)};

    AddShell(work, body);
    AddCabin(work, body);
    AddInterior(work, body, seats);
    AddEnds(work, body);
    AddDoors(work.trim, body, seats);
    // In a tall cab he sits higher.
    work.AddDriver(body.Seat(0).WithY(std::max(body.Belt(), body.Top() - 0.62f)),
                   design.lightBar ? palette::navy : palette::teal, design.lightBar.has_value());
    // Slightly smaller than the car, because AddShadow fades out beyond the given size.
    work.AddShadow({body.width - 0.1f, body.Length() - 0.1f}, (body.Nose() + body.Tail()) / 2);
    if (design.lightBar) AddLightBar(work, *design.lightBar);
    // Comes after the common parts, whose surfaces the dressing is laid on. A design may have
    // none.
    if (design.dress) design.dress(work, body);
    for (int wheel = 0; wheel < CarController::wheelCount; ++wheel) {
        const Vec3 half = Vec3::right * tyreWidth / 2;
        // Fixed six-sided wheels that are part of the body's meshes, unlike WheelMesh, which is
        // separate and centred on its hub.
        work.distant.Cylinder(body.Hub(wheel) - half, body.Hub(wheel) + half, body.wheelRadius, palette::rubber, 6);
    }
    return {work.Build(), WheelMesh(body), Hull(body)};
}

}  // namespace

const CarMeshes& MeshesOf(const CarDesign& design) {
    // The language guarantees that this runs once, even if threads race for the first call. The
    // map never changes afterwards, so the references handed out stay valid.
    static const std::map<int, CarMeshes> all = [] {
        std::map<int, CarMeshes> meshes;
        for (const CarDesign& each : CarDesigns()) {
            // Designs without a model row are skipped, so asking for one makes the lookup below
            // throw std::out_of_range.
            if (const VehicleModelInfo* model = FindVehicleModel(each.modelId))
                meshes.emplace(each.modelId, MakeMeshes(each, model->seats));
        }
        return meshes;
    }();
    return all.at(design.modelId);
}

}  // namespace corvadine::content
