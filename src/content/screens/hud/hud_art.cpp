#include "content/screens/hud/hud_art.h"

#include "hud/map/map_points.h"
#include "platform/math/random.h"

namespace corvadine::content::art {
namespace {

constexpr Vec2 overlaySize{320, 180};
/// Long and narrow, so that its tip is its sharpest corner: turned on the big map, a wide one with a deep notch reads
/// as pointing back, once its outline rounds all three corners alike and fills the notch.
constexpr const char* arrow = "M12 3 18 20.5 12 17.6 6 20.5Z";
/// The arrow drawn smaller within its square, so that a wide halo round it still fits.
const Path& InnerArrow() {
    static const Path path = Path(arrow).Scaled({0.72f, 0.72f}, {12, 12.6f});
    return path;
}

/// On a square of 24.
SpritePtr Rimmed(Path shape, float rimWidth) {
    return PaintedSprite({24, 24}, 4,
                         [=](Painter& painter) { painter.FillOutlined(shape, Color::white, rimWidth, rim); });
}

/// Clear in the middle, and the colour towards the corners, with a ragged border between.
void PaintVignette(Painter& painter, Color color, float raggedness) {
    painter.Fill(Path::Rectangle({}, overlaySize), Ink([=](Vec2 point) {
                     const Vec2 fromCentre = (point - overlaySize / 2) * Vec2{2 / overlaySize.x, 2 / overlaySize.y};
                     const float reach = Length(fromCentre) + raggedness * (Noise(point.x / 22, point.y / 22) - 0.5f);
                     return color.WithAlpha(color.a * SmoothStep(0, 1, InverseLerp(0.65f, 1.45f, reach)));
                 }));
}

/// A point on an oval that touches the screen's edges at a `reach` of 1.
Vec2 RoundTheScreen(float degrees, float reach) {
    return overlaySize / 2 * (Vec2{1, 1} + Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * reach);
}

void PaintBlood(Painter& painter) {
    constexpr Color blood = Color::Hex(0x8F0A0A, 0.9f);
    PaintVignette(painter, blood, 0.3f);
    RandomSource random(7);
    for (int splash = 0; splash < 22; ++splash) {
        const Vec2 centre = RoundTheScreen(random.Range(0.f, 360.f), random.Range(0.92f, 1.25f));
        Path drops = Path::Circle(centre, random.Range(2.5f, 5.5f));
        for (int drop = 0; drop < 9; ++drop) {
            const Vec2 offset = random.InUnitCircle() * 15;
            drops += Path::Circle(centre + offset, Lerp(3, 0.5f, Length(offset) / 13));
        }
        painter.Fill(drops, blood.Shaded(0.8f).WithAlpha(0.5f));
    }
}

void PaintLightning(Painter& painter) {
    constexpr Color glow = Color::Hex(0x58B6FF);
    PaintVignette(painter, glow.WithAlpha(0.7f), 0.1f);
    RandomSource random(11);
    for (float degrees = 10; degrees < 360; degrees += 27) {
        std::vector<Vec2> bolt;
        const float end = random.Range(0.4f, 0.75f);
        for (float reach = 1.4f; reach > end; reach -= 0.07f)
            bolt.push_back(RoundTheScreen(degrees, reach) + random.InUnitCircle() * 7);
        painter.Stroke(Path::Line(bolt), 3.5f, glow.WithAlpha(0.35f));
        painter.Stroke(Path::Line(bolt), 1, Color::white);
    }
}

}  // namespace

SpritePtr Sticker(const Pictogram& pictogram, Color color) {
    return PaintedSprite({28, 28}, 4, [=](Painter& painter) {
        constexpr float rimWidth = 2.6f;
        painter.Stroke(Path(pictogram.fill).Moved({2, 2}), rimWidth, rim);
        painter.Stroke(Path(pictogram.stroke).Moved({2, 2}), pictogram.strokeWidth + rimWidth, rim);
        pictogram.Paint(painter, painter.Size() / 2, 24, color, rim.WithAlpha(1));
    });
}

const SpritePtr& StarRow() {
    static const SpritePtr sprite = PaintedSprite({72, 24}, 4, [](Painter& painter) {
        const Ink shine = Ink::Linear({0, 4}, Color::white, {0, 22}, Color::white.Shaded(0.8f));
        for (const float x : {11.9f, 35.6f, 59.4f})
            painter.FillOutlined(Path::Star({x, 12.8f}, 10.6f, 4.9f), shine, 0.9f, rim);
    });
    return sprite;
}

const SpritePtr& Bar() {
    static const SpritePtr sprite = PaintedSprite({4, 32}, 1, [](Painter& painter) {
        painter.Fill(Path::Rectangle({}, painter.Size()),
                     Ink::Linear({0, 8}, Color::white, {0, 32}, Color::white.Shaded(0.75f)));
    });
    return sprite;
}

const SpritePtr& Blood() {
    static const SpritePtr sprite = ScreenSprite(overlaySize, 2, PaintBlood);
    return sprite;
}

const SpritePtr& Lightning() {
    static const SpritePtr sprite = ScreenSprite(overlaySize, 2, PaintLightning);
    return sprite;
}

const SpritePtr& Glow() {
    static const SpritePtr sprite = PaintedSprite({128, 128}, 1, [](Painter& painter) {
        painter.Fill("O64 64 64", Ink::Radial({64, 64}, 12, Color::white, 64, Color::white.WithAlpha(0)));
    });
    return sprite;
}

const SpritePtr& HitArc() {
    // It turns about the middle of the screen, where it must not cover the view with its transparent square.
    static const SpritePtr sprite = [] {
        const Path arc = "M62 27 Q76 17 92 14.5 L100 3 108 14.5 Q124 17 138 27 Q100 16 62 27Z";
        return PaintedSprite({200, 200}, 2, [=](Painter& painter) { painter.Fill(arc); }, arc.Bounds());
    }();
    return sprite;
}

// The map's own marks wear a white band between two dark lines, which stands out from pale roads, dark roofs, grass
// and sea alike.
const SpritePtr& Marker() {
    static const SpritePtr sprite = PaintedSprite({24, 24}, 5, [](Painter& painter) {
        const Path diamond = "M12 3.2 20.8 12 12 20.8 3.2 12Z";
        painter.Stroke(diamond, 4.2f, rim);
        painter.Stroke(diamond, 2.4f);
        painter.FillOutlined(diamond, Color::white, 0.9f, rim);
        painter.Fill("M12 7 17 12 12 17 7 12Z", rim);
        painter.Fill("O12 12 2.2");
    });
    return sprite;
}

const SpritePtr& PlayerArrow() {
    static const SpritePtr sprite = PaintedSprite(
        {24, 24}, 4, [](Painter& painter) { painter.FillOutlined(InnerArrow(), Color::white, 0.8f, rim); });
    return sprite;
}

// A thin halo, so that it neither fills the notch nor rounds the tip away: the tip must stay the one sharp corner.
const SpritePtr& ArrowHalo() {
    static const SpritePtr sprite = PaintedSprite({24, 24}, 4, [](Painter& painter) {
        painter.Stroke(InnerArrow(), 4.6f, rim);
        painter.Stroke(InnerArrow(), 2.8f);
        painter.Erase(InnerArrow());
    });
    return sprite;
}

const SpritePtr& MapPointer() {
    static const SpritePtr sprite = PaintedSprite({48, 48}, 4, [](Painter& painter) {
        const Path ticks = "M24 2 V9 M24 39 V46 M2 24 H9 M39 24 H46";
        painter.Stroke(ticks, 3.6f, rim);
        painter.Stroke(ticks, 1.8f);
    });
    return sprite;
}

const SpritePtr& Compass() {
    static const SpritePtr sprite = PaintedSprite({64, 76}, 3, [](Painter& painter) {
        constexpr Vec2 centre{32, 45};
        painter.Stroke(Path::Circle(centre, 20), 1.2f);
        painter.Fill(Path::Star(centre, 17, 5, 4).Turned(45, centre), Color::white.WithAlpha(0.6f));
        painter.Fill(Path::Star(centre, 29, 6, 4));
        painter.Fill(Path::Text("N", {centre.x, 7}, 15));
    });
    return sprite;
}

const SpritePtr& RangeRings() {
    static const SpritePtr sprite = PaintedSprite({100, 100}, 4, [](Painter& painter) {
        for (float radius = 12; radius < 50; radius += 12) painter.Stroke(Path::Circle({50, 50}, radius), 0.5f);
        painter.Stroke("M50 0 V100 M0 50 H100", 0.5f);
    });
    return sprite;
}

const SpritePtr& Dot() {
    static const SpritePtr sprite = Rimmed("O12 12 9", 2.6f);
    return sprite;
}

const SpritePtr& DeadCross() {
    static const SpritePtr sprite = Rimmed("M6 2 12 8 18 2 22 6 16 12 22 18 18 22 12 16 6 22 2 18 8 12 2 6Z", 1.8f);
    return sprite;
}

const SpritePtr& DashedRing() {
    static const SpritePtr sprite = PaintedSprite({40, 40}, 4, [](Painter& painter) {
        for (float degrees = 0; degrees < 360; degrees += 60)
            painter.Stroke(Path::Arc({20, 20}, 17.5f, degrees, degrees + 38), 3.4f);
    });
    return sprite;
}

const SpritePtr& AreaCircle() {
    static const SpritePtr sprite = PaintedSprite({100, 100}, 4, [](Painter& painter) {
        const float radius = 100 * MapPoints::locationOffset / MapPoints::sizeOffset;
        painter.Fill(Path::Circle({50, 50}, radius), Color::white.WithAlpha(0.55f));
        painter.Stroke(Path::Circle({50, 50}, radius - 0.6f), 1.2f);
    });
    return sprite;
}

}  // namespace corvadine::content::art
