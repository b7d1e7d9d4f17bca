/*
 * Builds the achievements page: a canvas of its own with one panel, in which the robbers' list
 * stands on the left and the cops' on the right. The lists start empty. BuildAchievementsPage
 * leaves their containers, their headings and three row-making functions in `menu.achievements`,
 * from which the rows can be made later. Each of those functions goes through NewRow for the card,
 * picture and two texts, then adds its own way of showing progress. Stars and weapons inside text
 * come from sprite sheets that are made once and shared.
 */
#include "content/kit/widgets.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/menu/achievements.h"
#include "core/menu/dialog_responsive_size.h"
#include "core/menu/main_menu.h"
#include "net/model/ids.h"
#include "net/model/mp_weapons_data.h"

namespace corvadine::content {
namespace {

/// The rows are small in canvas units, so their canvas has fewer units than the others.
constexpr Vec2 pageResolution{500, 375};
constexpr Vec2 rowSize{216, 52};
constexpr float textLeft = 70;
constexpr Color emptyStar = Color::Hex(0x566079);

/// `count` stars side by side, each in a square cell that it fills to `share`.
SpritePtr Stars(int count, Color color, float share = 0.9f) {
    return PaintedSprite({24.f * static_cast<float>(count), 24}, 3, [=](Painter& painter) {
        // Centres start 12 units in and lie 24 apart: three stars give a width of 72 and centres
        // at 12, 36 and 60, and the loop stops at 84.
        for (float x = 12; x < painter.Size().x; x += 24) PaintIcon(painter, Icon::Star, {x, 12}, 24 * share, color);
    });
}

const SpriteSheetPtr& StarSheet() {
    static const auto sheet =
        std::make_shared<const SpriteSheet>(SpriteSheet{{{Stars(1, theme::gold)}, {Stars(1, emptyStar)}}, 1.3f});
    return sheet;
}

// Copies the weapons' entries before appending the two stars, so the weapons keep their positions
// and the sheet they come from stays unchanged. The stars fill only 0.65 of their cells because
// this sheet's pictures are taller, 2.1 against 1.3 in StarSheet.
const SpriteSheetPtr& WeaponMasterSheet() {
    static const auto sheet = [] {
        SpriteSheet made{.entries = WeaponSheet()->entries, .height = 2.1f};
        made.entries.push_back({Stars(1, theme::gold, 0.65f), "inlineAchievementStar"});
        made.entries.push_back({Stars(1, emptyStar, 0.65f), "inlineAchievementStarClear"});
        return std::make_shared<const SpriteSheet>(std::move(made));
    }();
    return sheet;
}

// `fromTop` counts down from the card's top edge while y grows upwards, hence the minus. The width
// is 216 - 70 - 5 = 141, so text ends 5 units short of the card's right edge.
Place TextLine(float fromTop, float height) {
    return Place::At(Align::TopLeft, {textLeft, -fromTop}, {rowSize.x - textLeft - 5, height});
}

// `Box` must have the four fields that are set here. The card has no parent yet, so whoever asks
// for a row has to place it in a list, and its picture and texts are blank until filled in.
template <class Box>
Box& NewRow() {
    Image& card =
        AddImage(nullptr, "Achievement", Place::Around(Align::TopLeft, {}, rowSize), theme::BarShape(), theme::card);
    auto& box = card.object().Add<Box>();
    box.achievementBoxRect = card.rect();
    // The pictures are 16 by 9, and lose their sides.
    UiRect& frame = AddRect(card, "Frame", Place::At(Align::Left, {3, 0}, {62, 46}));
    frame.object().Add<Mask>().cornerRadius = 2;
    // At a height of 46 the whole picture is 82 wide, so centring it in the 62-wide frame cuts 10
    // units from each side.
    box.thumbnail = AddImage(frame, "Thumbnail", Place::Centered({82, 46}), nullptr);
    box.title = AddLabel(card, "Title", TextLine(4, 15), "", {.size = 12, .align = Align::Left});
    box.description = AddLabel(card, "Description", TextLine(19, 12), "",
                               {.size = 9, .align = Align::Left, .bold = false}, theme::dimText);
    return box;
}

Object& NewJobRow() {
    static const SpritePtr clear = Stars(3, emptyStar);
    static const SpritePtr full = Stars(3, theme::gold);
    auto& box = NewRow<StarJobAchievementMenuBox>();
    const Place strip = Place::At(Align::BottomLeft, {textLeft - 1, 4}, {45, 15});
    // Both pictures share one strip, whose 45 by 15 keeps the 3 to 1 shape of three stars. The
    // gold ones are added second, to lie over the empty ones.
    box.starsClear = AddImage(box, "StarsClear", strip, clear);
    box.starsFull = AddImage(box, "StarsFull", strip, full);
    return box.object();
}

Object& NewScoreRow() {
    auto& box = NewRow<ScoreAchievementMenuBox>();
    box.score =
        AddLabel(box, "Score", TextLine(33, 15), "", {.size = 10, .align = Align::Left, .sprites = StarSheet()});
    return box.object();
}

Object& NewWeaponMasterBox() {
    // Each weapon takes two lines of text.
    constexpr float typeSize = 10;
    TextFormat format{
        .size = typeSize, .align = Align::TopLeft, .wrap = false, .shrink = false, .sprites = WeaponMasterSheet()};
    // A line's natural height is the type size times ascent plus descent. Dividing half of
    // `weaponPitch` by it gives the spacing at which two lines take exactly one pitch. Wrapping or
    // shrinking would break that grid, so both are off.
    format.lineSpacing = AchievementsPage::weaponPitch / 2 / (typeSize * (TextLayout::ascent + TextLayout::descent));
    // Starts 59 units down, 7 below the 52-high card, so the list hangs under the card. Weapons
    // and kills share this column and format, one aligned left and the other right, which keeps
    // their lines level.
    const Place column = Place::TopBand(rowSize.y + 7, AchievementsPage::weaponPitch * MPWeaponsData::Count, 40);

    auto& box = NewRow<WeaponMasterAchievementMenuBox>();
    box.starsAndWeapons = AddLabel(box, "Weapons", column, "", format);
    format.align = Align::TopRight;
    box.killsCount = AddLabel(box, "Kills", column, "", format);
    return box.object();
}

void AddList(AchievementsPage& page, Under panel, int team) {
    constexpr float width = rowSize.x + 7;
    // Leaves 6 units between the lists, then shifts both by 2. With a `width` of 223 the centres
    // are at 116.5 for the cops and -112.5 for the robbers.
    const float x = (team == copsTeam ? 1 : -1) * (width / 2 + 3) + 2;
    // Stretches with the panel, 38 shorter than it and 6 up from its bottom, which leaves 32 units
    // at the top for the page's title.
    UiRect& column = AddRect(panel, team == copsTeam ? "CopsList" : "RobbersList",
                             {{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {x, 6}, {width, -38}});
    Image& heading = AddImage(column, "Heading", Place::At(Align::TopLeft, {}, {rowSize.x, 20}), theme::BarShape(),
                              team == copsTeam ? theme::cop : theme::robber);
    AddIcon(heading, team == copsTeam ? Icon::PoliceBadge : Icon::RobberMask, Place::At(Align::Left, {7, 0}, {15, 15}));
    page.achievementsTitles[team] =
        AddLabel(heading, "Title", Place::Filling(), "", {.size = 12, .sprites = StarSheet()});
    page.achievementsParents[team] = AddScrollView(column, "List", Place::Filling(0, 0, 0, 21)).content;
}

}  // namespace

Object& BuildAchievementsPage(MainMenu& menu, Object& home) {
    Canvas& canvas = AddCanvas(nullptr, "AchievementsCanvas", theme::order::menu);
    canvas.referenceResolution = pageResolution;
    Image& panel = AddPanel(canvas, "AchievementsPage", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {466, -14}});
    auto& fit = panel.object().Add<DialogResponsiveSize>();
    fit.myCanvasRect = canvas.rect();
    fit.maxWidth = pageResolution.x;
    fit.maxHeight = 330;

    AddLabel(panel, "Title", Place::TopBand(4, 24, 40), "Achievements", {.size = 15});
    AddIconButton(panel, "Close", Place::At(Align::TopRight, {-6, -5}, {24, 23}), Icon::Close, theme::danger)
        .WithKey(Key::Escape)
        .Calls(menu, &MainMenu::ShowMenu, &home);

    AchievementsPage& page = menu.achievements;
    AddList(page, panel, robbersTeam);
    AddList(page, panel, copsTeam);
    // These are functions, not ready objects: each call builds a fresh row.
    page.jobAchievementPrefab = NewJobRow;
    page.scoreAchievementPrefab = NewScoreRow;
    page.weaponMasterAchievementPrefab = NewWeaponMasterBox;
    return panel.object();
}

}  // namespace corvadine::content
