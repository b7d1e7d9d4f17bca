/*
 * Models weapons in centimetres from simple solids and turns the result into parts measured in
 * metres. A GunPiece gathers shapes in its own mesh, with z along the weapon, y up and x across
 * it. A Gunsmith holds three such pieces, for the body, the magazine and the action, along with
 * the points where hands and muzzle flash belong. Finished comes last: it scales meshes and points
 * together, so anything drawn after it is missing from the parts it returned.
 */
#include "content/weapons/gunsmith.h"

namespace corvadine::content {
namespace {

constexpr float centimetre = 0.01f;
constexpr float brokenEdge = 0.4f;
/// How far a grip leans: forwards for each unit upwards.
constexpr float rake = 0.25f;
// The handle and a magazine inside it both take their foot from this, so they stay in line when it
// changes.
constexpr float gripBottom = -6.4f;

// Pieces are copied in at a hundredth of their size. If none of them has anything drawn, the
// result is null instead of an empty mesh, so a weapon without a separate action has a null
// `action`.
MeshPtr InMetres(std::initializer_list<GunPiece*> pieces) {
    MeshBuilder mesh;
    const auto scaled = mesh.At({}, {}, Vec3::one * centimetre);
    for (GunPiece* piece : pieces) mesh.Append(piece->mesh.Draft());
    return mesh.IsEmpty() ? nullptr : mesh.Build();
}

}  // namespace

void GunPiece::Slab(const MeshBuilder::Outline& outline, float width, Finish finish) {
    // The broken edge is 0.4 at most and shrinks on thin parts: a width of 3.1 gets the full 0.4,
    // and one of 0.7 gets about 0.12.
    mesh.ExtrudeX(outline, -width / 2, width / 2, finish, std::min(brokenEdge, width / 6));
}

void GunPiece::Bar(Span z, Span y, float width, Finish finish) {
    const Vec3 size{width, y.to - y.from, z.to - z.from};
    mesh.BevelBox({0, (y.from + y.to) / 2, (z.from + z.to) / 2}, size, std::min(width, size.y) / 5.5f, finish);
}

void GunPiece::Chip(Span z, Span y, float width, Finish finish) {
    mesh.BoxBetween({-width / 2, y.from, z.from}, {width / 2, y.to, z.to}, finish);
}

void GunPiece::Ribs(Span z, Span y, float width, int count, Finish finish) {
    // The last chip needs no space after it, hence the half taken off: four ribs from 0 to 7 have
    // a pitch of 2 and end exactly at 7.
    const float pitch = (z.to - z.from) / (static_cast<float>(count) - 0.5f);
    for (int i = 0; i < count; ++i) {
        const float from = z.from + pitch * static_cast<float>(i);
        Chip({from, from + pitch / 2}, y, width, finish);
    }
}

void GunPiece::Rod(Span z, float y, float radius, Finish finish, float x) {
    mesh.Cylinder({x, y, z.from}, {x, y, z.to}, radius, finish, radius > 1.5f ? 10 : 8);
}

void GunPiece::Barrel(Span z, float y, float radius, Finish finish) {
    Rod(z, y, radius, finish);
    // Nothing is cut out. The hole is a dark, narrower rod that stands 0.05 proud of the muzzle,
    // so the two end faces do not flicker against each other.
    Rod({z.to - 0.2f, z.to + 0.05f}, y, radius * 0.62f, gun::hole);
}

void GunPiece::Pin(Vec2 zy, float radius, float width, Finish finish) {
    mesh.Cylinder({-width / 2, zy.y, zy.x}, {width / 2, zy.y, zy.x}, radius, finish, radius > 1 ? 10 : 6);
}

// It draws the trigger as well, so a weapon with this grip needs no call of its own to Trigger.
void GunPiece::Grip(Finish finish, Finish guard) {
    Slab({{-3.4f, 4.6f}, {-1.7f, 2.9f}, {-2.9f, -1.5f}, {-4, gripBottom}, {1, gripBottom}, {3.6f, 4.6f}}, 3.1f, finish);
    Trigger(guard);
}

void GunPiece::Trigger(Finish guard) {
    Slab({{2.4f, 0.9f}, {7.6f, 0.9f}, {8.6f, 4.6f}, {7.9f, 4.6f}, {7.1f, 1.5f}, {2.4f, 1.5f}}, 1, guard);
    Slab({{4.4f, 4.6f}, {4.6f, 3}, {5.6f, 2}, {5.2f, 3.2f}, {5.4f, 4.6f}}, 0.7f, gun::steel);
}

void GunPiece::Sights(Vec2 rear, Vec2 front) {
    // Both sights end 0.9 above the higher foot. With feet at 5 and 6 they end at 6.9, so the rear
    // one stands 1.9 tall.
    const float top = std::max(rear.y, front.y) + 0.9f;
    // The mirrored halves leave a gap of 0.5, exactly the width of the front post.
    mesh.OnBothSides([&] { mesh.BoxBetween({0.25f, rear.y, rear.x}, {0.95f, top, rear.x + 0.9f}, gun::dark); });
    Slab({{front.x - 0.5f * (top - front.y), front.y}, {front.x + 1, front.y}, {front.x + 1, top}, {front.x, top}},
         0.5f, gun::dark);
    Chip({front.x - 0.3f, front.x + 0.2f}, {top - 0.45f, top - 0.05f}, 0.4f, Finish(palette::orange).Glowing(0.7f));
}

void GunPiece::Rail(Span z, float y) {
    Chip(z, {y, y + 0.5f}, 1.6f, gun::dark);
    // There is one tooth for each full 2 cm, so 9 cm gets four and less than 2 cm gets none. The
    // teeth start 0.1 inside the bar, which leaves no gap under them.
    Ribs(z, {y + 0.4f, y + 0.9f}, 2.1f, static_cast<int>((z.to - z.from) / 2), gun::blued);
}

void GunPiece::Clip(Vec2 top, float length, float depth, float curve, Finish finish) {
    // Follows a parabola down the magazine and sets points off to both sides, square to the curve.
    // The back edge fills the outline from the start and the front edge from the end, so the
    // points run round it in one loop. With a length of 15 and a curve of 3, the foot is 15 below
    // the top and 3 ahead of it.
    const auto strip = [&](float halfDepth, float fromShare, float toShare) {
        constexpr int steps = 3;
        MeshBuilder::Outline outline(2 * (steps + 1));
        for (int i = 0; i <= steps; ++i) {
            const float t = Lerp(fromShare, toShare, static_cast<float>(i) / steps);
            const Vec2 middle = top + Vec2{curve * t * t, -length * t};
            const Vec2 across = Normalized(Vec2{length, 2 * curve * t}) * halfDepth;
            outline[i] = middle - across;
            outline[2 * steps + 1 - i] = middle + across;
        }
        return outline;
    };
    Slab(strip(depth / 2, 0, 1), 2.4f, finish);
    // This darker strip is 2.6 wide against 2.4, so it shows 0.1 proud on either side.
    mesh.ExtrudeX(strip(depth / 9, 0.2f, 0.9f), -1.3f, 1.3f, finish.color.ToColor().Shaded(0.65f));
    Chip({top.x - depth / 3, top.x + depth / 3}, {top.y, top.y + 0.7f}, 1, gun::brass);
}

void Gunsmith::MagazineInGrip(float overhang) {
    const float bottom = gripBottom - overhang;
    // Shifts a point along z by the lean of the handle: with an overhang of 1 the bottom is at
    // -7.4, and its back corner moves from -1.6 to -3.45.
    const auto at = [](float z, float y) { return Vec2{z + rake * y, y}; };
    magazine.Slab({at(-1.6f, 3), at(-1.6f, bottom), at(1.9f, bottom), at(1.9f, 3)}, 2.2f, gun::blued);
    magazine.Bar({at(-2.2f, bottom).x, at(2.7f, bottom).x}, {bottom - 0.9f, bottom}, 3, gun::dark);
    magazineGrip = {0, bottom - 1, rake * bottom};
    magazineWay = Normalized(Vec3{0, -1, -rake});
}

void Gunsmith::MagazineBelow(Vec2 top, float length, float depth, float curve, Finish finish) {
    magazine.Clip(top, length, depth, curve, finish);
    // The hand takes hold 60% of the way down, where the curve of Clip has moved forwards by 0.6 *
    // 0.6 = 0.36 of its full bend.
    magazineGrip = {0, top.y - 0.6f * length, top.x + 0.36f * curve};
}

// The meshes and points are scaled, but magazineWay is a direction and must keep its length of
// one. The pieces are read twice, once for their own mesh and once for `whole`.
WeaponParts Gunsmith::Finished() {
    return {.body = InMetres({&body}),
            .magazine = InMetres({&magazine}),
            .action = InMetres({&action}),
            .whole = InMetres({&body, &magazine, &action}),
            .muzzle = muzzle * centimetre,
            .foregrip = foregrip * centimetre,
            .magazineGrip = magazineGrip * centimetre,
            .magazineWay = magazineWay,
            .actionTravel = actionTravel * centimetre};
}

}  // namespace corvadine::content
