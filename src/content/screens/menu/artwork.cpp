/*
 * Paints the logo and the night backdrop in code, so neither needs an image file. The painting
 * functions work in the coordinates of a fixed canvas whose y grows downwards, and the two public
 * functions turn them into sprites once and share these among all later calls. The skyline is
 * random in shape but comes from a fixed seed, so it looks the same each time.
 */
#include "content/screens/menu/artwork.h"

#include "platform/math/random.h"

namespace corvadine::content {
namespace {

constexpr Color night = Color::Hex(0x0C0F1A);
constexpr Color sirenRed = Color::Hex(0xE5392E);
constexpr Color sirenBlue = Color::Hex(0x2F74E8);

void PaintLogo(Painter& painter) {
    constexpr float slant = 0.16f;
    constexpr float baseline = 70;
    // The name and the number are slanted about the same baseline, so they lean as one word. Their
    // coordinates belong to the 360 by 108 canvas set in AddGameLogo.
    const Path name = Path::Text("CORVADINE", {150, 50}, 57, 272).Slanted(slant, baseline);
    const Path number = Path::Text("3", {316, 53}, 112).Slanted(slant, baseline);
    painter.Glow((name + number).Moved({1, 4}), 5, Color::black.WithAlpha(0.7f));
    painter.FillOutlined(name, Ink::Linear({0, 34}, Color::white, {0, 72}, Color::Hex(0xFFD98A)), 2.4f, night);
    painter.FillOutlined(number, Ink::Linear({0, 14}, Color::Hex(0xFF6B4A), {0, 92}, Color::Hex(0xC21F26)), 2.4f,
                         night);

    // The stripes lean three times as much as the letters, about their own middle at y 86. They
    // span 14 to 60 and 232 to 278, so the line of text centred on 146 sits midway between them.
    const auto stripe = [&](float x, Color color) {
        painter.Fill(Path::Rectangle({x, 83}, {46, 6}).Slanted(3 * slant, 86), color);
    };
    stripe(14, sirenRed);
    stripe(232, sirenBlue);
    painter.FillOutlined(Path::Text("C O P S   &   R O B B E R S", {146, 86}, 14, 158), theme::text, 1, night);
}

void PaintGlow(Painter& painter) {
    const Vec2 size = painter.Size();
    const Path all = Path::Rectangle({}, size);
    painter.Fill(all, Ink::Linear({0, 0}, night, {0, size.y}, Color::Hex(0x232A45)));
    for (const auto& [share, color] : {std::pair{0.12f, sirenRed}, {0.88f, sirenBlue}}) {
        painter.Fill(all, Ink([=](Vec2 point) {
                         const float away = Distance(point, {size.x * share, size.y}) / size.y;
                         // The light fades with the square of the closeness: 0.6 at its centre on
                         // the bottom edge, 0.15 half a picture's height away, and nothing from
                         // one full height on. Without the clamp, the square would make it grow
                         // again beyond that.
                         return color.WithAlpha(0.6f * Square(1 - Clamp01(away)));
                     }));
    }
}

// Draws towers from left to right until the width is covered. Each choice takes the next number
// from `random`, so adding, removing or reordering a draw changes the towers that follow.
void PaintTowers(Painter& painter, RandomSource& random, float tallest, Color wall, float litShare) {
    const Vec2 size = painter.Size();
    for (float x = -10; x < size.x;) {
        // A width of 8n + 4 fits exactly n windows in a row. For n = 4 it is 36, with windows at
        // 4, 12, 20 and 28, and the next, at 36, is past the limit of 30.
        const float width = 8.f * static_cast<float>(random.Range(4, 9)) + 4;
        const float top = size.y - random.Range(0.35f, 1.f) * tallest;
        painter.Fill(Path::Rectangle({x, top}, {width, size.y - top}), wall);
        // The box on the roof reaches one unit into the tower, so no gap shows between them.
        if (random.Chance(0.5f)) painter.Fill(Path::Rectangle({x + width * 0.25f, top - 6}, {width * 0.4f, 7}), wall);
        if (random.Chance(0.25f))
            painter.Stroke(Path::Line({{x + width / 2, top}, {x + width / 2, top - 18}}), 1.2f, wall);
        for (float y = top + 7; y < size.y; y += 10) {
            for (float across = 4; across < width - 6; across += 8) {
                if (!random.Chance(litShare)) continue;
                painter.Fill(Path::Rectangle({x + across, y}, {3.5f, 4.5f}),
                             theme::gold.WithAlpha(random.Range(0.2f, 0.8f)));
            }
        }
        x += width + random.Range(0.f, 7.f);
    }
}

constexpr Vec2 skylineSize{1100, 170};

void PaintSkyline(Painter& painter) {
    // Both rows draw from one source, so the near row doesn't repeat the far one. The far row goes
    // first, to lie behind. Its tallest tower with a mast is 148 + 18 = 166 units, just within the
    // 170 of the picture.
    RandomSource random(7);
    PaintTowers(painter, random, 148, Color::Hex(0x151A2E, 0.75f), 0.04f);
    PaintTowers(painter, random, 100, night, 0.16f);
}

}  // namespace

Image& AddGameLogo(Under parent, const Place& place) {
    static const SpritePtr sprite = PaintedSprite({360, 108}, 3, PaintLogo);
    Image& logo = AddImage(parent, "Logo", place, sprite);
    logo.keepsAspect = true;
    return logo;
}

void AddNightBackdrop(Under parent) {
    static const SpritePtr glow = PaintedSprite({320, 180}, 1, PaintGlow);
    static const SpritePtr skyline = PaintedSprite(skylineSize, 1.6f, PaintSkyline);
    Image& backdrop = AddImage(parent, "Night", Place::Filling(), nullptr, night);
    backdrop.takesTouches = true;
    AddImage(backdrop, "Glow", Place::Filling(), glow);
    // The glow stretches with the parent, but the skyline keeps its own size at the bottom, so its
    // towers aren't distorted.
    AddImage(backdrop, "Skyline", Place::At(Align::Bottom, {}, skylineSize), skyline);
}

}  // namespace corvadine::content
