/*
 * Builds the pistols, the stun gun and the two grenades out of simple solids. Each weapon fills a
 * Gunsmith and returns its Finished() parts: `body` is the fixed piece, while `action` and
 * `magazine` are kept apart so that they can move on their own. Outlines and spans are given as z
 * forwards and y up, with a thickness across x. A gun's `muzzle` lies just ahead of its front end,
 * so the two need changing together.
 */
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapon_shapes.h"

namespace corvadine::content {
namespace {

using namespace gun;

void AddGripPanels(GunPiece& body, Finish finish) {
    body.Slab({{-1, 2.4f}, {-3.2f, -5.6f}, {0.5f, -5.6f}, {2.4f, 2.4f}}, 3.6f, finish);
}

void AddHammer(GunPiece& body) {
    body.Slab({{-3.2f, 5.4f}, {-5.2f, 7.2f}, {-4.6f, 8}, {-3.2f, 7}}, 0.8f, dark);
}

/// The fuse of a grenade whose body ends at `top`, with its lever and its ring.
void AddFuse(Gunsmith& g, float top, float radius) {
    g.body.mesh.Cylinder({0, top - 0.5f, 0}, {0, top + 2.2f, 0}, 1.15f, steel);
    // The lever bends over the top and runs down behind the body, 0.2 clear of `radius`. For a
    // radius of 3.3 it fills z from -4 to -3.5.
    g.body.Slab({{1.4f, top + 2.9f},
                 {-1.8f, top + 2.9f},
                 {-radius - 0.7f, top - 1.6f},
                 {-radius - 0.7f, top - 7},
                 {-radius - 0.2f, top - 7},
                 {-radius - 0.2f, top - 1.7f},
                 {-1.5f, top + 2.2f},
                 {1.4f, top + 2.2f}},
                1.3f, steel);
    // The ring goes into the magazine piece, so it can come away from the grenade as a magazine
    // does from a gun. `magazineGrip` repeats its centre, and the two must move together.
    const auto ring = g.magazine.mesh.At({-2.7f, top + 0.9f, 0}, {90, 0, 0});
    g.magazine.mesh.Torus({}, 1.4f, 0.32f, chrome, 10);
    g.magazineGrip = {-2.7f, top + 0.9f, 0};
}

}  // namespace

WeaponParts ServicePistol() {
    Gunsmith g{.muzzle = {0, 6.7f, 15}};
    g.body.Grip(polymer, polymer);
    g.body.Bar({-3.8f, 13.6f}, {3.8f, 5.6f}, 2.9f, polymer);
    g.body.Bar({9, 14}, {1.7f, 4}, 2.5f, dark);
    g.body.Rod({13.9f, 14.2f}, 2.8f, 0.8f, lens);
    g.body.Barrel({4, 14.7f}, 6.7f, 0.75f, steel);
    g.action.Bar({-3.6f, 14.4f}, {5.3f, 8.2f}, 2.8f, blued);
    // Ribs are 2.9 wide on a slide of 2.8, so they stand just proud of its sides instead of
    // vanishing inside it.
    g.action.Ribs({-2.8f, 0.6f}, {5.8f, 7.6f}, 2.9f, 5, dark);
    g.action.Chip({4, 7}, {7.2f, 8.26f}, 1.5f, steel);
    g.action.Sights({-3, 8.1f}, {12.8f, 8.1f});
    g.MagazineInGrip(0);
    return g.Finished();
}

WeaponParts StreetPistol() {
    Gunsmith g{.muzzle = {0, 6.9f, 18}};
    g.body.Grip(blued, blued);
    AddGripPanels(g.body, walnut);
    AddHammer(g.body);
    g.body.Slab({{-5, 4.9f}, {-3, 3.9f}, {11.5f, 3.9f}, {12.5f, 5.5f}, {-3, 5.5f}}, 2.7f, blued);
    g.body.Barrel({3, 17.6f}, 6.9f, 0.85f, dark);
    g.body.Pin({2.2f, 4.8f}, 0.45f, 3.2f, steel);
    // Between z = 5.4 and 12.8 the top of the slide drops from about 8.2 to 6.9. The barrel
    // reaches up to 6.9 + 0.85 = 7.75 and so shows in the gap, and it stays there when the slide
    // moves, being part of the body.
    g.action.Slab({{-3.5f, 5.3f},
                   {15.6f, 5.3f},
                   {16, 8.1f},
                   {13.6f, 8.1f},
                   {12.8f, 6.9f},
                   {5.4f, 6.9f},
                   {4.4f, 8.2f},
                   {-2.9f, 8.2f}},
                  2.7f, steel);
    g.action.Ribs({-2.2f, 1.4f}, {5.9f, 7.6f}, 2.8f, 5, blued);
    g.action.Sights({-2.6f, 8.1f}, {14.6f, 8});
    g.MagazineInGrip(0);
    return g.Finished();
}

WeaponParts HandCannon() {
    Gunsmith g{.muzzle = {0, 7.6f, 22}, .actionTravel = -5};
    g.body.Grip(dark, chrome);
    AddGripPanels(g.body, polymer);
    AddHammer(g.body);
    g.body.Pin({-0.3f, -1}, 0.7f, 3.8f, brass);
    g.body.Slab({{-5.4f, 4.8f}, {-3, 3.7f}, {17, 3.7f}, {21, 5.4f}, {-3, 5.4f}}, 3.2f, steel);
    g.body.mesh.ExtrudeZ({{-1.7f, 5.4f}, {1.7f, 5.4f}, {1.7f, 7.2f}, {0.8f, 9.3f}, {-0.8f, 9.3f}, {-1.7f, 7.2f}}, 5,
                         21.5f, chrome, 0.3f);
    g.body.Ribs({16, 20}, {7.9f, 9}, 2.5f, 3, dark);
    g.body.Barrel({20, 21.7f}, 7.3f, 1.1f, blued);
    // At 3.7 this is wider than the 3.4 of the barrel block, so it can slide back round it. The
    // sights are on the body here, because the block under them doesn't move.
    g.action.Slab({{-3.8f, 5.3f}, {15, 5.3f}, {15, 6.9f}, {6, 6.9f}, {5, 9.3f}, {-2.8f, 9.3f}}, 3.7f, chrome);
    g.action.Ribs({-2.2f, 2.4f}, {6, 8.6f}, 3.8f, 5, steel);
    g.body.Sights({5.4f, 9.2f}, {20, 9.2f});
    g.MagazineInGrip(0.4f);
    return g.Finished();
}

WeaponParts StunGun() {
    const Finish casing = Finish(palette::yellow).Glossy(0.2f);
    // The cartridge at the front takes the magazine's place, so it is gripped at z = 15 and leaves
    // forwards. Nothing is added to `action`, hence no travel.
    Gunsmith g{.muzzle = {0, 6, 16.5f}, .magazineGrip = {0, 5.5f, 15}, .magazineWay = Vec3::forward, .actionTravel = 0};
    g.body.Grip(polymer, casing);
    g.body.Bar({-4.4f, 1.6f}, {-7.2f, -5.6f}, 3.5f, casing);
    g.body.Slab({{-5, 5}, {-3, 3.8f}, {8, 3.8f}, {9, 1.4f}, {12.5f, 1.4f}, {12.5f, 8.8f}, {2, 9.4f}, {-4, 8.4f}}, 3.6f,
                casing);
    // A zigzag slightly thicker than the casing, 3.75 against 3.6, so it shows on both sides.
    g.body.Slab({{0, 5.2f}, {4, 6.4f}, {4, 5.4f}, {9, 7.6f}, {5, 6.6f}, {5, 7.6f}}, 3.75f, dark);
    g.body.Bar({-4.9f, -3.5f}, {5.6f, 7.8f}, 2.4f, dark);
    g.body.Chip({-5, -4.8f}, {6.3f, 7.1f}, 1.3f, Finish(palette::signalGreen).Glowing());
    g.body.Sights({-2.5f, 8.6f}, {11, 8.8f});
    g.magazine.Bar({12.3f, 16}, {3.4f, 8.5f}, 4, dark);
    g.magazine.Chip({15.8f, 16.2f}, {4.2f, 7.7f}, 2.8f, palette::green);
    return g.Finished();
}

WeaponParts FragGrenade() {
    Gunsmith g{.actionTravel = 0};
    g.body.mesh.Sphere({}, {3.1f, 4.2f, 3.1f}, Color::Hex(0x2F3A24));
    for (float y : {-2.9f, -1.f, 1.f, 2.9f}) {
        for (int segment = 0; segment < 8; ++segment) {
            // The frames nest: this one turns about the upright axis, and the next moves out from
            // there and tips the block. Eight turns of 45 degrees close the circle.
            const auto frame = g.body.mesh.At({}, {0, 45.f * static_cast<float>(segment), 0});
            // Rows away from the middle are drawn in to follow the round body: 3.19 at y = 1 but
            // about 2.37 at y = 2.9.
            const float radius = 3.3f - 0.11f * y * y;
            const auto tipped = g.body.mesh.At({0, y, radius - 0.5f}, {90 - 11 * y, 0, 0});
            g.body.mesh.TaperedBox({}, {radius * 0.72f, 2}, {radius * 0.52f, 1.3f}, 0.75f, olive);
        }
    }
    g.body.mesh.Cylinder({0, 3.6f, 0}, {0, 4.4f, 0}, 1.6f, palette::yellow);
    AddFuse(g, 4.3f, 3.3f);
    return g.Finished();
}

WeaponParts StunGrenade() {
    Gunsmith g{.actionTravel = 0};
    g.body.mesh.Cylinder({0, -6, 0}, {0, 4.8f, 0}, 2.2f, steel);
    for (float y : {-6.4f, 3.8f}) g.body.mesh.Cylinder({0, y, 0}, {0, y + 1.5f, 0}, 2.7f, dark, 6);
    g.body.mesh.Cylinder({0, 2.2f, 0}, {0, 3.4f, 0}, 2.3f, palette::blue);
    for (float turn : {0.f, 90.f}) {
        const auto frame = g.body.mesh.At({}, {0, turn, 0});
        // A pin of 4.5 runs right through a body 4.4 across, so its ends show as a pair of holes.
        // Three heights and two turns make twelve.
        for (float y : {-3.6f, -1.4f, 0.8f}) g.body.Pin({0, y}, 0.65f, 4.5f, hole);
    }
    AddFuse(g, 5.3f, 2.4f);
    return g.Finished();
}

}  // namespace corvadine::content
