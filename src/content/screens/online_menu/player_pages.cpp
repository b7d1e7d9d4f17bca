/*
 * Fills three pages of the multiplayer menu: the top lists, the player's statistics for each team,
 * and the account settings. Small helpers lay out the cards, and the page functions call them with
 * a place, a title and a colour. Texts that depend on data start empty, and their labels are
 * stored in `MPMainMenu`, while buttons call straight back into it.
 */
#include "content/screens/hud/pictures.h"
#include "content/screens/menu/settings_panel.h"
#include "content/screens/online_menu/pages.h"
#include "net/model/ids.h"
#include "platform/base/lists.h"

namespace corvadine::content {
namespace {

constexpr float bannerHeight = 32;
const TextFormat hint{.size = 13, .align = Align::TopLeft, .bold = false};

/// A card under a coloured banner.
Image& AddCard(Object& page, const Place& place, const char* title, Icon icon, Color color) {
    // The title names the card's object as well as being shown on the banner.
    Image& card = AddImage(page, title, place, theme::PanelShape(), theme::card);
    Image& banner = AddImage(card, "Banner", Place::TopBand(0, bannerHeight), theme::PanelShape(), color);
    AddIcon(banner, icon, Place::At(Align::Left, {9, 0}, {20, 20}));
    AddLabel(banner, "Title", Place::Filling(), title, {.size = theme::buttonSize});
    return card;
}

// Fills one card with two buttons that choose the kind of list, above a table of names and points.
// Everything is stored under `menu.topElements[list]`, so `list` must be the value that belongs to
// this card: it also goes to `ChangeTop` with each click.
void FillTopList(MPMainMenu& menu, Image& card, MPMainMenu::TopList list, std::array<const char*, 2> kinds) {
    MPMainMenu::TopElements& widgets = menu.topElements[list];
    UiRect& row = AddRect(card, "Kinds", Place::TopBand(bannerHeight + 6, 30, 6));
    for (int i = 0; i < Count(kinds); ++i) {
        // Kinds are numbered from 1 for `ChangeTop` but from 0 in the array: "All time" is button
        // 0 and sends 1, "This week" is button 1 and sends 2.
        AddTabButton(widgets.buttons[i], row, Place::Column(i, Count(kinds), 5), kinds[i])
            .Calls(menu, &MPMainMenu::ChangeTop, list, i + 1)
            .caption->format.size = 13;
    }
    // The two columns must keep in step, so neither shrinks or wraps: a long name is cut off.
    TextFormat format{.align = Align::TopLeft, .bold = false, .wrap = false, .shrink = false, .lineSpacing = 1.35f};
    // The kind buttons end 38 + 30 = 68 units below the card's top, and the table starts at 76.
    UiRect& table = AddRect(card, "Table", Place::Filling(8, 4, 8, bannerHeight + 44));
    table.object().Add<Mask>();
    // The names have a mask of their own that stops 50 units short of the table's right edge, so
    // that a long name is cut before it runs into the points.
    UiRect& names = AddRect(table, "Names", Place::Filling(0, 0, 50, 0));
    names.object().Add<Mask>();
    widgets.namesText = AddLabel(names, "Text", Place::Filling(), "", format);
    // Only the alignment changes. Size and line spacing must stay equal in both labels, because
    // line n of the points belongs to line n of the names.
    format.align = Align::TopRight;
    widgets.pointsText = AddLabel(table, "Points", Place::Filling(), "", format, theme::gold);
    widgets.loadingText = AddLabel(table, "Loading", Place::Filling(), "Loading...", {.bold = false}, theme::dimText);
}

// Stacks the blocks downwards by fixed offsets from the banner: money at 8, level at 48, progress
// bar at 80, weapons from 116 to the bottom. Making one taller means moving those after it.
void FillTeamStats(MPMainMenu::StatsElements& widgets, Image& card, Color color) {
    // Made on the first call and shared by both team cards. It is a separate sheet, so its 1.75
    // does not affect other users of `WeaponSheet()`.
    static const auto weapons = std::make_shared<const SpriteSheet>(SpriteSheet{WeaponSheet()->entries, 1.75f});
    widgets.moneyText =
        AddLabel(card, "Money", Place::TopBand(bannerHeight + 8, 38, 12), "", {.size = 30}, theme::gold);
    widgets.levelText =
        AddLabel(card, "Level", Place::TopBand(bannerHeight + 48, 26, 12), "", {.size = 17, .sprites = HudSheet()});
    widgets.levelNextBar = AddProgressBar(card, "Progress", Place::TopBand(bannerHeight + 80, 22, 14), color);
    widgets.levelNextText = AddLabel(*widgets.levelNextBar, "Next", Place::Filling(), "", {.size = 12});
    widgets.weaponsText = AddLabel(card, "Weapons", Place::Filling(12, 8, 12, bannerHeight + 116), "",
                                   {.size = 15, .align = Align::Top, .lineSpacing = 1.7f, .sprites = weapons});
}

/// One of the account page's three blocks: controls in its first row, and a hint below them.
Image& AddSection(Object& page, int index, const char* title) {
    // Adding one gap before dividing makes three cards and two gaps fit exactly: (330 + 6) / 3 =
    // 112, so cards 106 tall start at 0, 112 and 224, and the last ends at 330.
    constexpr float pitch = (pageSize.y + 6) / 3;
    Image& card = AddImage(page, title, Place::TopBand(pitch * static_cast<float>(index), pitch - 6),
                           theme::PanelShape(), theme::card);
    AddLabel(card, "Title", Place::At(Align::TopLeft, {14, -12}, {130, 40}), title, {.size = 17, .align = Align::Left});
    return card;
}

// Controls are placed from the right edge, so each one's `fromRight` must allow for the widths to
// its right. Save covers 14 to 124, and the name field starts at 132.
Place SectionControl(float fromRight, float width) {
    return Place::At(Align::TopRight, {-fromRight, -12}, {width, 40});
}

// The hint's top is 62 units down in a section 106 tall, 10 below the row of controls.
Label& AddHint(Image& section) {
    return AddLabel(section, "Hint", Place::BottomBand(6, 38, 14), "", hint);
}

}  // namespace

void FillTopPlayersPage(MPMainMenu& menu, Object& page) {
    const auto column = [](int index) { return Place::Column(index, MPMainMenu::topListCount, 8); };
    FillTopList(menu, AddCard(page, column(0), "Richest", Icon::Money, theme::confirm), MPMainMenu::Richest,
                {"All time", "This week"});
    FillTopList(menu, AddCard(page, column(1), "Top Robbers", Icon::RobberMask, theme::robber), MPMainMenu::TopRobbers,
                {"All time", "This week"});
    FillTopList(menu, AddCard(page, column(2), "Top Cops", Icon::PoliceBadge, theme::cop), MPMainMenu::TopCops,
                {"All time", "This week"});
}

void FillStatsPage(MPMainMenu& menu, Object& page) {
    FillTeamStats(menu.teamStats[robbersTeam],
                  AddCard(page, Place::Column(0, 2, theme::gap), "Robber", Icon::RobberMask, theme::robber),
                  theme::robber);
    FillTeamStats(menu.teamStats[copsTeam],
                  AddCard(page, Place::Column(1, 2, theme::gap), "Cop", Icon::PoliceBadge, theme::cop), theme::cop);
}

void FillAccountPage(MPMainMenu& menu, Object& page) {
    // Longer than any valid name, so that the player is told what is wrong with his.
    constexpr int longestInput = 32;
    Image& nickname = AddSection(page, 0, "Nickname");
    menu.nicknameInput = AddInputField(nickname, "NicknameInput", SectionControl(132, 250), "Your name", longestInput);
    // Submitting the field and pressing Save end in the same method. The submitted string is
    // ignored, so `SaveMultiplayerName` gets no text from either of them.
    menu.nicknameInput->submitted.Connect(menu, [&menu](const std::string&) { menu.SaveMultiplayerName(); });
    AddButton(nickname, SectionControl(14, 110), "Save", theme::primary).Calls(menu, &MPMainMenu::SaveMultiplayerName);
    menu.nicknameError = AddHint(nickname);

    Image& account = AddSection(page, 1, "Account");
    const ButtonParts sign =
        AddButton(account, SectionControl(14, 180), "Sign In").Calls(menu, &MPMainMenu::GSSignButton);
    menu.loginButton = sign.face;
    menu.loginButtonText = sign.caption;
    menu.settingLoginWarningIcon = AddIcon(account, Icon::Warning, SectionControl(204, 22), theme::gold);
    menu.loginMessage = AddHint(account);

    Image& movement = AddSection(page, 2, "Movement");
    // The index in `syncChoices` matches the flag passed on: 0 for false, 1 for true.
    AddTabButton(menu.syncChoices[0], movement, SectionControl(202, 180), "Recommended")
        .Calls(menu, &MPMainMenu::ToggleLegacySync, false);
    AddTabButton(menu.syncChoices[1], movement, SectionControl(14, 180), "Legacy")
        .Calls(menu, &MPMainMenu::ToggleLegacySync, true);
    menu.syncInfo = AddHint(movement);
}

}  // namespace corvadine::content
