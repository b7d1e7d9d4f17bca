/*
 * Builds the sheets of small pictures that the HUD and the crew dialog draw by number. Pictograms,
 * some drawn here and some taken from the icon set, become coloured stickers, and the order of the
 * stickers in a sheet gives them their numbers. Each sheet is made on the first call and shared
 * from then on.
 */
#include "content/kit/theme.h"
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/pictures.h"

namespace corvadine::content {
namespace {

constexpr Color go = Color::Hex(0x5CCB6E);
constexpr Color alarm = Color::Hex(0xFF5A48);

constexpr Pictogram chevrons{.fill = "M4 9 12 3 20 9 V14 L12 8 4 14Z M4 16.5 12 10.5 20 16.5 V21.5 L12 15.5 4 21.5Z"};
constexpr Pictogram addFriend{.fill = "O9 7.5 4.2 M1.5 21.5 C1.5 11.5 16.5 11.5 16.5 21.5Z",
                              .stroke = "M19 6.5 V13.5 M15.5 10 H22.5",
                              .strokeWidth = 2.2f};
constexpr Pictogram lamp{.fill = "O12 12 7"};
constexpr Pictogram fastForward{.fill = "M1.5 4.5 12 12 1.5 19.5Z M12 4.5 22.5 12 12 19.5Z"};
constexpr Pictogram gift{.fill = "R2 7.5 20 5 1 R3.5 12 17 10 1",
                         .stroke = "M12 7 C9 -0.5 3 6 12 7 C21 6 15 -0.5 12 7",
                         .cutStroke = "M12 8 V21.5 M3.5 12.5 H20.5",
                         .strokeWidth = 1.8f};
// The note spans 1 to 23 across and 5.5 to 18.5 down, so its middle is 12, 12, and the two small
// holes lie 7.2 to either side of that.
constexpr Pictogram banknote{.fill = "R1 5.5 22 13 1.5", .cutFill = "O12 12 3.6 O4.8 12 1.1 O19.2 12 1.1"};

SpriteSheet::Entry Entry(const Pictogram& pictogram, Color color = Color::white) {
    return {art::Sticker(pictogram, color)};
}

SpriteSheet::Entry Entry(Icon icon, Color color = Color::white) {
    return Entry(PictogramOf(icon), color);
}

SpriteSheetPtr Sheet(std::vector<SpriteSheet::Entry> entries) {
    return std::make_shared<const SpriteSheet>(SpriteSheet{std::move(entries), 1.3f});
}

}  // namespace

const SpriteSheetPtr& HudSheet() {
    // The position in this list is the number that pictures.h documents. The two empty entries
    // hold places 3 and 4, so that the warning sign stays at 5; a picture added or removed before
    // the end renumbers those after it.
    static const SpriteSheetPtr sheet = Sheet({
        Entry(chevrons, theme::dimText),
        Entry(Icon::Star, theme::gold),
        Entry(Icon::Crosshair),
        {},
        {},
        Entry(Icon::Warning, alarm),
        Entry(addFriend),
        Entry(Icon::People, go),
        Entry(Icon::Chat),
        Entry(lamp, go),
        Entry(lamp, Color::grey),
        Entry(Icon::Money, go),
        {ItemIcon(SpecialItem::MedKit)},
        Entry(Icon::Trophy, theme::gold),
        Entry(fastForward, theme::gold),
        Entry(gift, theme::gold),
    });
    return sheet;
}

const SpriteSheetPtr& CrewSheet() {
    static const SpriteSheetPtr sheet =
        Sheet({Entry(Icon::RobberMask), Entry(Icon::Money, go), Entry(banknote, go), Entry(Icon::Person)});
    return sheet;
}

}  // namespace corvadine::content
