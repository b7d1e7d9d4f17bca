/*
 * Draws a picture for each special item from flat shapes on a square of 48 units. Each table lists
 * an item's layers from back to front, and `Paint` turns a table into strokes and fills.
 * `ItemIcon` paints the whole set into sprites on its first call, keeps them, and afterwards hands
 * out references to the kept ones. It finds a sprite by the item's distance from Armour, so
 * `drawings` has to stay in the order of the enum.
 */
#include <array>
#include <span>

#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/screens/hud/pictures.h"

namespace corvadine::content {
namespace {

using namespace palette;

/// One shape of a drawing on a square of 48: filled, or a line when it has a width.
struct Layer {
    const char* path;
    Color color;
    float width = 0;
};

constexpr Layer armour[] = {
    {"M13 4 H19 Q20 11 24 11 Q28 11 29 4 H35 Q35 17 41 20 V41 Q24 47 7 41 V20 Q13 17 13 4Z", navy},
    {"R14 15 20 12 2", blue},
    {"M18 21 H30", white, 2},
    {"R10 30 8 10 1.5 R20 30 8 11 1.5 R30 30 8 10 1.5", slate},
    {"M11 33.5 H17 M21 33.5 H27 M31 33.5 H37", navy, 1},
};
constexpr Layer c4[] = {
    {"R3 17 42 8.5 2 R3 25.5 42 8.5 2 R3 34 42 8.5 2", sandstone},
    {"M4 25.5 H44 M4 34 H44", wood, 0.9f},
    {"R7.5 16 4.5 27.5 1 R36 16 4.5 27.5 1", charcoal},
    {"M19 22 C17 6 6 5 9.5 16", red, 1.7f},
    {"M29 22 C31 4 43 7 38.5 16", blue, 1.7f},
    {"R15 20 18 18 2", charcoal},
    {"R17.5 22.5 13 6.5 1", signalRed},
    {"O19.5 33.5 1.5 O24 33.5 1.5 O28.5 33.5 1.5", lightGrey},
};
constexpr Layer drill[] = {
    {"M36 15 H45 L47 16.5 45 18 H36Z", chrome},
    {"R29 12 8 9 2", gunMetal},
    {"M11 22 H21 L18.5 38 H8.5Z R20 23 3.5 5 1", charcoal},
    {"R3 8.5 28 16 5", orange},
    {"R4 36 21 8 2", orange},
    {"M8 13 H14 M8 16.5 H14 M8 20 H14 M5 41 H24", charcoal, 1.3f},
};
constexpr Layer canister[] = {
    {"M6 9 11 4 17 10 12 15Z", charcoal},
    {"M21 12 V8 Q21 6 23 6 H35 Q38 6 38 9 V13", wine, 3},
    {"M9 18 16 11 H37 Q41 11 41 15 V41 Q41 45 37 45 H13 Q9 45 9 41Z", red},
    {"M16 21 34 39 M34 21 16 39", wine, 2.4f},
    {"R21 26 8 8 1.5", wine},
};
constexpr Layer medKit[] = {
    {"M17 13 V10 Q17 7 20 7 H28 Q31 7 31 10 V13", darkGrey, 3},
    {"R4 12 40 30 4", white},
    {"M4 37 H44 V38 Q44 42 40 42 H8 Q4 42 4 38Z", lightGrey},
    {"M21 16 H27 V22 H33 V28 H27 V34 H21 V28 H15 V22 H21Z", green},
};
constexpr Layer drugs[] = {
    {"R8 11 23 33 3", orange},    {"R6 4 27 9 2", white},
    {"M8 19 H31 V35 H8Z", cream}, {"M12 24 H27 M12 29.5 H22", terracotta, 1.8f},
    {"M30 41 36 35", white, 7},   {"M36.5 34.5 41 30", purple, 7},
};

/// By SpecialItem.
constexpr std::span<const Layer> drawings[] = {armour, c4, drill, canister, medKit, drugs};

// Two passes, so that the black rims of later layers never cross the colours of earlier ones. A
// line of width 2 gets a black one of 3.8 beneath it, which leaves 0.9 showing on each side.
void Paint(Painter& painter, std::span<const Layer> drawing) {
    constexpr float rimWidth = 1.8f;
    for (const Layer& layer : drawing) painter.Stroke(layer.path, layer.width + rimWidth, black);
    for (const Layer& layer : drawing) {
        // The gradient's ends are points of the whole square, not of the layer, so that all the
        // layers look lit from the same side.
        const Ink lit = Ink::Linear({0, 0}, layer.color.Shaded(1.1f), {24, 48}, layer.color.Shaded(0.85f));
        if (layer.width > 0) {
            painter.Stroke(layer.path, layer.width, lit);
        } else {
            painter.Fill(layer.path, lit);
        }
    }
}

}  // namespace

// An item outside the table makes `at` throw instead of reading past the end. That holds for one
// before Armour too, whose negative index turns into a huge unsigned one.
const SpritePtr& ItemIcon(SpecialItem item) {
    static const auto sprites = [] {
        std::vector<SpritePtr> made;
        for (const std::span<const Layer> drawing : drawings)
            made.push_back(PaintedSprite({48, 48}, 4, [drawing](Painter& painter) { Paint(painter, drawing); }));
        return made;
    }();
    return sprites.at(static_cast<int>(item) - static_cast<int>(SpecialItem::Armour));
}

}  // namespace corvadine::content
