/*
 * Builds the shotguns, the sniper rifle and the grenade launcher, along with the loose rounds for
 * two of them. As with the handguns, a Gunsmith gathers solids into a body, an action and a
 * magazine, and Finished() hands them over. The sign of `actionTravel` gives the way the action
 * opens, negative being backwards. Both shotguns take their pump from AddPump and the place where
 * they are loaded from one constant, while the shell is drawn once and used both loose and as a
 * spare on the gun.
 */
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapon_shapes.h"

namespace corvadine::content {
namespace {

using namespace gun;

// The shotguns have no magazine mesh, so their `magazineGrip` points here, under the receiver.
constexpr Vec3 loadingGate{0, 2.5f, 13};

// The pump belongs to the action and slides with it. The foregrip is set from the pump's rear end,
// so a new `z` moves both: 25.5 puts it at 30.5. The span must be longer than 3, or the ribs would
// turn inside out.
void AddPump(Gunsmith& g, GunPiece::Span z, Finish finish) {
    g.action.Bar(z, {2.8f, 7.2f}, 4.8f, finish);
    g.action.Ribs({z.from + 1.5f, z.to - 1.5f}, {3.6f, 6.4f}, 4.95f, 7, finish.color.ToColor().Shaded(0.6f));
    g.foregrip = {0, 5, z.from + 5};
}

// Lies along z about the origin, 6.4 long, with the brass a little wider than the case to form a
// rim.
void AddShell(GunPiece& piece) {
    piece.Rod({-1.8f, 3.2f}, 0, 1, palette::red);
    piece.Rod({-3.2f, -1.8f}, 0, 1.08f, brass);
}

}  // namespace

MeshPtr ShotgunShell() {
    Gunsmith g;
    AddShell(g.body);
    return g.Finished().whole;
}

MeshPtr LauncherRound() {
    Gunsmith g;
    g.body.Rod({-5, 1}, 0, 2.6f, olive);
    g.body.mesh.Sphere({0, 0, 1}, {2.6f, 2.6f, 4}, brass);
    return g.Finished().whole;
}

WeaponParts SawnOffShotgun() {
    // A travel of -7 brings the rear of the pump from 25.5 to 18.5, just short of the receiver,
    // which ends at 18.
    Gunsmith g{.muzzle = {0, 8, 46}, .magazineGrip = loadingGate, .actionTravel = -7};
    g.body.Trigger();
    g.body.Slab({{-1, 8.6f}, {-3.4f, 4}, {-4, -2}, {-6.5f, -5.5f}, {-4.5f, -8}, {0.2f, -6.5f}, {3.4f, 4.4f}, {3, 8.6f}},
                3.4f, walnut);
    g.body.Slab({{0, 4.2f}, {18, 3.6f}, {18, 9.6f}, {4, 9.6f}, {0, 8.6f}}, 3.6f, steel);
    g.body.Chip({8, 15}, {6.6f, 8.4f}, 3.7f, hole);
    for (float z : {3.f, 6.f}) g.body.Pin({z, 5.4f}, 0.35f, 3.8f, dark);
    g.body.Barrel({18, 45.5f}, 8.1f, 1.3f, blued);
    g.body.Rod({18, 42}, 5.3f, 1.2f, blued);
    g.body.Rod({42, 43.5f}, 5.3f, 1.4f, steel);
    g.body.Chip({44, 44.6f}, {9.3f, 10}, 0.6f, brass);
    AddPump(g, {25.5f, 40}, walnut);
    return g.Finished();
}

// Its pump is pushed forwards to open it.
WeaponParts RiotShotgun() {
    Gunsmith g{.muzzle = {0, 8, 55}, .magazineGrip = loadingGate, .actionTravel = 7};
    g.body.Grip(polymer);
    g.body.Bar({-4, 19}, {3.8f, 9.8f}, 3.8f, blued);
    g.body.Barrel({19, 54.5f}, 8.1f, 1.25f, blued);
    g.body.Rod({19, 50}, 5.2f, 1.25f, dark);
    g.body.Bar({19, 44}, {7.4f, 10}, 3.3f, dark);
    g.body.Ribs({21, 42}, {8.3f, 9.2f}, 3.4f, 8, steel);
    g.body.Bar({47, 49}, {3.8f, 9.6f}, 3, dark);
    g.body.Rail({-1, 14}, 9.7f);
    g.body.Sights({-2.8f, 10}, {51.5f, 9.2f});
    g.body.Slab({{-4, 9}, {-4, 4.6f}, {-12, 4}, {-27, -2.6f}, {-27.6f, 8}, {-11, 7.6f}}, 3.6f, polymer);
    g.body.Bar({-29, -27}, {-2.8f, 8.2f}, 4, dark);
    // Four shells, at 5, 7.5, 10 and 12.5. These steps are exact in floating point, so the count
    // can't drift.
    for (float z = 5; z < 15; z += 2.5f) {
        // The frame stands a shell upright beside the receiver. Its scaled radius of 0.9 at x =
        // -2.8 reaches in to -1.9, just where the side of the 3.8 wide receiver is.
        const auto onItsSide = g.body.mesh.At({-2.8f, 6.4f, z}, {90, 0, 0}, Vec3::one * 0.9f);
        AddShell(g.body);
    }
    AddPump(g, {20.5f, 35}, palette::orange);
    return g.Finished();
}

WeaponParts SniperRifle() {
    Gunsmith g{.muzzle = {0, 7.2f, 79}, .foregrip = {0, 4.8f, 25}, .actionTravel = -6};
    g.body.Grip(olive);
    g.body.Slab({{-5, 7.4f}, {-5, 4}, {9, 4}, {10, 2.2f}, {38, 3.6f}, {40, 7.4f}}, 4.4f, olive);
    g.body.Slab(
        {{-4, 7.2f}, {-30, 7.2f}, {-30, -5}, {-22, -5}, {-3, -6.4f}, {-3, -4.8f}, {-12, -2}, {-12, 2.6f}, {-4, 4.4f}},
        3.6f, olive);
    g.body.Bar({-25, -13}, {6.6f, 9.2f}, 4, polymer);
    g.body.Bar({-31.6f, -29.6f}, {-5.2f, 7.4f}, 4, dark);
    g.body.Rod({-3, 19}, 7.6f, 1.7f, blued);
    // The barrel narrows and drops slightly, from y = 7.4 to the 7.2 at which the muzzle is set.
    g.body.mesh.Cone({0, 7.4f, 19}, {0, 7.2f, 73}, 1.35f, 0.9f, blued);
    g.body.Bar({72, 78.5f}, {6, 8.4f}, 3.2f, dark);
    g.body.Ribs({73, 77.5f}, {6.6f, 7.8f}, 3.3f, 3, hole);
    g.body.mesh.OnBothSides([&] { g.body.Rod({37, 56}, 3.6f, 0.5f, dark, 1.3f); });

    // The scope hangs on this one height. The front bell has a radius of 2.6 and so reaches down
    // to 9.8, which must stay above the barrel.
    constexpr float scopeY = 12.4f;
    g.body.Rod({-2, 22}, scopeY, 1.4f, dark);
    g.body.Rod({-6, 0}, scopeY, 2, blued);
    g.body.mesh.Cone({0, scopeY, 16}, {0, scopeY, 21}, 1.4f, 2.6f, blued, 10);
    g.body.Rod({21, 27}, scopeY, 2.6f, blued);
    // The lenses stick out 0.1 beyond the ends of the scope, at -6 and 27, or the solid rods would
    // hide them.
    g.body.Rod({-6.1f, -5}, scopeY, 1.6f, lens);
    g.body.Rod({26, 27.1f}, scopeY, 2.2f, lens);
    g.body.Pin({8, scopeY}, 1.1f, 5, blued);
    g.body.mesh.Cylinder({0, scopeY, 8}, {0, scopeY + 2.6f, 8}, 1.1f, blued);
    for (float z : {2.f, 12.5f}) g.body.Bar({z, z + 1.8f}, {8.6f, scopeY + 1.7f}, 3.3f, polymer);

    g.action.Rod({-5.5f, 4}, 7.8f, 1.1f, steel);
    // Handle and knob are in the action with the bolt, so the three draw back together.
    g.action.mesh.Tube({{0, 7.8f, -2}, {-3, 7.8f, -2}, {-4.6f, 6.2f, -2.5f}}, 0.4f, steel);
    g.action.mesh.Sphere({-4.8f, 6, -2.5f}, Vec3::one, dark, 6);
    g.MagazineBelow({14, 3.5f}, 7, 7.4f, 0, dark);
    return g.Finished();
}

WeaponParts GrenadeLauncher() {
    constexpr float axis = 4.4f;
    Gunsmith g{.muzzle = {0, 8.4f, 46}, .foregrip = {0, 5.4f, 29}, .magazineGrip = {-5, 3, 16}, .actionTravel = 0};
    g.body.Grip(polymer);
    g.body.Slab({{-4, 4}, {8.5f, 4}, {8.5f, 11.6f}, {2, 11.6f}, {-4, 9}}, 3.6f, sand);
    g.body.Rod({8, 9.6f}, axis, 6.6f, sand);
    g.body.Rod({22.4f, 24}, axis, 6.6f, sand);
    g.body.Rod({9.6f, 22.4f}, axis, 4, hole);
    for (int chamber = 0; chamber < 6; ++chamber) {
        // Six chambers lie 60 degrees apart on a circle of 4.2 round the drum's axis. The first is
        // straight up at y = 4.4 + 4.2 = 8.6, nearly in line with the barrel at 8.4.
        const Vec3 at = Quat::Euler(0, 0, 60.f * static_cast<float>(chamber)) * Vec3{0, 4.2f, 0};
        g.body.Rod({9.6f, 22.4f}, axis + at.y, 2.3f, blued, at.x);
        // These start at 7.8, ahead of which the rear plate begins at 8, so 0.2 of brass shows
        // behind the drum.
        g.body.Rod({7.8f, 8.2f}, axis + at.y, 1.4f, brass, at.x);
    }
    g.body.Bar({6, 26}, {10.6f, 12}, 2.6f, sand);
    g.body.Barrel({24, 45.5f}, 8.4f, 2.5f, blued);
    g.body.Bar({24, 37}, {4, 10.6f}, 5.4f, polymer);
    g.body.Ribs({26, 35}, {7.6f, 9}, 5.5f, 4, hole);
    g.body.Slab({{33, 4.2f}, {32.4f, -4}, {35.4f, -4}, {36.4f, 4.2f}}, 2.8f, polymer);
    g.body.Sights({7, 12}, {42, 10.6f});
    g.body.Rod({-20, -4}, 7, 1.5f, dark);
    g.body.Slab({{-14, 9}, {-14, 5}, {-23, -1.5f}, {-25, -1.5f}, {-25, 9}}, 3.8f, sand);
    return g.Finished();
}

}  // namespace corvadine::content
