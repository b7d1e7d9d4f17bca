#pragma once

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/weapons/weapon_parts.h"

namespace corvadine::content {

namespace gun {
inline constexpr Finish blued = Finish(Color::Hex(0x5F6878)).Glossy(0.3f);
inline constexpr Finish dark = Finish(Color::Hex(0x2B2D34)).Glossy(0.15f);
inline constexpr Finish polymer = Color::Hex(0x363942);
inline constexpr Finish steel = Finish(palette::steel).Glossy(0.45f);
inline constexpr Finish chrome = Finish(palette::chrome).Glossy(0.7f);
inline constexpr Finish brass = Finish(palette::gold).Glossy(0.6f);
inline constexpr Finish walnut = Finish(Color::Hex(0x8A5230)).Glossy(0.15f);
inline constexpr Finish birch = Finish(Color::Hex(0xB9713B)).Glossy(0.15f);
inline constexpr Finish sand = Color::Hex(0xBFA273);
inline constexpr Finish olive = Color::Hex(0x66744A);
inline constexpr Finish hole = Color::Hex(0x101114);
inline constexpr Finish lens = Finish(Color::Hex(0x3F8FC0)).Glossy(1).Glowing(0.3f);
}  // namespace gun

/// One piece of a weapon, drawn as seen from the side and alike on its left and right. All lengths are centimetres.
class GunPiece {
public:
    /// From and to, along one axis.
    struct Span {
        float from = 0;
        float to = 0;
    };

    /// A (z, y) outline with its edges broken.
    void Slab(const MeshBuilder::Outline& outline, float width, Finish finish);
    void Bar(Span z, Span y, float width, Finish finish);
    /// A small part with sharp edges.
    void Chip(Span z, Span y, float width, Finish finish);
    /// Evenly spaced chips, each half as long as the space that it has: serrations, vents, the teeth of a rail.
    void Ribs(Span z, Span y, float width, int count, Finish finish);
    void Rod(Span z, float y, float radius, Finish finish, float x = 0);
    /// A rod with a hole in its end.
    void Barrel(Span z, float y, float radius, Finish finish);
    /// A cylinder that lies across the weapon.
    void Pin(Vec2 zy, float radius, float width, Finish finish);

    /// The raked handle round the origin, with the trigger and its guard.
    void Grip(Finish finish, Finish guard = gun::dark);
    void Trigger(Finish guard = gun::dark);
    /// A notch at the back and a post in front, which stand on these heights and end level.
    void Sights(Vec2 rear, Vec2 front);
    void Rail(Span z, float y);
    /// A box magazine that hangs from `top` and bends forwards by `curve` on its way down.
    void Clip(Vec2 top, float length, float depth, float curve, Finish finish);

    MeshBuilder mesh;
};

/// A weapon on the bench, in centimetres. The fields are those of WeaponParts.
struct Gunsmith {
    GunPiece body;
    GunPiece magazine;
    GunPiece action;
    Vec3 muzzle;
    Vec3 foregrip;
    Vec3 magazineGrip;
    Vec3 magazineWay = Vec3::down;
    float actionTravel = -4;

    /// A magazine that lies inside the grip and sticks out of it by this much.
    void MagazineInGrip(float overhang);
    void MagazineBelow(Vec2 top, float length, float depth, float curve, Finish finish);

    WeaponParts Finished();
};

}  // namespace corvadine::content
