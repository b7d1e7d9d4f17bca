/*
 * Models eight automatic weapons out of simple solids. Each function starts a `Gunsmith` with its
 * muzzle and hand positions, adds shapes to the body, to the action that moves and to the
 * magazine, and ends with `Finished`. x runs across the weapon, y up and z forward, with the stock
 * at negative z; the shape helpers take z before y, whereas calls on `mesh` take x, y, z. Surface
 * details are made slightly wider than what they sit on, as flush faces would flicker or vanish.
 */
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapon_shapes.h"

namespace corvadine::content {
namespace {

using namespace gun;

/// The bolt in its slot, with a handle to the left, where the player sees it work.
void AddBolt(Gunsmith& g, float z, float y, float width) {
    // Callers pass roughly the receiver's width. The slot is 0.1 wider than that and the bolt 0.2,
    // so each shows over the one beneath it. The bolt's rear starts 4 units ahead of the slot's
    // rear end, which is its room to slide back.
    g.body.Chip({z - 6, z + 1}, {y - 0.45f, y + 0.45f}, width + 0.1f, hole);
    // Bolt and handle belong to `action`, not `body`, so that they can move while the slot stays
    // put.
    g.action.Chip({z - 2, z + 0.8f}, {y - 0.35f, y + 0.35f}, width + 0.2f, steel);
    // Runs from the middle of the weapon to 1.6 beyond its left side, so the inner end stays
    // buried: a width of 3.8 puts the tip at x = -3.5.
    g.action.mesh.Cylinder({0, y, z}, {-width / 2 - 1.6f, y, z}, 0.5f, steel, 6);
}

/// A small open sight with a glowing dot.
void AddReflexSight(GunPiece& body, float z, float y) {
    body.Bar({z - 2, z + 3}, {y, y + 1.2f}, 2.8f, dark);
    // One post is described and mirrored. The posts stand at 1.3 to 1.7 from the middle, so the
    // bar across the top, 1.6 to each side, ends inside them.
    body.mesh.OnBothSides([&] { body.mesh.BoxBetween({1.3f, y + 1, z + 1}, {1.7f, y + 4, z + 2.8f}, dark); });
    body.Chip({z + 1, z + 2.8f}, {y + 3.8f, y + 4.2f}, 3.2f, dark);
    // The dot sits midway in the window, which is open from y + 1.2 to y + 3.8.
    body.Chip({z + 1.8f, z + 1.9f}, {y + 2.3f, y + 2.65f}, 0.35f, Finish(palette::signalRed).Glowing());
}

}  // namespace

WeaponParts MachinePistol() {
    // The muzzle point lies on the barrel's axis, just past its end: the barrel stops at 24.6 and
    // the point is at 25. The other weapons here keep to this as well, so a change to a barrel's
    // length or height has to move the point too.
    Gunsmith g{.muzzle = {0, 7, 25}, .foregrip = {0, 4.6f, 14}};
    g.body.Grip(polymer);
    g.body.Bar({-10, 18}, {4.2f, 9.4f}, 4.2f, blued);
    g.body.Bar({9.5f, 17.5f}, {3, 6.6f}, 4.9f, polymer);
    g.body.Ribs({10.5f, 16.5f}, {3.6f, 6}, 5.1f, 5, dark);
    g.body.Chip({-8.5f, 1}, {5.3f, 6.1f}, 4.4f, dark);
    g.body.Rod({18, 20}, 7, 1.6f, dark);
    g.body.Barrel({20, 24.6f}, 7, 0.85f, steel);
    // The strip reaches 0.06 above the receiver's top at 9.4, enough to be seen. The knob after it
    // rises from the same height and belongs to the action.
    g.body.Chip({-5, 10}, {9.3f, 9.46f}, 0.8f, hole);
    g.action.mesh.Cylinder({0, 9.4f, 8}, {0, 10.5f, 8}, 0.9f, steel);
    g.body.Sights({-8.5f, 9.6f}, {15.6f, 9.3f});
    g.body.mesh.OnBothSides([&] {
        // One wire of the stock, mirrored to the other side. The plate behind it reaches 1.8 from
        // the middle and so covers the ends of both wires, which are at 1.4.
        g.body.mesh.Tube({{1.4f, 6, -10}, {1.4f, 6, -20}, {1.4f, 5, -21}, {1.4f, -1, -21.5f}}, 0.4f, steel, 5);
    });
    g.body.Chip({-22, -21}, {-1.5f, 2}, 3.6f, dark);
    g.MagazineInGrip(8);
    return g.Finished();
}

WeaponParts PoliceSubmachineGun() {
    Gunsmith g{.muzzle = {0, 7.2f, 36.5f}, .foregrip = {0, 5.6f, 22}};
    g.body.Grip(polymer, polymer);
    g.body.Bar({-6, 15}, {4, 8}, 3.8f, blued);
    // A radius of 1.9 matches half the receiver's width of 3.8, so the round top flows into the
    // flat sides.
    g.body.Rod({-6, 16}, 8.4f, 1.9f, blued);
    g.body.Rod({16, 31}, 9.4f, 1, blued);
    g.body.Slab({{15.5f, 3.2f}, {29.5f, 5}, {29.5f, 8.6f}, {15.5f, 8.6f}}, 4.7f, polymer);
    g.body.Ribs({18, 27}, {6.6f, 7.5f}, 4.8f, 4, hole);
    g.body.Barrel({29, 36}, 7.2f, 0.85f, dark);
    g.body.Chip({30, 31.5f}, {6.5f, 10.6f}, 1.6f, dark);
    // The housing for the magazine is centred on z = 11.5, the same z that `MagazineBelow` gets;
    // move them together.
    g.body.Bar({9, 14}, {1.6f, 5}, 3.3f, blued);
    g.body.Pin({0.5f, 5.4f}, 0.6f, 4.2f, palette::red);
    g.body.Sights({-3.5f, 10.2f}, {30.2f, 10.4f});
    g.body.Slab({{-6, 4.8f}, {-25, 0}, {-26, 9}, {-6, 9.6f}}, 3.6f, polymer);
    g.body.Slab({{-24.8f, -0.4f}, {-26.4f, -0.6f}, {-27.4f, 9.2f}, {-25.8f, 9.3f}}, 4, dark);
    AddBolt(g, 10, 8.5f, 3.7f);
    g.MagazineBelow({11.5f, 3}, 17, 3.4f, 5, blued);
    return g.Finished();
}

WeaponParts SilencedSubmachineGun() {
    const Finish casing = Color::Hex(0x7C8696);
    Gunsmith g{.muzzle = {0, 6, 42}, .foregrip = {0, 4.4f, 20}};
    g.body.Grip(polymer, casing);
    g.body.Slab({{-6, 4.2f}, {8.5f, 4.2f}, {7, -5}, {14.5f, -5}, {16.5f, 2.6f}, {24, 2.6f}, {24, 9}, {-6, 9}}, 4.2f,
                casing);
    g.body.Slab({{0.5f, -6.6f}, {8, -5.2f}, {8, -4}, {0.8f, -5.4f}}, 2, casing);
    g.body.Slab({{9.4f, 2}, {8.6f, -3.6f}, {13.2f, -3.6f}, {14.6f, 2}}, 4.4f, polymer);
    g.body.Ribs({17.5f, 23}, {6.4f, 7.8f}, 4.3f, 3, hole);
    // A radius of 2.05, more than twice that of the bare barrels here, makes this the silencer,
    // which hides the barrel along its whole length.
    g.body.Barrel({24, 41.5f}, 6, 2.05f, dark);
    g.body.Rod({25, 26.2f}, 6, 2.2f, steel);
    g.body.Rail({-4, 22}, 9);
    // The rail lies at 9 and the sight's base starts at 9.8, so it sits on the rail and not in the
    // casing.
    AddReflexSight(g.body, 4, 9.8f);
    g.body.Slab({{-6, 8.6f}, {-23, 8.6f}, {-23, -1}, {-21, -1}, {-18.5f, 6}, {-6, 6}}, 2.6f, polymer);
    AddBolt(g, 13, 6.4f, 4.2f);
    // Starts at y = -3, inside the part of the casing that reaches down to -5, so that no gap
    // opens at the joint.
    g.MagazineBelow({11, -3}, 11, 3.8f, 0, dark);
    return g.Finished();
}

WeaponParts DrumGun() {
    Gunsmith g{.muzzle = {0, 7, 48}, .foregrip = {0, 4.4f, 24}, .magazineGrip = {-4, -5, 12}};
    g.body.Grip(walnut);
    g.body.Bar({-8, 17}, {4.2f, 9.2f}, 3.8f, blued);
    g.body.Barrel({17, 44}, 7, 0.95f, blued);
    // Cooling rings 0.7 long at every 1.8: eight of them, from 18 to the last at 30.6.
    for (float z = 18; z < 32; z += 1.8f) g.body.Rod({z, z + 0.7f}, 7, 1.5f, blued);
    g.body.Barrel({43, 47.5f}, 7, 1.35f, steel);
    g.body.Bar({18, 34}, {2.4f, 5.7f}, 3.8f, walnut);
    g.body.Slab({{29, 3}, {27.5f, -5}, {31, -5.6f}, {33.6f, 3}}, 2.8f, walnut);
    g.body.Slab({{-7, 7}, {-7, 3.6f}, {-13, 1}, {-29, -6}, {-30, 4.4f}, {-14, 5}}, 3.7f, walnut);
    g.body.Sights({-5.5f, 9.1f}, {45.5f, 8.2f});
    AddBolt(g, 9, 7.2f, 3.8f);
    // The drum is made by hand, and `magazineGrip` is given above to go with it. With a radius of
    // 7.4 round y = -2.6 it reaches about 4.8, past the receiver's underside at 4.2, so the two
    // join without a gap.
    g.magazine.mesh.Cylinder({0, -2.6f, 9.8f}, {0, -2.6f, 14.6f}, 7.4f, blued, 14);
    // This disc and the next are longer than the drum but narrower, so they stand out in steps on
    // both its faces.
    g.magazine.Rod({9.5f, 14.9f}, -2.6f, 5.2f, dark);
    g.magazine.Rod({9.1f, 15.3f}, -2.6f, 1.2f, steel);
    return g.Finished();
}

WeaponParts WoodenRifle() {
    Gunsmith g{.muzzle = {0, 7, 56}, .foregrip = {0, 5.8f, 26}};
    g.body.Grip(birch);
    g.body.Bar({-6, 20}, {3.9f, 8.2f}, 3.8f, blued);
    g.body.Rod({-5, 15}, 8, 1.75f, blued);
    g.body.Bar({15, 20.5f}, {7, 10.2f}, 3, dark);
    g.body.Slab({{20, 3.4f}, {23, 3.9f}, {34, 4.8f}, {34, 8}, {20, 8}}, 4.4f, birch);
    g.body.Rod({21.5f, 32.5f}, 9.2f, 1.55f, birch);
    g.body.Bar({33.6f, 35}, {4.8f, 10.6f}, 3.4f, dark);
    g.body.Rod({35, 42}, 9.3f, 0.85f, blued);
    g.body.Slab({{41, 10.1f}, {41, 6.4f}, {45, 6.4f}, {45, 7.8f}}, 1.7f, dark);
    g.body.Barrel({34, 53}, 7, 0.8f, blued);
    g.body.Barrel({52.5f, 55.5f}, 7, 1.1f, dark);
    g.body.Sights({16, 10.1f}, {50.5f, 7.5f});
    g.body.Slab({{-6, 8}, {-6, 4.2f}, {-28, -3.5f}, {-28.6f, 6}, {-13, 6.4f}}, 3.5f, birch);
    // Each pin is 4 wide in a receiver of 3.8, so one call leaves a head of 0.1 on either side.
    for (float z : {-3.5f, 2.f, 17.5f}) g.body.Pin({z, 5.2f}, 0.35f, 4, steel);
    AddBolt(g, 11, 6.9f, 3.8f);
    g.MagazineBelow({12.6f, 4.4f}, 18, 6, 8, palette::rust);
    return g.Finished();
}

WeaponParts Carbine() {
    Gunsmith g{.muzzle = {0, 7.4f, 52}, .foregrip = {0, 6.6f, 24}};
    g.body.Grip(polymer);
    g.body.Slab({{-5, 4.2f}, {8.5f, 4.2f}, {8.5f, 0}, {15.6f, 1}, {16, 9.4f}, {-5, 9.4f}}, 3.5f, blued);
    g.body.Rod({16, 35}, 7.4f, 2.5f, polymer);
    // The round handguard is 5 across, so ribs of 5.05 barely break its surface at the sides.
    g.body.Ribs({18.5f, 33}, {7, 8}, 5.05f, 6, hole);
    g.body.Rod({15.4f, 16.8f}, 7.4f, 2.75f, dark);
    g.body.Barrel({35, 49}, 7.4f, 0.8f, blued);
    g.body.Barrel({47.5f, 51.5f}, 7.4f, 1.15f, dark);
    // The carrying handle is a single outline: over the top from back to front, then back along
    // the underside. The points must stay in this order, as the return path leaves the opening
    // beneath the handle.
    g.body.Slab({{-4, 9.2f},
                 {-4, 12.6f},
                 {13, 12.2f},
                 {14.5f, 9.2f},
                 {12.6f, 9.2f},
                 {11.8f, 11.1f},
                 {-0.5f, 11.3f},
                 {-1.2f, 9.2f}},
                1.9f, dark);
    // The rear sight is set at 12.4, into the top of the carrying handle, so it has to follow any
    // change to the handle's height.
    g.body.Sights({-3.4f, 12.4f}, {38.5f, 8});
    g.body.Rod({-20, -5}, 7.4f, 1.5f, dark);
    g.body.Slab({{-12, 9.4f}, {-12, 5}, {-18, 4.4f}, {-24.5f, -2}, {-26, -2}, {-26, 9.4f}}, 3.8f, polymer);
    g.body.Pin({0, 5.4f}, 0.55f, 4, steel);
    AddBolt(g, 10, 7.6f, 3.5f);
    g.MagazineBelow({12, 2}, 14, 5.8f, 2.5f, steel);
    return g.Finished();
}

WeaponParts CompactRifle() {
    const Finish casing = Color::Hex(0xD9D6CC);
    Gunsmith g{.muzzle = {0, 7, 39}, .foregrip = {0, 5, 19}};
    g.body.Grip(polymer, polymer);
    // One casing runs from butt to handguard, since the magazine goes in behind the grip, at z =
    // -12.5.
    g.body.Slab({{-28, -2},
                 {-20, -1},
                 {-18, 2.4f},
                 {-7, 2.4f},
                 {-4, 4.2f},
                 {10, 4.2f},
                 {12, 2.6f},
                 {23, 3},
                 {28, 6},
                 {28, 9.2f},
                 {-28, 9.2f}},
                4.6f, casing);
    g.body.Slab({{0.6f, -6.6f}, {5, -6.6f}, {13.6f, 3}, {12, 3}, {4.4f, -5.4f}, {0.8f, -5.4f}}, 1.8f, casing);
    g.body.Bar({-29.4f, -27.6f}, {-2.2f, 9.4f}, 4.9f, dark);
    g.body.Chip({-24, 1}, {5.6f, 6.3f}, 4.7f, palette::orange);
    g.body.Ribs({16, 25}, {6.6f, 8}, 4.7f, 4, hole);
    g.body.Barrel({28, 36}, 7, 0.85f, blued);
    g.body.Barrel({34.5f, 38.5f}, 7, 1.3f, dark);
    g.body.Rail({-2, 20}, 9.1f);
    g.body.Bar({5, 12}, {9.8f, 11.4f}, 2, dark);
    g.body.Rod({3, 15}, 12.6f, 1.7f, blued);
    // A single rod makes both lenses: it is 0.1 longer than the tube at each end and narrower, so
    // glass shows front and back within a rim of 0.45.
    g.body.Rod({2.9f, 15.1f}, 12.6f, 1.25f, lens);
    AddBolt(g, 11, 7.3f, 4.6f);
    g.MagazineBelow({-12.5f, 3}, 13, 5.8f, 2, polymer);
    return g.Finished();
}

WeaponParts BattleRifle() {
    Gunsmith g{.muzzle = {0, 6.8f, 56}, .foregrip = {0, 6.2f, 25}};
    g.body.Grip(polymer);
    g.body.Slab({{-5.5f, 4}, {8.5f, 4}, {8.5f, 1}, {16.5f, 1.8f}, {17, 6}, {-5.5f, 6}}, 3.6f, olive);
    // Overlaps the lower receiver from 5.2 to 6 and is wider, 4.2 against 3.6, so the joint shows
    // as a step and not as a seam.
    g.body.Bar({-6, 36}, {5.2f, 9.8f}, 4.2f, sand);
    g.body.Bar({20, 35}, {3.8f, 6.6f}, 4.8f, polymer);
    g.body.Ribs({22, 34}, {7.6f, 8.6f}, 4.3f, 4, hole);
    g.body.Rail({-4.5f, 34}, 9.7f);
    g.body.Sights({-3, 10.6f}, {32.5f, 10.5f});
    g.body.Barrel({36, 52}, 6.8f, 0.9f, blued);
    g.body.Bar({50.5f, 55.5f}, {5.6f, 8}, 2.6f, dark);
    g.body.Rod({36, 41}, 8.7f, 0.8f, dark);
    g.body.Slab({{-6, 9.4f}, {-6, 4.4f}, {-17, 3.6f}, {-21, -2.6f}, {-27, -2.6f}, {-27, 9.4f}}, 3.8f, sand);
    // A cheek rest: it rises from inside the stock to 10.4, one unit above the stock's top, and is
    // wider, so it wraps over the edges.
    g.body.Bar({-24, -12}, {8, 10.4f}, 4.2f, olive);
    g.body.Bar({-28.4f, -26.6f}, {-2.8f, 9.6f}, 4.2f, dark);
    AddBolt(g, 15, 7.9f, 4.2f);
    g.MagazineBelow({12.6f, 2.5f}, 12, 6.8f, 0.8f, sand);
    return g.Finished();
}

}  // namespace corvadine::content
