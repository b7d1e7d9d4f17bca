/*
 * Decides how each room looks and paints the patterns for it. CommonFinish gives every room style
 * a base look that takes in the site's brand colour, and FinishOf replaces parts of it for a few
 * pairs of site and style. The finishes refer to patterns by layer number, and RoomMaterial builds
 * the texture whose layers PaintPattern draws. The Pattern values are those layer numbers, so a
 * new pattern goes before patternCount and needs a case in PaintPattern, or it stays plain white.
 */
#include "content/sites/room_styles.h"

#include "content/kit/palette.h"
#include "content/kit/texture_builder.h"

namespace corvadine::content {

namespace {

using namespace palette;
using plan::RoomStyle;
using plan::SiteKind;

/// The layers of the rooms' texture, which are light and colourless so that any colour can be laid on them.
enum Pattern { Plain, Tiles, Chequer, Planks, Carpet, Ornament, Blocks, Plates, patternCount };

constexpr int patternSize = 256;

Color OrnamentAt(Vec2 at, Color ground) {
    // Folding the tile about its centre makes the ornament symmetric, so its edges match when it
    // repeats.
    const Vec2 fromCentre{std::abs(at.x - 0.5f), std::abs(at.y - 0.5f)};
    // Zero where the two distances add up to 0.5, which is a diamond through the middles of the
    // tile's four sides.
    const float lattice = std::abs(fromCentre.x + fromCentre.y - 0.5f);
    // Zero on a circle of radius 0.1 around the centre and on one around each corner. The corner
    // circles are completed by the neighbouring tiles.
    const float rosette = std::abs(std::min(Length(fromCentre), Length(Vec2{0.5f, 0.5f} - fromCentre)) - 0.1f);
    // Full strength up to about 0.02 from the nearest line and gone at 0.028. That fade is some
    // two pixels wide at 256 pixels, which smooths the edge.
    const float thread = Clamp01((0.028f - std::min(lattice, rosette)) * 120);
    return Lerp(ground * Color{0.66f, 0.55f, 0.62f}, Color{1, 1, 0.72f}, thread);
}

Bitmap PaintPattern(int pattern) {
    TextureBuilder texture(patternSize, Color::white);
    switch (pattern) {
    case Tiles: texture.Masonry(2, 2, 0.8f, 0.04f, false); break;
    case Chequer:
        // Darkening two quarters that meet at a corner gives the chequer once the tile repeats.
        texture.Shade({{0, 0}, {0.5f, 0.5f}}, 0.68f);
        texture.Shade({{0.5f, 0.5f}, {1, 1}}, 0.68f);
        texture.Mottle(9, 0.07f);
        texture.Masonry(2, 2, 0.85f, 0, false);
        break;
    case Planks: texture.Masonry(2, 12, 0.72f, 0.12f, true); break;
    case Carpet:
        texture.Masonry(2, 2, 0.95f, 0.05f, false);
        texture.Mottle(64, 0.1f);
        break;
    case Ornament:
        // The mottling goes first, so that it shows in the ground but not in the threads, which
        // OrnamentAt lays over it.
        texture.Mottle(64, 0.1f);
        texture.Each(OrnamentAt);
        break;
    case Blocks: texture.Masonry(4, 8, 0.84f, 0.04f, true); break;
    case Plates:
        texture.Masonry(1, 1, 0.65f, 0, false);
        texture.Mottle(5, 0.06f);
        // Two columns of three make six rivets, close to the left and right edges.
        for (const float x : {0.07f, 0.93f}) {
            for (const float y : {0.07f, 0.5f, 0.93f}) texture.Disc({x, y}, 0.016f, Color::white.Shaded(0.6f));
        }
        break;
    }
    return texture.Finish();
}

constexpr Finish Laid(Color color, Pattern pattern, float metres, float gloss = 0) {
    Finish finish = Finish(color).Glossy(gloss);
    finish.surface.layer = pattern;
    // The length in metres that one repeat of the pattern covers. Tiles is split two by two, so
    // 1.6 gives tiles of 0.8.
    finish.tileSize = metres;
    return finish;
}

constexpr Finish ceilingTiles = Laid(white, Tiles, 1.6f).Glowing(0.6f);
constexpr Finish plaster = Finish(white).Glowing(0.5f);

RoomFinish CommonFinish(RoomStyle style, Color brand) {
    using enum RoomFinish::Lamps;
    using enum RoomFinish::Decor;
    // The values are matched to RoomFinish's members by position, so a change in the order of
    // those members has to be made in each list here.
    switch (style) {
    case RoomStyle::Shop:
        return {
            Laid(marble, Chequer, 1.2f, 0.3f), Laid(mint, Tiles, 0.5f), cream, brand, ceilingTiles, Panels, Posters};
    case RoomStyle::Boutique: return {Laid(marble, Tiles, 2, 0.5f), brand, cream, gold, plaster, Spots, Niches};
    case RoomStyle::BackRoom:
        return {Laid(concrete, Tiles, 3),
                Laid(grey, Blocks, 1.8f),
                Laid(lightGrey, Blocks, 1.8f),
                darkGrey,
                lightGrey,
                Tubes,
                Pipes};
    case RoomStyle::Marble:
        return {Laid(marble, Chequer, 2.4f, 0.5f),
                Laid(brand, Tiles, 2, 0.4f),
                Laid(cream, Blocks, 4),
                gold,
                plaster,
                Chandeliers,
                Columns};
    case RoomStyle::Gaming:
        return {Laid(Color::Hex(0xC2564A), Ornament, 1.6f),
                darkWood,
                Color::Hex(0x74283A),
                gold,
                Laid(Color::Hex(0x4A2634), Tiles, 4).Glowing(0.6f),
                Chandeliers,
                Neon};
    case RoomStyle::Office:
        return {Laid(Color::Hex(0x7F8FA3), Carpet, 1.4f),
                Laid(lightWood, Tiles, 2.1f),
                white,
                wood,
                ceilingTiles,
                Panels,
                Notices};
    case RoomStyle::Corridor:
        return {Laid(lightGrey, Tiles, 1.6f, 0.4f), brand, white, steel, ceilingTiles, Panels, Paintings};
    case RoomStyle::Precinct:
        return {Laid(Color::Hex(0xC9D2D8), Chequer, 1.2f, 0.3f),
                brand,
                Laid(white, Blocks, 1.8f),
                navy,
                ceilingTiles,
                Panels,
                Notices};
    case RoomStyle::Cell:
        return {Laid(grey, Tiles, 3),
                Laid(slate, Blocks, 1.8f),
                Laid(concrete, Blocks, 1.8f),
                gunMetal,
                concrete,
                Tubes,
                Pipes};
    case RoomStyle::Steel:
        return {Laid(steel, Plates, 1.3f, 0.4f),
                Laid(slate, Plates, 1.05f),
                Laid(chrome, Plates, 1.9f, 0.3f),
                yellow,
                Laid(chrome, Plates, 2),
                Tubes,
                Pipes};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum.
    case RoomStyle::Servers: break;
    }
    return {Laid(Color::Hex(0xAEBBD0), Tiles, 1.2f, 0.4f),
            navy,
            Laid(Color::Hex(0x3D5380), Plates, 1.7f),
            skyBlue,
            Laid(navy, Tiles, 1.6f).Glowing(0.5f),
            Tubes,
            Pipes};
}

}  // namespace

RoomFinish FinishOf(SiteKind site, RoomStyle style) {
    RoomFinish finish = CommonFinish(style, BrandColor(site));
    // Only the fields named in a branch change. Here the trim and the dado stay as CommonFinish
    // set them for gaming rooms.
    if (site == SiteKind::BetCenter && style == RoomStyle::Gaming) {
        finish.floor = Laid(Color::Hex(0x5FA877), Ornament, 1.2f);
        finish.wall = cream;
        finish.ceiling = ceilingTiles;
        finish.lamps = RoomFinish::Lamps::Spots;
        finish.decor = RoomFinish::Decor::Posters;
    } else if (site == SiteKind::WatchShop && style == RoomStyle::Boutique) {
        // The watch shop keeps the spots and niches of a boutique but gives up the brand colour's
        // usual partner tones for wood and pale grey.
        finish.floor = Laid(lightWood, Planks, 2.4f, 0.3f);
        finish.wall = Color::Hex(0xDDE3E6);
    } else if (site == SiteKind::BlueCorp && style == RoomStyle::Marble) {
        finish.floor = Laid(Color::Hex(0xDCE4EC), Tiles, 3, 0.6f);
        finish.wall = Laid(white, Tiles, 3.6f);
        finish.trim = chrome;
        // Replaces the columns, and the next line the chandeliers, that marble rooms otherwise
        // have.
        finish.decor = RoomFinish::Decor::Paintings;
        finish.lamps = RoomFinish::Lamps::Panels;
    }
    // Walls get less of the lamps overhead than they would in a real room, where the floor throws light back.
    finish.wall = finish.wall.Glowing(0.4f);
    // Both glows have to follow the branches above, because those assign whole new wall finishes,
    // which would lose a glow set earlier.
    finish.dado = finish.dado.Glowing(0.3f);
    return finish;
}

Color BrandColor(SiteKind site) {
    switch (site) {
    case SiteKind::GasStation: return red;
    case SiteKind::BetCenter: return green;
    case SiteKind::JewelryStore: return teal;
    case SiteKind::Casino: return wine;
    case SiteKind::CentralBank: return darkGreen;
    case SiteKind::WatchShop: return navy;
    case SiteKind::BlueCorp:
    // Both of these kinds fall through to the blue at the end.
    case SiteKind::PoliceStation: break;
    }
    return blue;
}

const MaterialPtr& RoomMaterial() {
    // Built on the first call and then shared by all callers, so the patterns are painted once.
    // The reference stays valid until the program ends. Repeating is switched on because a finish
    // lays its pattern many times over one surface.
    static const MaterialPtr material =
        std::make_shared<Material>(Material::Shader::Indoor, Material::Blend::Opaque,
                                   std::make_shared<Texture>(patternSize, patternSize, patternCount, PaintPattern,
                                                             TextureOptions{.repeat = true}));
    return material;
}

}  // namespace corvadine::content
