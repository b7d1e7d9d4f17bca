/*
 * Paints the facades as the layers of one repeating texture, each layer a single bay of wall, and
 * hands out the finishes that refer to them. A `Facade` value serves as the layer number on both
 * sides: `PaintLayer` casts the number back to a facade, and `FinishOf` stores the facade as the
 * number. Shapes are given in fractions of the tile, with y rising from the foot of the wall, and
 * later ones cover earlier ones, so each painter goes from the back to the front. The texels hold
 * amounts rather than colours, which lets one layer serve walls of different colours.
 */
#include "content/city/town_materials.h"
#include "content/kit/texture_builder.h"

namespace corvadine::content::town {
namespace {

// Texels to a side of a layer. `Finish::tileSize`, set further down, is a different measure: the
// width of a bay on the wall.
constexpr int tileSize = 256;

// A texel says how much there is of wall, of white trim, of room and of glass: see Material::Shader::Facade.

constexpr Color Wall(float brightness) {
    return {brightness, 0, 0, 0};
}

constexpr Color Trim(float brightness) {
    return {0, brightness, 0, 0};
}

// The tint goes into the wall's channel, so tinted glass takes on some of the building's own
// colour. `Pane(0.5f, 0.5f)` gives {0.5, 0, 0.5, 1}.
constexpr Color Pane(float brightness, float tint = 0) {
    return {tint, 0, brightness, 1};
}

// Spans the full width, so that the band runs on unbroken into the next bay when the tile repeats.
constexpr Rect Across(float bottom, float top) {
    return {{0, bottom}, {1, top}};
}

// A width of 0.44 reaches from x = 0.28 to 0.72.
constexpr Rect Centred(float width, float bottom, float top) {
    return {{0.5f - width / 2, bottom}, {0.5f + width / 2, top}};
}

// Only the joints are painted; the boards are what is left of the ground between them. Each joint
// sits at the start of its pitch, so the last board ends at the tile's edge and the next tile
// opens with a joint. With 12 boards the pitch is 0.083, which makes a level joint about 3 texels
// thick and an upright one about 8.
void Boards(TextureBuilder& tile, int count, bool upright, float joint) {
    const float pitch = 1.f / static_cast<float>(count);
    for (int board = 0; board < count; ++board) {
        const float from = pitch * static_cast<float>(board), to = from + pitch * (upright ? 0.4f : 0.16f);
        tile.Fill(upright ? Rect{{from, 0}, {to, 1}} : Across(from, to), Wall(joint));
    }
}

// Bars stand only between panes, as both loops begin at 1: two columns give one bar in the middle,
// and a count of one gives none. Call it after the glass, which would cover the bars.
void GlazingBars(TextureBuilder& tile, Rect glass, int columns, int rows, Color color) {
    constexpr float half = 0.008f;
    for (int column = 1; column < columns; ++column) {
        const float x = glass.min.x + glass.Width() * static_cast<float>(column) / static_cast<float>(columns);
        tile.Fill({{x - half, glass.min.y}, {x + half, glass.max.y}}, color);
    }
    for (int row = 1; row < rows; ++row) {
        const float y = glass.min.y + glass.Height() * static_cast<float>(row) / static_cast<float>(rows);
        tile.Fill({{glass.min.x, y - half}, {glass.max.x, y + half}}, color);
    }
}

/// Glass that lies back in its wall, in the shade of the lintel.
void Glass(TextureBuilder& tile, Rect glass, float tint = 0) {
    tile.Gradient(glass, Pane(0.72f, tint), Pane(0.45f, tint * 0.8f));
    // The shadow of the lintel: the topmost 0.03 of the opening, laid over the gradient.
    tile.Fill({{glass.min.x, glass.max.y - 0.03f}, glass.max}, Pane(0.24f, tint * 0.5f));
}

// The order matters, as the pieces overlap. For glass that starts at 0.28 the frame starts at
// 0.25, the shadow covers 0.19 to 0.25 and the sill 0.22 to 0.255, so the shadow shows only below
// the sill, from 0.19 to 0.22. The frame is a solid rectangle, so the glass has to follow it, and
// the bars follow the glass.
void FramedWindow(TextureBuilder& tile, Rect glass, int columns, int rows) {
    const Rect frame = glass.Grown(0.03f);
    tile.Fill({frame.min - Vec2{0.01f, 0.06f}, {frame.max.x + 0.01f, frame.min.y}}, Wall(0.68f));
    tile.Fill(frame, Trim(0.95f));
    tile.Fill({frame.min - Vec2{0.03f, 0.03f}, {frame.max.x + 0.03f, frame.min.y + 0.005f}}, Trim(1));
    Glass(tile, glass);
    GlazingBars(tile, glass, columns, rows, Trim(0.9f));
}

void Shutters(TextureBuilder& tile, Rect glass) {
    constexpr float width = 0.14f, slat = 0.04f;
    // The frame reaches 0.03 beyond the glass, so starting at 0.035 leaves a sliver of wall
    // between frame and shutter.
    for (float left : {glass.min.x - 0.035f - width, glass.max.x + 0.035f}) {
        tile.Fill({{left, glass.min.y - 0.02f}, {left + width, glass.max.y + 0.02f}}, Wall(0.58f));
        // A slat's line is a third of its pitch, about 0.013. Even one that starts right at the
        // top of the glass therefore ends within the shutter, which reaches 0.02 higher.
        for (float y = glass.min.y; y < glass.max.y; y += slat) {
            tile.Fill({{left + 0.02f, y}, {left + width - 0.02f, y + slat / 3}}, Wall(0.42f));
        }
    }
}

// Surround and glass are each a disc on top of a rectangle as wide as the disc, so the curve runs
// straight into the upright sides: the surround has radius 0.235 and width 0.47. A change to
// `radius` carries through to both, but the sill and the foot of the glass keep their own heights.
void ArchedWindow(TextureBuilder& tile) {
    constexpr float spring = 0.66f, radius = 0.19f;
    tile.Fill(Across(0, 0.05f), Trim(0.92f));
    tile.Disc({0.5f, spring}, radius + 0.045f, Trim(0.95f));
    tile.Fill(Centred(2 * radius + 0.09f, 0.2f, spring), Trim(0.95f));
    tile.Fill(Centred(2 * radius + 0.16f, 0.17f, 0.21f), Trim(1));
    tile.Disc({0.5f, spring}, radius, Pane(0.45f));
    // Covers the lower half of the disc. The gradient ends in the disc's own brightness, 0.45, so
    // no seam shows at the springing line.
    tile.Gradient(Centred(2 * radius, 0.24f, spring), Pane(0.72f), Pane(0.45f));
    tile.Fill(Centred(0.016f, 0.24f, spring + radius), Trim(0.9f));
    tile.Fill(Centred(2 * radius, spring - 0.008f, spring + 0.008f), Trim(0.9f));
}

/// Painted joinery between stone piers, under a fascia.
void ShopFrame(TextureBuilder& tile) {
    tile.Fill(Across(0, 1), Wall(0.95f));
    tile.Fill(Across(0.72f, 0.735f), Wall(0.6f));
    // Half a pier at either edge. Two bays side by side make a whole one, 0.09 of a bay wide.
    for (float left : {0.f, 0.955f}) tile.Fill({{left, 0}, {left + 0.045f, 0.72f}}, Trim(0.88f));
    tile.Fill(Across(0, 0.025f), Trim(0.55f));
}

// Has the frame, the top of the glass and the transom at 0.565 in common with `ShopDoor`, so these
// lines run on where a door takes the place of a window. Move them in both.
void ShopWindow(TextureBuilder& tile) {
    ShopFrame(tile);
    tile.Fill(Centred(0.78f, 0.045f, 0.125f), Wall(0.75f));
    const Rect glass = Centred(0.82f, 0.155f, 0.69f);
    Glass(tile, glass);
    // Goods on two shelves.
    for (int item = 0; item < 12; ++item) {
        // Six goods to a shelf, 0.128 apart. The last begins at 0.77 and ends at 0.86, inside the
        // glass, which ends at 0.91.
        const float shelf = item < 6 ? 0.17f : 0.35f, left = 0.13f + 0.128f * static_cast<float>(item % 6);
        const float height = 0.055f + 0.02f * static_cast<float>(item * 5 % 4);
        const Color looks[] = {{0.7f, 0.1f, 0.3f, 0.6f}, {0, 0.6f, 0.45f, 0.6f}, {0.1f, 0.15f, 0.25f, 0.6f}};
        // The upper shelf is shifted by one look, so no two goods of the same look stand above
        // each other: item 0 has look 0, and item 6 above it has look (6 + 1) % 3 = 1.
        tile.Fill({{left, shelf}, {left + 0.09f, shelf + height}}, looks[(item + item / 6) % 3]);
        tile.Fill(Centred(0.82f, shelf - 0.012f, shelf), {0, 0.45f, 0.2f, 0.6f});
    }
    tile.Fill(Centred(0.82f, 0.565f, 0.578f), Wall(0.8f));
}

void ShopDoor(TextureBuilder& tile) {
    ShopFrame(tile);
    Glass(tile, Centred(0.82f, 0.05f, 0.69f));
    // The door leaves are one dark slab down to the ground, into which the two panes are then cut.
    // The transom comes after it, so that it stays whole across the door.
    tile.Fill(Centred(0.58f, 0, 0.578f), Wall(0.6f));
    tile.Fill(Centred(0.82f, 0.565f, 0.578f), Wall(0.8f));
    for (float left : {0.25f, 0.53f}) tile.Gradient({{left, 0.1f}, {left + 0.22f, 0.53f}}, Pane(0.6f), Pane(0.4f));
    for (float left : {0.465f, 0.52f}) tile.Fill({{left, 0.2f}, {left + 0.015f, 0.31f}}, Trim(1));
}

/// Dark steel and glass between stone piers, with the hall's hanging lamps behind it.
void LobbyGlazing(TextureBuilder& tile, float sill) {
    tile.Masonry(2, 8, 0.85f, 0.03f, false);
    tile.Fill(Across(0, 0.06f), Wall(0.55f));
    const Rect glass = Centred(0.74f, sill, 0.715f);
    tile.Fill(glass.Grown(0.018f), Trim(0.22f));
    Glass(tile, glass);
    for (float x : {0.31f, 0.69f}) {
        tile.Fill({{x - 0.003f, 0.6f}, {x + 0.003f, 0.69f}}, Pane(0.2f));
        tile.Disc({x, 0.585f}, 0.028f, {0, 0.3f, 0.85f, 0.6f});
    }
    tile.Fill(Centred(0.74f, 0.49f, 0.505f), Trim(0.22f));
    tile.Fill(Centred(0.016f, sill, 0.715f), Trim(0.22f));
}

void LobbyWindow(TextureBuilder& tile) {
    LobbyGlazing(tile, 0.075f);
    // A potted tree and a sofa.
    constexpr Color shape = Pane(0.33f);
    tile.Fill({{0.22f, 0.075f}, {0.3f, 0.15f}}, shape);
    tile.Fill({{0.255f, 0.15f}, {0.265f, 0.25f}}, shape);
    for (Vec2 leaves : {Vec2{0.26f, 0.33f}, {0.225f, 0.275f}, {0.295f, 0.27f}}) tile.Disc(leaves, 0.048f, shape);
    tile.Fill({{0.56f, 0.075f}, {0.84f, 0.155f}}, shape);
    tile.Fill({{0.585f, 0.155f}, {0.815f, 0.2f}}, Pane(0.42f));
}

void LobbyDoor(TextureBuilder& tile) {
    LobbyGlazing(tile, 0.02f);
    for (float x : {0.26f, 0.72f}) tile.Fill({{x, 0}, {x + 0.02f, 0.5f}}, Trim(0.22f));
    tile.Fill(Centred(0.74f, 0, 0.05f), Trim(0.22f));
    // One handle on either side of the middle bar, where the two leaves meet.
    for (float x : {0.466f, 0.524f}) tile.Fill({{x, 0.16f}, {x + 0.01f, 0.29f}}, Trim(0.95f));
}

void HouseDoor(TextureBuilder& tile) {
    tile.Fill(Centred(0.44f, 0, 0.8f), Trim(0.97f));
    tile.Fill(Centred(0.34f, 0, 0.75f), Wall(0.42f));
    tile.Fill(Centred(0.22f, 0.08f, 0.34f), Wall(0.34f));
    tile.Fill(Centred(0.22f, 0.46f, 0.68f), Pane(0.7f));
    tile.Disc({0.63f, 0.39f}, 0.016f, Trim(1));
}

// Made of trim, not of wall, so the door keeps its look whatever the colour of the cladding around
// it. The window strip comes last, as it cuts through the slats.
void RollerDoor(TextureBuilder& tile) {
    constexpr float top = 0.84f, slat = 0.05f;
    tile.Fill(Centred(0.92f, 0, top + 0.05f), Trim(0.3f));
    tile.Fill(Centred(0.84f, 0, top), Trim(0.8f));
    for (float y = 0; y < top; y += slat) tile.Fill(Centred(0.84f, y, y + slat / 5), Trim(0.58f));
    tile.Fill(Centred(0.6f, 0.5f, 0.58f), Pane(0.6f));
}

// Expects a tile already filled with wall, which is all that `Plain` needs. Facades that can share
// a wall have to agree at their edges: `Siding` and `SidingWindow` use the same twelve boards, and
// so do `Ribbed`, `Clerestory` and `RollerDoor`, so the joints run through from bay to bay.
void Paint(TextureBuilder& tile, Facade facade) {
    const Rect sash = Centred(0.36f, 0.28f, 0.8f), ribbon = Across(0.34f, 0.86f);
    switch (facade) {
    case Facade::Plain: return;
    case Facade::Sash:
        tile.Fill(Across(0, 0.035f), Wall(0.88f));
        tile.Fill(Centred(0.5f, 0.83f, 0.89f), Trim(1));
        return FramedWindow(tile, sash, 2, 2);
    case Facade::Brick:
        tile.Masonry(8, 22, 1.2f, 0.09f, true);
        tile.Fill(Centred(0.56f, 0.83f, 0.92f), Trim(0.85f));
        return FramedWindow(tile, Centred(0.44f, 0.28f, 0.8f), 3, 2);
    case Facade::Shuttered: Shutters(tile, sash); return FramedWindow(tile, sash, 2, 3);
    case Facade::Arched: return ArchedWindow(tile);
    case Facade::Shopfront: return ShopWindow(tile);
    case Facade::ShopDoor: return ShopDoor(tile);
    case Facade::Lobby: return LobbyWindow(tile);
    case Facade::LobbyDoor: return LobbyDoor(tile);
    case Facade::Curtain:
        // Stays visible only in the lowest quarter, as a panel that is part wall and part glass;
        // the gradient covers the rest.
        tile.Fill(Across(0, 1), {0.62f, 0, 0, 0.8f});
        tile.Gradient(Across(0.26f, 1), Pane(0.5f, 0.5f), Pane(0.42f, 0.42f));
        for (float y : {0.f, 0.25f}) tile.Fill(Across(y, y + 0.018f), {0.4f, 0.4f, 0, 0});
        // Bars lie only at the start and the middle of the tile. The one at its far edge is the
        // first of the next tile, and adding it here would double it.
        for (float x : {0.f, 0.5f}) tile.Fill({{x, 0}, {x + 0.018f, 1}}, {0.4f, 0.4f, 0, 0});
        return;
    case Facade::Ribbon:
        tile.Fill(ribbon.Grown(0.02f), Wall(0.7f));
        Glass(tile, ribbon);
        for (float x : {0.f, 0.5f}) tile.Fill({{x, ribbon.min.y}, {x + 0.025f, ribbon.max.y}}, Trim(0.35f));
        return;
    case Facade::Piers:
        // The recess runs the full height, so the piers rise unbroken from floor to floor. It
        // leaves 0.18 of the wall on either side, which makes a pier of 0.36 between two windows.
        tile.Fill(Centred(0.64f, 0, 1), Wall(0.62f));
        tile.Fill(Centred(0.46f, 0.07f, 0.22f), Wall(0.74f));
        Glass(tile, Centred(0.58f, 0.3f, 0.96f));
        return tile.Fill(Centred(0.04f, 0.3f, 0.96f), Wall(0.85f));
    case Facade::Punched:
        tile.Masonry(1, 1, 0.88f, 0, false);
        // The reveal: a darker margin around the glass, 0.03 wide at the sides.
        tile.Fill(Centred(0.72f, 0.22f, 0.85f), Wall(0.72f));
        Glass(tile, Centred(0.66f, 0.26f, 0.83f));
        return GlazingBars(tile, Centred(0.66f, 0.26f, 0.83f), 2, 1, Trim(0.75f));
    case Facade::SidingWindow:
        Boards(tile, 12, false, 0.84f);
        return FramedWindow(tile, Centred(0.42f, 0.32f, 0.78f), 2, 2);
    case Facade::Siding: return Boards(tile, 12, false, 0.84f);
    case Facade::HouseDoor: return HouseDoor(tile);
    case Facade::Ribbed: Boards(tile, 12, true, 0.8f); return tile.Fill(Across(0, 0.05f), Wall(0.62f));
    case Facade::Clerestory:
        Boards(tile, 12, true, 0.8f);
        tile.Fill(Across(0, 0.08f), Trim(0.85f));
        return FramedWindow(tile, Centred(0.66f, 0.42f, 0.72f), 4, 2);
    case Facade::RollerDoor: Boards(tile, 12, true, 0.8f); return RollerDoor(tile);
    case Facade::RoofTiles: return tile.Masonry(8, 8, 0.72f, 0.07f, true);
    }
}

Bitmap PaintLayer(int layer) {
    const auto facade = static_cast<Facade>(layer);
    // Mortar is lighter than its bricks.
    TextureBuilder tile(tileSize, Wall(facade == Facade::Brick ? 0.88f : 1));
    Paint(tile, facade);
    return tile.Finish();
}

}  // namespace

// Built on the first call and shared by all callers from then on. The texture has to repeat, as a
// wall is many bays wide.
const MaterialPtr& FacadeMaterial() {
    static const MaterialPtr material = std::make_shared<Material>(
        Material::Shader::Facade, Material::Blend::Opaque,
        std::make_shared<Texture>(tileSize, tileSize, facadeCount, PaintLayer, TextureOptions{.repeat = true}));
    return material;
}

// The layer has to fit into eight bits, and `PaintLayer` must read it the same way.
Finish FinishOf(Facade facade, Color color) {
    Finish finish(color);
    finish.surface.layer = static_cast<std::uint8_t>(facade);
    finish.tileSize = BayWidthOf(facade);
    return finish;
}

// Facades that stand in one wall have the same width, so that a door can replace a bay without
// shifting the others. `Lobby` and `LobbyDoor` both give 4.8, and `HouseDoor` gets the same 3.2 as
// `Siding` by default. A new facade with a door needs the same care.
float BayWidthOf(Facade facade) {
    switch (facade) {
    case Facade::Shopfront:
    case Facade::ShopDoor: return 3.8f;
    case Facade::Lobby:
    case Facade::Ribbed:
    case Facade::Clerestory:
    case Facade::RollerDoor: return 4.8f;
    default: return 3.2f;
    }
}

}  // namespace corvadine::content::town
