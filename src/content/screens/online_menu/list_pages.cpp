/*
 * Builds the lists of games and friends for the online menu, and the card that shows one friend.
 * The two fill functions give the menu an empty, scrolling container and a function that makes one
 * row. Headings and rows take their columns from the same constants, which keeps them in line.
 * MakeServerRow is used twice, for rows in the games list and inside the friend card, so it leaves
 * the row's action to its caller.
 */
#include "content/screens/hud/pictures.h"
#include "content/screens/online_menu/pages.h"
#include "online/menu/friend_row_info.h"
#include "online/menu/server_row_info.h"

namespace corvadine::content {
namespace {

// A row is 4 units shorter than the pitch, which leaves that gap between neighbours.
constexpr Vec2 rowSize{MPMainMenu::rowWidth, MPMainMenu::rowPitch - 4};
constexpr float headingHeight = 26;

/// Shares of a row's width.
struct Column {
    float from, to;
    Align align;
};

constexpr Column nameColumn{0.025f, 0.44f, Align::Left};
constexpr Column modeColumn{0.45f, 0.69f, Align::Left};
// Ends early to leave room for the Join picture, which takes 71 units with its margin. In the
// 468-wide row of the friend card, the remaining 16 percent is about 75.
constexpr Column playersColumn{0.7f, 0.84f, Align::Center};
constexpr Column statusColumn{0.7f, 0.92f, Align::Left};

Label& AddCell(Under row, std::string name, Column column, std::string text = "", float size = theme::buttonSize) {
    // The anchors sit at the column's two edges with no extra size, so the cell follows the row's
    // width and height.
    const Place place{{column.from, 0}, {column.to, 1}, {0.5f, 0.5f}, {}, {}};
    return AddLabel(row, std::move(name), place, std::move(text), {.size = size, .align = column.align, .wrap = false});
}

/// Returns the list's content.
UiRect& AddTable(Object& page, std::initializer_list<std::pair<const char*, Column>> headings) {
    UiRect& heading = AddRect(page, "Headings", Place::At(Align::TopLeft, {}, {rowSize.x, headingHeight}));
    for (const auto& [text, column] : headings) AddCell(heading, "Heading", column, text, 12).SetColor(theme::dimText);
    // The view is a whole number of pitches high, so at rest at the top it shows no row cut in
    // half.
    return *AddScrollView(page, "List", Place::TopBand(headingHeight, MPMainMenu::rowsInView * MPMainMenu::rowPitch))
                .content;
}

ButtonParts AddRow(Under parent, std::string name, const Place& place) {
    return MakeButton(AddImage(parent, std::move(name), place, theme::PanelShape(), theme::card));
}

// Fills a row that already is a button and adds no action to it. The texts are empty until the
// ServerRowInfo gets its server.
ServerRowInfo& MakeServerRow(const ButtonParts& row) {
    auto& info = row.object().Add<ServerRowInfo>();
    info.mainRect = row.face.rect();
    info.serverName = AddCell(row, "Name", nameColumn);
    info.serverMode = AddCell(row, "Mode", modeColumn, "", theme::bodySize);
    info.serverMode->SetColor(theme::dimText);
    info.serverPlayers = AddCell(row, "Players", playersColumn);
    // Join is a picture, not a button of its own. The whole row reacts to a press.
    Image& join =
        AddImage(row, "Join", Place::At(Align::Right, {-5, 0}, {66, 27}), theme::ButtonShape(), theme::confirm);
    AddLabel(join, "Caption", Place::Filling(0, 2, 0, 0), "Join");
    return info;
}

Object& NewServerRow() {
    const ButtonParts row = AddRow(nullptr, "Server", Place::Around(Align::TopLeft, {}, rowSize));
    // MakeServerRow runs as an argument, so the info that the press is sent to exists before it is
    // connected.
    return row.Calls(MakeServerRow(row), &ServerRowInfo::ConnectToServer).object();
}

Object& NewFriendRow() {
    const ButtonParts row = AddRow(nullptr, "Friend", Place::Around(Align::TopLeft, {}, rowSize));
    auto& info = row.object().Add<FriendRowInfo>();
    info.mainRect = row.face.rect();
    info.friendName = AddCell(row, "Name", nameColumn);
    info.friendStatus = AddCell(row, "Status", statusColumn);
    // The sheet lets the status text contain pictures. AddCell has no parameter for it, so it is
    // set afterwards.
    info.friendStatus->format.sprites = HudSheet();
    AddIcon(row, Icon::Right, Place::At(Align::Right, {-10, 0}, {16, 16}), theme::dimText);
    return row.Calls(info, &FriendRowInfo::ShowInfo).object();
}

Object& AddUnfriendQuestion(MPMainMenu& menu, Under card, const Place& place) {
    UiRect& question = AddRect(card, "UnfriendQuestion", place);
    // The margin of 220 on the right keeps the text clear of the answers, which take 210.
    AddLabel(question, "Text", Place::Filling(14, 0, 220, 0), "Remove this friend?",
             {.size = theme::buttonSize, .align = Align::Left});
    UiRect& answers = AddRect(question, "Answers", Place::At(Align::Right, {}, {210, theme::buttonHeight}));
    AddButton(answers, Place::Column(0, 2, 8), "Cancel").Calls(menu, &MPMainMenu::CancelUnfriend);
    AddButton(answers, Place::Column(1, 2, 8), "Confirm", theme::danger).Calls(menu, &MPMainMenu::ConfirmUnfriend);
    return question.object();
}

}  // namespace

void FillGamesPage(MPMainMenu& menu, Object& page) {
    menu.serversContainer = AddTable(page, {{"SERVER", nameColumn}, {"MODE", modeColumn}, {"PLAYERS", playersColumn}});
    menu.serverRowTemplate = NewServerRow;
}

void FillFriendsPage(MPMainMenu& menu, Object& page) {
    menu.friendsContainer = AddTable(page, {{"NAME", nameColumn}, {"STATUS", statusColumn}});
    menu.friendRowTemplate = NewFriendRow;
    // The count is attached to the main panel and not to `page`, so it doesn't disappear with the
    // friends page. `menu.mainPanel` must be set before this runs.
    menu.totalFriendsOnline =
        AddLabel(*menu.mainPanel, "FriendsOnline", Place::Around(Align::BottomRight, {-110, 38}, {170, 40}),
                 "- Friends online", {.align = Align::Right, .bold = false}, theme::dimText);
}

void BuildFriendCard(MPMainMenu& menu) {
    // A reference into the menu, so what is assigned to `card` below is stored in the menu itself.
    MPMainMenu::FriendInfoPanel& card = menu.friendInfoPanel;
    const DialogParts dialog = AddDialog(menu, "FriendCard", {500, 250}, "Friend");
    card.panel = dialog.object();
    AddCloseButton(dialog).WithKey(Key::Escape).Calls(menu, &MPMainMenu::HideFriendInfo);
    card.friendName = AddLabel(dialog, "Name", Place::TopBand(dialogTitleHeight + 10, 60, 20), "",
                               {.size = 21, .sprites = HudSheet()});

    // The note, the server row and the question about unfriending share this strip, from 72 to 116
    // units above the bottom. Only one of them can be shown at a time without overlapping.
    const Place middle = Place::BottomBand(72, 44, 16);
    card.friendLastActive = AddLabel(dialog, "Note", middle, "", {.size = theme::buttonSize, .bold = false});
    // Joining from here goes through the menu, unlike in the games list, where the row's own
    // ServerRowInfo connects.
    card.friendServerInfo =
        MakeServerRow(AddRow(dialog, "Server", middle).Calls(menu, &MPMainMenu::ConnectToFriendGame));
    card.unfriendConfirmation = AddUnfriendQuestion(menu, dialog, middle);
    AddButton(dialog, Place::At(Align::Bottom, {0, 16}, {150, theme::buttonHeight}), "Unfriend")
        .Calls(menu, &MPMainMenu::ShowUnfriendConfirmation);
    card.panel->SetActive(false);
}

}  // namespace corvadine::content
