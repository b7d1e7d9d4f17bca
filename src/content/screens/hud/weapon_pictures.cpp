/*
 * Makes the weapon pictures from the 3D models: a colour portrait, a flat outline and a text sheet
 * built from the outlines. The first request for a kind of picture makes the whole set for all
 * weapons, and later calls return references into that set. An index outside the table throws,
 * through at().
 */
#include <array>

#include "content/kit/models.h"
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/pictures.h"
#include "content/weapons/weapon_models.h"
#include "net/model/mp_weapons_data.h"

namespace corvadine::content {
namespace {

using PerWeapon = std::array<SpritePtr, MPWeaponsData::Count + 1>;

constexpr Vec2 silhouetteSize{64, 24};
constexpr float silhouetteRim = 0.9f;

/// The triangles that face the viewer, with the muzzle to the right, as large as fits the drawing.
Path SideView(const Mesh& mesh) {
    const Vec3 centre = mesh.bounds.Center(), half = mesh.bounds.Extents();
    // Leaves twice the rim free on each side, so the outline is not clipped: 32 - 1.8 = 30.2 by 12
    // - 1.8 = 10.2. The smaller of the two ratios below then fits the longer side without
    // distorting the weapon.
    const Vec2 room = silhouetteSize / 2 - Vec2{2, 2} * silhouetteRim;
    const float scale = std::min(room.x / half.z, room.y / half.y);
    const auto drawn = [&](std::size_t corner) {
        const Vec3 point = (mesh.vertices[mesh.indices[corner]].position - centre) * scale;
        // The model's z axis runs along the weapon and becomes x; y is negated because the drawing
        // counts downwards.
        return silhouetteSize / 2 + Vec2{point.z, -point.y};
    };
    Path outline;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Vec2 a = drawn(first), b = drawn(first + 1), c = drawn(first + 2);
        // Keeps one winding only. For (0,0), (1,0), (0,1) the test is 1 > 0 and the triangle is
        // drawn; the reverse order gives -1, and an edge-on triangle 0, so both are dropped.
        if ((b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x)) outline += Path::Polygon({a, b, c});
    }
    return outline;
}

SpritePtr MakeSilhouette(int weaponIndex) {
    if (weaponIndex == 0) return art::Sticker(art::fist);
    return PaintedSprite(silhouetteSize, 4, [weaponIndex](Painter& painter) {
        painter.FillOutlined(SideView(*WeaponMesh(weaponIndex)), Color::white, silhouetteRim, art::rim);
    });
}

SpritePtr MakePortrait(int weaponIndex) {
    constexpr Vec3 view{-1, -0.18f, -0.12f};
    return MakeSprite(MeshPortrait(336, 140, Normalized(view), [weaponIndex] { return WeaponMesh(weaponIndex); }));
}

PerWeapon MakeForEach(SpritePtr (&make)(int)) {
    PerWeapon sprites;
    for (int index = 0; index <= MPWeaponsData::Count; ++index) sprites[index] = make(index);
    return sprites;
}

}  // namespace

const SpritePtr& WeaponIcon(int weaponIndex) {
    static const PerWeapon sprites = MakeForEach(MakePortrait);
    return sprites.at(weaponIndex);
}

const SpritePtr& WeaponSilhouette(int weaponIndex) {
    static const PerWeapon sprites = MakeForEach(MakeSilhouette);
    return sprites.at(weaponIndex);
}

const SpriteSheetPtr& WeaponSheet() {
    static const SpriteSheetPtr sheet = [] {
        SpriteSheet made{.height = 1.25f};
        // Starts at 1 to leave out the fist, which makes entry 0 weapon 1.
        for (int index = 1; index <= MPWeaponsData::Count; ++index) made.entries.push_back({WeaponSilhouette(index)});
        return std::make_shared<const SpriteSheet>(std::move(made));
    }();
    return sheet;
}

}  // namespace corvadine::content
