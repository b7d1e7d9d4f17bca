/*
 * Checks text layout by its numbers and drawing by its pixels. The layout tests call the functions
 * directly; the others assemble a canvas on a test screen, and the drawn ones use an offscreen
 * display, so that a picture can be taken and single pixels compared. Heights count upwards from
 * the bottom, in layouts and pictures alike.
 */
#include "content/kit/painter.h"
#include "content/kit/widgets.h"
#include "platform/render/graphics.h"
#include "platform/scene/screen.h"
#include "support/engine/screen_test.h"

namespace corvadine::content {
namespace {

SpriteSheetPtr Stars() {
    return std::make_shared<SpriteSheet>(SpriteSheet{{{IconSprite(Icon::Star)}, {IconSprite(Icon::Trophy), "cup"}}});
}

TEST(RichText, OnlyWellFormedTagsVanish) {
    // A tag with an unusable value stays as typed: five hex digits, a size of 1e9 or -1, a sprite
    // that is no number. Sprite 77 is well formed and vanishes, though no sheet is given here. So
    // does a closing tag without its opening, while a tag that breaks off before its end stays.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a<b>b</b></color><size=9>c</size>", "abc"},
        {"<color=#12345>a", "<color=#12345>a"},
        {"1 < 2 <i>3</i> > 2", "1 < 2 3 > 2"},
        {"<size=1e9>a<size=-1>", "<size=1e9>a<size=-1>"},
        {"a<sprite=77>b<sprite=x>", "ab<sprite=x>"},
        {"a</color><color=red", "a<color=red"},
    };
    for (const auto& [rich, plain] : cases) {
        EXPECT_EQ(PlainText(rich), plain);
        EXPECT_EQ(PlainText(Literal(rich)), rich);
    }
}

TEST(RichText, ColoursSizesAndSpritesNestAndTakeTheirRoom) {
    const TextFormat format{.size = 20, .align = Align::TopLeft, .sprites = Stars()};
    // Five letters and the cup give six pieces. The sheet has no sprite 9, so that tag adds no
    // piece and, as checked below, no width.
    const TextLayout layout = LayOutText(
        "H<color=#FF000080>H<size=40><color=blue>H</color></size>H</color><sprite name=\"cup\" color=#00FF00><sprite=9>"
        "<voffset=0.5em>H",
        format, {500, 100});
    const auto& pieces = layout.pieces;
    ASSERT_EQ(pieces.size(), 6);
    EXPECT_FALSE(pieces[0].color);
    EXPECT_EQ(pieces[1].color, Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(pieces[2].color, Color::blue);
    // Closing blue goes back to the colour around it, not to the default.
    EXPECT_EQ(pieces[3].color, pieces[1].color);
    EXPECT_FLOAT_EQ(pieces[2].advance, 2 * pieces[0].advance);
    EXPECT_FLOAT_EQ(pieces[0].position.y, 100 - 40 * TextLayout::ascent) << "the largest type sets the baseline";
    EXPECT_EQ(pieces[4].sprite, IconSprite(Icon::Trophy));
    EXPECT_EQ(pieces[4].color, Color::green);
    EXPECT_FLOAT_EQ(pieces[5].position.x, pieces[4].position.x + pieces[4].spriteSize.x);
    // The offset is half an em of the size in force, 0.5 * 20 = 10.
    EXPECT_FLOAT_EQ(pieces[5].position.y, pieces[0].position.y + 10);
}

TEST(RichText, ALongTextWrapsAtSpacesAndThenShrinks) {
    const char* text = "Move to the next cash register";
    const TextLayout wrapped = LayOutText(text, {.size = 20}, {150, 100});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.pieces[0].size, 20);

    // A height of 20 leaves room for one line only, so the size gives way where wrapping cannot
    // help. The 0.1 below allows for rounding.
    const TextLayout shrunk = LayOutText(text, {.size = 20}, {150, 20});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LE(shrunk.extent.x, 150.1f);
}

TEST(RichText, EveryScriptHasItsGlyphs) {
    for (const char* text : {"Привет", "สวัสดี", "مرحبا"}) {
        const TextLayout layout = LayOutText(text, {}, {200, 40});
        // A lower bound, since marks may be drawn together with their letter, as the two in the
        // Thai word.
        EXPECT_GE(layout.pieces.size(), 4) << text;
        // Glyph 0 is what a font shows for a character it lacks.
        for (const TextLayout::Piece& piece : layout.pieces) EXPECT_NE(piece.glyph, 0) << text;
    }
}

using Labels = ScreenTest;

TEST_F(Labels, FindTheLinkUnderAPointerAndAreCaughtWhenTheyOverflow) {
    Ref<Label> label;
    Assemble([&] {
        label = AddLabel(AddCanvas(nullptr, "Canvas", 0), "Terms", Place::Centered({300, 30}),
                         "See <link=\"https://example.org\">our terms</link> now", {.size = 20});
    });
    EXPECT_EQ(label->LinkAt(label->rect().ToScreen({0, 0})), "https://example.org");
    // This point lies on the words before the link, so the link's area is its own and not the
    // whole label's.
    EXPECT_FALSE(label->LinkAt(label->rect().ToScreen({-65, 0})));

    EXPECT_TRUE(TextsFit());
    label->SetText(std::string(500, 'W'));
    EXPECT_FALSE(TextsFit());
}

class Drawn : public ScreenTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so that the choice is made
    // before the fixture is set up.
    Drawn() { options.display = EngineOptions::Display::Offscreen; }
};

TEST_F(Drawn, ACanvasShowsFillsMasksAndGlyphs) {
    Assemble([&] {
        Canvas& canvas = AddCanvas(nullptr, "Canvas", 0);
        AddImage(canvas, "Bar", Place::TopBand(0, 20), nullptr, Color::red).SetFill(0.25f);
        UiRect& window = AddRect(canvas, "Window", Place::At(Align::BottomLeft, {}, {50, 50}));
        window.object().Add<Mask>();
        AddImage(window, "Large", Place::Filling(-50), nullptr, Color::green);
        AddLabel(canvas, "Letter", Place::Centered({200, 200}), "<color=blue>I</color>", {.size = 150});
    });
    const Bitmap picture = engine->TakePicture().value();
    // The shapes are probed inside and just outside. The bar, a quarter full, ends at 1280 / 4 =
    // 320, between the first two points. The green image is larger than its window, so only the
    // mask keeps (90, 70) black.
    const struct {
        int x, y;
        Color color;
    } pixels[] = {{310, 710, Color::red}, {330, 710, Color::black}, {70, 70, Color::green},
                  {90, 70, Color::black}, {640, 360, Color::blue},  {690, 360, Color::black}};
    for (const auto& [x, y, color] : pixels) EXPECT_EQ(picture.At(x, y), Color32(color)) << x << ", " << y;
}

TEST_F(Drawn, APictureIsOnlyDrawnWhereItIsPainted) {
    const Path dot = "O80 20 8";
    // The bounds tell which part is painted, so that the quad can be cut down to it. The lambda
    // holds its own copy of the path.
    const SpritePtr sprite = PaintedSprite({100, 100}, 2, [=](Painter& painter) { painter.Fill(dot); }, dot.Bounds());
    Assemble([&] { AddImage(AddCanvas(nullptr, "Canvas", 0), "Dot", Place::Centered({400, 400}), sprite); });
    const Frame frame = Graphics::Current().ComposeFrame();
    const std::span<const DrawList::Vertex> corners = frame.views.back().overlay.Vertices();
    ASSERT_EQ(corners.size(), 4u);
    Vec2 min = corners[0].position, max = min;
    for (const DrawList::Vertex& corner : corners) {
        min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
        max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    // The dot lies up and to the right of the middle, and takes a few hundredths of the square.
    EXPECT_GT(min.x, 640);
    EXPECT_GT(min.y, 360);
    // The 400 by 400 square is centred on the screen, so a quad over all of it would fail the
    // checks above as well as this limit.
    const Vec2 size = max - min;
    EXPECT_LT(size.x * size.y, 0.1f * Square(400 * static_cast<float>(Screen::Height()) / 600));
    const Vec2 centre = (min + max) / 2;
    const Bitmap picture = engine->TakePicture().value();
    // The smaller quad must still have the dot in its middle and not some empty part of the
    // picture.
    EXPECT_EQ(picture.At(RoundToInt(centre.x), RoundToInt(centre.y)), Color32(Color::white));
}

}  // namespace
}  // namespace corvadine::content
