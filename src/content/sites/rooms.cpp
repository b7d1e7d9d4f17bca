/*
 * Turns a site's plan into the meshes of its rooms. ModelRooms takes the rooms one by one, looks
 * up each finish, and lays the floor, the ceiling and the wall faces that FacesOf cuts round the
 * openings; after that it frames the openings of the whole site. Light is baked into vertex
 * colours, by the grid of lamps on floors and ceilings and by height on walls. Window panes go
 * their own way through ModelWindow, which lays streaks of glare over the glass.
 */
#include "content/sites/rooms.h"

#include "content/kit/outlines.h"
#include "content/kit/palette.h"

namespace corvadine::content {

namespace {

using plan::halfWallThickness;
using plan::OpeningKind;

// Heights above a room's floor, except corniceHeight, which is measured down from the ceiling.
// ModelWall stacks its bands in this order, so a room has to be higher than 1.1 + 0.16 = 1.26.
constexpr float skirtingTop = 0.14f, railBottom = 1.02f, railTop = 1.1f, corniceHeight = 0.16f;

struct Corner {
    Vec3 position;
    Vec2 uv;
    float light;
};

/// The corners run clockwise.
void LitQuad(MeshBuilder& mesh, const std::array<Corner, 4>& corners, Finish finish) {
    const Vec3 normal = FaceNormal(std::array{corners[0].position, corners[1].position, corners[2].position});
    std::vector<std::uint32_t> at;
    for (const Corner& corner : corners) {
        // A uv comes in as a length in the world; dividing it by the tile size keeps the pattern
        // equally large on small and large faces.
        at.push_back(mesh.AddVertex({corner.position, normal, corner.uv / finish.tileSize,
                                     finish.color.ToColor().Shaded(corner.light), finish.surface}));
    }
    mesh.AddTriangle(at[0], at[1], at[2]);
    mesh.AddTriangle(at[0], at[2], at[3]);
}

struct GridLine {
    float at;
    float light;
};

/// Across a room: dark along the walls, bright under each lamp and dimmer between them.
std::vector<GridLine> LightAcross(float from, float to, int lamps) {
    constexpr float wallShadow = 0.7f;
    std::vector<GridLine> lines{{from, 0.72f}, {from + wallShadow, 0.92f}};
    // Odd halves are the middles of the lamps' shares, even ones the borders between them. Two
    // lamps from 0 to 8 give lines at 0, 0.7, 2, 4, 6, 7.3 and 8, with light 1 at 2 and 6 and 0.93
    // at 4. The lines must ascend, so half a share has to be longer than wallShadow.
    for (int half = 1; half < 2 * lamps; ++half) {
        lines.push_back(
            {Lerp(from, to, static_cast<float>(half) / static_cast<float>(2 * lamps)), half % 2 ? 1 : 0.93f});
    }
    lines.insert(lines.end(), {{to - wallShadow, 0.92f}, {to, 0.72f}});
    return lines;
}

void ModelFloorAndCeiling(MeshBuilder& mesh, const plan::Site& site, const plan::Room& room, const RoomFinish& finish) {
    const auto [columns, rows] = LampGrid(room, finish);
    const auto xs = LightAcross(room.area.minX, room.area.maxX, columns);
    const auto zs = LightAcross(room.area.minZ, room.area.maxZ, rows);
    // The pattern is measured from the site's front, not from the room, so it runs on from one
    // room to the next. The light multiplies both directions: a room's corner gets 0.72 * 0.72,
    // about 0.52.
    const auto corner = [&](size_t i, size_t j, float height) {
        const Vec3 point{xs[i].at, site.FloorLevel() + height, zs[j].at};
        return Corner{point, (point - site.front).XZ(), xs[i].light * zs[j].light};
    };
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < zs.size(); ++j) {
            const float low = floorLift, high = room.height;
            LitQuad(mesh, {corner(i, j, low), corner(i, j + 1, low), corner(i + 1, j + 1, low), corner(i + 1, j, low)},
                    finish.floor);
            // These corners go round the opposite way to the floor's, so the ceiling faces down
            // into the room.
            LitQuad(mesh,
                    {corner(i, j, high), corner(i + 1, j, high), corner(i + 1, j + 1, high), corner(i, j + 1, high)},
                    finish.ceiling);
        }
    }
}

void ModelWall(MeshBuilder& mesh, const WallFace& face, float roomHeight, const RoomFinish& finish) {
    const struct {
        float top;
        Finish finish;
        float lowLight, highLight;
    } bands[] = {
        {skirtingTop, finish.trim, 0.6f, 0.7f}, {railBottom, finish.dado, 0.8f, 1},
        {railTop, finish.trim, 0.85f, 1},       {roomHeight - corniceHeight, finish.wall, 1, 0.84f},
        {roomHeight, finish.trim, 0.9f, 0.7f},
    };
    const auto frame = mesh.Within(face.spot.ToPose());
    // The pattern runs on from one stretch of a wall to the next.
    const float along = Dot(face.spot.position, face.spot.Rotation() * Vec3::right), half = face.width / 2;
    float bandBottom = 0;
    for (const auto& band : bands) {
        // The light goes by the whole band, not by the part an opening leaves of it, so it matches
        // the stretches beside it. In a room 3 high, a stretch that begins at 2.1 over a door is
        // (2.1 - 1.1) / 1.74 = 0.57 up the wall band, which gives a light of 0.91.
        const auto corner = [&](float x, float y) {
            return Corner{
                {x, y, 0}, {along + x, y}, Lerp(band.lowLight, band.highLight, InverseLerp(bandBottom, band.top, y))};
        };
        const float low = std::max(bandBottom, face.bottom), high = std::min(band.top, face.top);
        if (high > low)
            LitQuad(mesh, {corner(-half, low), corner(-half, high), corner(half, high), corner(half, low)},
                    band.finish);
        // Moves on even when the band was left out, as the next one still begins at its top.
        bandBottom = band.top;
    }
}

/// Lines an opening, which hides the cut edges of the walls.
void ModelFrame(MeshBuilder& mesh, const plan::Opening& opening, Color color) {
    constexpr float width = 0.14f, depth = 2 * halfWallThickness + 0.08f;
    const auto frame = mesh.Within(opening.spot.ToPose());
    const float sill = opening.SillHeight(), top = opening.TopHeight();
    mesh.OnBothSides([&] { mesh.Block({opening.width / 2 + 0.04f, sill, 0}, {width, top - sill, depth}, color); });
    mesh.Box({0, top + 0.04f, 0}, {opening.width + 0.26f, width, depth + 0.02f}, color);
    mesh.Box({0, sill, 0}, {opening.width + 0.1f, 0.06f, depth + 0.02f}, sill > 0 ? color : palette::steel);
}

}  // namespace

std::vector<WallFace> FacesOf(const plan::Site& site, const plan::Room& room) {
    const float floor = site.FloorLevel();
    const plan::Area inner = room.area.Grown(-halfWallThickness);
    std::vector<WallFace> faces;
    for (const plan::Volume& wall :
         plan::WallsAround({room.area, floor, floor + room.height}, halfWallThickness, site.openings)) {
        const Vec3 middle = wall.area.CenterAt(floor);
        // The pieces lie just inside the room's edge, so the middle of each is outside `inner` on
        // the side of its own wall. West is what remains when the other three don't match.
        const float yaw = middle.z > inner.maxZ   ? plan::north
                          : middle.z < inner.minZ ? plan::south
                          : middle.x > inner.maxX ? plan::east
                                                  : plan::west;
        const Vec3 foot = plan::Spot{middle, yaw}.Offset(0, 0, -halfWallThickness / 2);
        const float width = yaw == plan::north || yaw == plan::south ? wall.area.Width() : wall.area.Depth();
        faces.push_back({{foot, yaw}, width, wall.bottom - floor, wall.top - floor});
    }
    return faces;
}

std::pair<int, int> LampGrid(const plan::Room& room, const RoomFinish& finish) {
    // A room of 11 by 7 gets 3 columns (2.75 rounded) and 2 rows (1.75 rounded), but a single
    // chandelier. The lower limit of 1 keeps a lamp in the smallest room.
    const float spacing = finish.lamps == RoomFinish::Lamps::Chandeliers ? 9 : 4;
    return {std::max(1, RoundToInt(room.area.Width() / spacing)), std::max(1, RoundToInt(room.area.Depth() / spacing))};
}

void ModelRooms(MeshBuilder& mesh, const plan::Site& site) {
    for (const plan::Room& room : site.rooms) {
        const RoomFinish finish = FinishOf(site.kind, room.style);
        ModelFloorAndCeiling(mesh, site, room, finish);
        for (const WallFace& face : FacesOf(site, room)) ModelWall(mesh, face, room.height, finish);
    }
    // Goes by site and not by room, so an opening that two rooms share is framed once.
    for (const plan::Opening& opening : site.openings) {
        switch (opening.kind) {
        case OpeningKind::Entrance:
        case OpeningKind::Exit:
        case OpeningKind::Vault: break;
        case OpeningKind::SwingDoor:
        case OpeningKind::Arch:
        case OpeningKind::Hatch: ModelFrame(mesh, opening, palette::darkWood); break;
        default: ModelFrame(mesh, opening, palette::gunMetal);
        }
    }
}

/// The part of a convex outline in the wall's plane that lies on the side of x = edge where `side` * x is greater.
std::vector<Vec3> CutAt(const std::vector<Vec3>& outline, float edge, float side) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 &from = outline[i], &to = outline[(i + 1) % outline.size()];
        const float a = (from.x - edge) * side, b = (to.x - edge) * side;
        if (a >= 0) kept.push_back(from);
        // A side crosses the edge where its ends differ in sign, so a - b is never zero here. With
        // a = 0.3 and b = -0.1 the new corner lies 0.75 of the way along.
        if ((a < 0) != (b < 0)) kept.push_back(LerpUnclamped(from, to, a / (a - b)));
    }
    return kept;
}

// Clear glass alone cannot be seen from arm's length: whoever stands against a shop window would believe himself inside
// the shop, or out in the street. Slanting streaks of glare across the pane show that there is glass between, wherever
// along the window he stands, and whichever way he looks through it.
void ModelGlare(MeshBuilder& mesh, float width, float sill, float top) {
    constexpr float slant = 1.2f, spacing = 0.7f;
    constexpr std::array bandWidths{0.22f, 0.08f};
    const Finish glare = Finish(Color::white.WithAlpha(0.4f)).Glossy(1);
    int band = 0;
    // Starts one slant left of the pane, so that streaks lean in over its left edge too. On a pane
    // 2 wide the feet are at -2.2, -1.5, -0.8, -0.1 and 0.6, and of the first streak just a
    // triangle in the upper left corner is kept.
    for (float foot = -width / 2 - slant; foot < width / 2; foot += spacing, ++band) {
        const float bandWidth = bandWidths[band % bandWidths.size()];
        // In front of the glass by a hair, so that the two never fight for a pixel, and cut to the pane.
        std::vector<Vec3> corners{Vec3{foot, sill, -0.003f}, Vec3{foot + slant, top, -0.003f},
                                  Vec3{foot + slant + bandWidth, top, -0.003f}, Vec3{foot + bandWidth, sill, -0.003f}};
        corners = CutAt(CutAt(corners, -width / 2, 1), width / 2, -1);
        if (corners.size() >= 3) mesh.Polygon(corners, glare);
    }
}

void ModelWindow(MeshBuilder& mesh, const plan::Opening& window) {
    const auto frame = mesh.Within(window.spot.ToPose());
    const float sill = window.SillHeight(), top = window.TopHeight();
    mesh.Panel({0, (sill + top) / 2, 0}, {window.width, top - sill}, Finish(palette::glass.WithAlpha(0.2f)).Glossy(1));
    ModelGlare(mesh, window.width, sill, top);
}

}  // namespace corvadine::content
