/*
 * Holds the pictograms as path data on a square grid and paints them at any size. Painting goes
 * through Pictogram::Paint, whether it is into a larger drawing by PaintIcon or into a sprite by
 * MakeSprite. IconSprite keeps one ready-made white sprite for each icon, while PaintIcon works
 * from the paths each time and needs no sprite.
 */
#include "content/kit/icons.h"

#include <algorithm>
#include <array>

namespace corvadine::content {
namespace {

constexpr float gridSize = 24;
// Count must stay the last enumerator, with the others numbered from 0 without gaps, for this to
// be the number of icons.
constexpr std::size_t iconCount = static_cast<std::size_t>(Icon::Count);

// Lookups go by position in the table. The `icon` member is read only by the check that follows
// the table.
struct IconArt {
    Icon icon;
    Pictogram pictogram;
};

// Entries stand in the order of the enum. A width that is left out falls back on the default in
// Pictogram, so Play is stroked at 2.4. Where `fill` and `stroke` hold the same outline, the
// stroke makes the shape larger by half its width and softens or thickens its edge: Star, at 1.4,
// grows by 0.7 of a cell all round.
constexpr IconArt icons[] = {
    {Icon::Close, {.stroke = "M6 6 18 18 M18 6 6 18", .strokeWidth = 3.2f}},
    {Icon::Check, {.stroke = "M4.5 12.5 10 18 19.5 6.5", .strokeWidth = 3.4f}},
    {Icon::Plus, {.stroke = "M12 5 V19 M5 12 H19", .strokeWidth = 3.4f}},
    {Icon::Left, {.stroke = "M15 4.5 7.5 12 15 19.5", .strokeWidth = 3.4f}},
    {Icon::Right, {.stroke = "M9 4.5 16.5 12 9 19.5", .strokeWidth = 3.4f}},
    {Icon::Up, {.stroke = "M4.5 15 12 7.5 19.5 15", .strokeWidth = 3.4f}},
    {Icon::Down, {.stroke = "M4.5 9 12 16.5 19.5 9", .strokeWidth = 3.4f}},
    {Icon::Gear,
     {.fill = "O12 12 7.8",
      .stroke = "M12 3.2 V20.8 M3.2 12 H20.8 M5.8 5.8 18.2 18.2 M18.2 5.8 5.8 18.2",
      .cutFill = "O12 12 3.5",
      .strokeWidth = 4}},
    {Icon::Reset,
     {.fill = "M2.5 3 V11 H10.5Z", .stroke = "M6 7.5 C10 2 20 4 20 12 C20 20.5 9 22.5 5 15.5", .strokeWidth = 2.8f}},
    {Icon::Warning,
     {.fill = "M12 3.5 21.5 20 H2.5Z",
      .stroke = "M12 3.5 21.5 20 H2.5Z",
      .cutFill = "O12 17.6 1.4",
      .cutStroke = "M12 9 V13.6",
      .cutWidth = 2.4f}},
    {Icon::Lock,
     {.fill = "R4.5 10 15 12 2",
      .stroke = "M8 11 V7.5 C8 2 16 2 16 7.5 V11",
      .cutStroke = "M12 14.5 V17.5",
      .cutWidth = 2.4f}},
    {Icon::Play, {.fill = "M7.5 5 19 12 7.5 19Z", .stroke = "M7.5 5 19 12 7.5 19Z"}},
    {Icon::Star,
     {.fill = "M12 2.2 15 8.7 22 9.5 16.8 14.3 18.2 21.3 12 17.8 5.8 21.3 7.2 14.3 2 9.5 9 8.7Z",
      .stroke = "M12 2.2 15 8.7 22 9.5 16.8 14.3 18.2 21.3 12 17.8 5.8 21.3 7.2 14.3 2 9.5 9 8.7Z",
      .strokeWidth = 1.4f}},
    {Icon::Trophy,
     {.fill = "M6 2.5 H18 V9 C18 13 15.5 14.8 13.3 15.3 V18.5 H10.7 V15.3 C8.5 14.8 6 13 6 9Z R6.5 18.4 11 3.4 1",
      .stroke = "M6 5 H2.7 Q2.5 11 7.5 11.8 M18 5 H21.3 Q21.5 11 16.5 11.8",
      .strokeWidth = 1.8f}},
    {Icon::Globe,
     {.stroke = "O12 12 9.6 M12 2.4 C6 7 6 17 12 21.6 C18 17 18 7 12 2.4 M3.3 8.8 H20.7 M3.3 15.2 H20.7",
      .strokeWidth = 1.8f}},
    {Icon::Chart, {.fill = "R3 13 4.8 8 1 R9.6 3 4.8 18 1 R16.2 8.5 4.8 12.5 1"}},
    {Icon::Person, {.fill = "O12 7.3 4.6 M3.5 21.5 C3.5 11 20.5 11 20.5 21.5Z"}},
    {Icon::People,
     {.fill = "O8.5 8 3.8 M1.2 20.5 C1.2 11 15.8 11 15.8 20.5Z O17 8.8 3.1 M15 13.8 C19 12.6 23 15 23 20.5 H17.6 "
              "Q17.6 16.4 15 13.8Z"}},
    {Icon::Chat,
     {.fill = "R2 3.5 20 14 3.5 M6 16 H12.5 L6 22Z", .cutFill = "O7.3 10.5 1.5 O12 10.5 1.5 O16.7 10.5 1.5"}},
    {Icon::Money,
     {.fill = "M8 2 H16 L14.2 6 H9.8Z M9.6 7.2 H14.4 C22 12 23.5 22.5 16 22.5 H8 C0.5 22.5 2 12 9.6 7.2Z",
      .cutStroke = "M14.4 12.8 C13 11.2 9.4 11.6 9.7 13.6 C10 15.6 14.4 14.8 14.4 17.2 C14.4 19.2 10.6 19.4 9.4 17.8 "
                   "M12 10.4 V20.2",
      .cutWidth = 1.3f}},
    {Icon::Hand,
     {.fill = "M8.4 12 H19.6 V16 Q19.6 22.5 13.5 22.5 Q9.6 22.5 8.4 19Z",
      .stroke = "M9.8 3 V14 M12.8 10 V14 M15.6 10.8 V14 M18.3 11.8 V14 M4.8 13.6 10 19.6",
      .strokeWidth = 2.8f}},
    {Icon::Music,
     {.fill = "O6.3 18 3.4 O17.3 16 3.4 M8.6 4.8 19.6 2.6 V7 L8.6 9.2Z",
      .stroke = "M8.6 18 V5 L19.6 2.8 V16",
      .strokeWidth = 2}},
    {Icon::Speaker,
     {.fill = "M2 8.5 H6.5 L12.5 3.5 V20.5 L6.5 15.5 H2Z",
      .stroke = "M15.6 8.6 Q18.2 12 15.6 15.4 M18.6 5.4 Q24 12 18.6 18.6",
      .strokeWidth = 1.9f}},
    {Icon::Display,
     {.fill = "M5.5 14 9.5 8.5 12.5 12 15 9.8 18.5 14Z",
      .stroke = "R2.5 4 19 13 1.5 M12 17 V20.5 M7.5 20.7 H16.5",
      .strokeWidth = 1.9f}},
    {Icon::Gamepad,
     {.fill = "M7 5.5 H17 C22 5.5 25 19.5 20.5 19.5 C18 19.5 17.5 16 15 16 H9 C6.5 16 6 19.5 3.5 19.5 C-1 19.5 2 5.5 7 "
              "5.5Z",
      .cutFill = "O15.6 12 1.25 O18.2 9.6 1.25",
      .cutStroke = "M7.2 8.6 V13 M5 10.8 H9.4"}},
    {Icon::RobberMask,
     {.fill = "M0.8 9.5 C3 5.5 9 6.2 12 8 C15 6.2 21 5.5 23.2 9.5 C23.5 18 15.5 19.5 12 14.8 C8.5 19.5 0.5 18 0.8 9.5Z",
      .cutFill = "M3.8 10.4 Q8 9.2 10 12.8 Q5 15.4 3.8 10.4Z M20.2 10.4 Q16 9.2 14 12.8 Q19 15.4 20.2 10.4Z"}},
    {Icon::PoliceBadge,
     {.fill = "M12 1.2 Q15 4.4 19 2.6 L21.6 5.6 Q19.4 8.4 20.6 12 C22.4 18.4 15 20.4 12 23 C9 20.4 1.6 18.4 3.4 12 "
              "Q4.6 8.4 2.4 5.6 L5 2.6 Q9 4.4 12 1.2Z",
      .cutFill = "M12 6.6 13.5 10.2 17.3 10.5 14.4 13 15.3 16.8 12 14.7 8.7 16.8 9.6 13 6.7 10.5 10.5 10.2Z"}},
    {Icon::Car,
     {.fill = "M6.6 4 H17.4 Q18.4 4 18.8 5 L20.8 10 Q22.4 10.8 22.4 12.6 V18 H1.6 V12.6 Q1.6 10.8 3.2 10 L5.2 5 "
              "Q5.6 4 6.6 4Z R2.6 16 4.2 5 1 R17.2 16 4.2 5 1",
      .cutFill = "M7 5.9 H17 L18.5 10 H5.5Z O5.6 13.8 1.6 O18.4 13.8 1.6 R9 13.2 6 1.5 0.7"}},
    {Icon::Helicopter,
     {.fill = "M14 7.5 C19 7.5 22.8 11 22.8 14 Q22.8 16.8 19 16.8 H13.5 Q10.5 16.8 9 13.2 L1.8 11.8 0.8 7.5 H2.6 "
              "L4 10 H9.5 Q11 7.5 14 7.5Z",
      .stroke = "M6 4.4 H22.6 M14.3 4.4 V8 M10.5 20 H20.5 Q22 20 22.6 19 M13.5 16.5 V20 M18.5 16.5 V20",
      .cutFill = "M16 9.4 Q19.8 10 21 13.2 H16Z",
      .strokeWidth = 1.5f}},
    {Icon::Crosshair,
     {.fill = "O12 12 1.6",
      .stroke = "O12 12 7.6 M12 1.6 V7.2 M12 16.8 V22.4 M1.6 12 H7.2 M16.8 12 H22.4",
      .strokeWidth = 1.9f}},
};

// Guards the lookup by position: a new enumerator without a drawing, or a drawing out of order,
// stops the build. Equal neighbours count as sorted, so whoever edits the table must still list
// each icon just once.
static_assert(std::size(icons) == iconCount && std::ranges::is_sorted(icons, {}, &IconArt::icon));

}  // namespace

// Fill and stroke share one ink and together make the silhouette. The cuts have to come after
// both, since they are meant to show through either of them.
void Pictogram::Paint(Painter& painter, Vec2 center, float size, const Ink& ink, Color behind) const {
    // Stroke widths are in cells too, and so need the same scale as the points. At size 48 a cell
    // is 2 units, and a stroke of 2.4 becomes 4.8 wide.
    const float scale = size / gridSize;
    const auto placed = [&](const char* data) {
        // Scales first and then moves, so that the middle of the grid lands on `center`. With size
        // 48 and a centre at x = 100, grid x = 12 becomes 24, and then 24 + 100 - 24 = 100.
        return Path(data).Scaled({scale, scale}).Moved(center - Vec2{size, size} / 2);
    };
    // One by one, so that overlapping parts join whichever way round they run.
    for (Path::Contour& contour : placed(fill).contours) painter.Fill(Path::Polygon(std::move(contour.points)), ink);
    painter.Stroke(placed(stroke), strokeWidth * scale, ink);
    // A colour with any opacity is painted over the silhouette. A clear one would leave no mark if
    // painted, so the cuts are erased instead.
    if (behind.a > 0) {
        painter.Fill(placed(cutFill), behind);
        painter.Stroke(placed(cutStroke), cutWidth * scale, behind);
    } else {
        painter.Erase(placed(cutFill));
        painter.EraseStroke(placed(cutStroke), cutWidth * scale);
    }
}

SpritePtr Pictogram::MakeSprite() const {
    // Makes a sprite of 120 by 120 pixels from the 24 cells.
    constexpr float pixelsPerCell = 5;
    // The lambda holds its own copy of the pictogram and so does not depend on `this`. The copy
    // still points to the same characters, which must exist for as long as it may be painted; the
    // string literals of the table always do.
    return PaintedSprite({gridSize, gridSize}, pixelsPerCell, [pictogram = *this](Painter& painter) {
        // Painting at the size of the grid makes the scale 1, so the drawing fills the canvas
        // exactly.
        pictogram.Paint(painter, painter.Size() / 2, gridSize, Color::white);
    });
}

const Pictogram& PictogramOf(Icon icon) {
    // The index is not checked: `icon` must be a real icon, never Count. The reference is to the
    // constant table and stays valid throughout.
    return icons[static_cast<std::size_t>(icon)].pictogram;
}

const SpritePtr& IconSprite(Icon icon) {
    // The first call paints the sprites of all the icons, whichever one was asked for, so it costs
    // far more than later calls, which only look one up. The array is static, so the references
    // returned stay good until the program ends.
    static const auto sprites = [] {
        std::array<SpritePtr, iconCount> made;
        for (std::size_t i = 0; i < iconCount; ++i) made[i] = icons[i].pictogram.MakeSprite();
        return made;
    }();
    return sprites[static_cast<std::size_t>(icon)];
}

void PaintIcon(Painter& painter, Icon icon, Vec2 center, float size, const Ink& ink, Color behind) {
    PictogramOf(icon).Paint(painter, center, size, ink, behind);
}

}  // namespace corvadine::content
