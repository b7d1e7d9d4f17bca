/*
 * Builds the players list, the player card, the private chat, the report and the friend request on
 * a canvas of their own, and the buttons on the big map that lead to them. Dialogs and labels are
 * stored in the MapUIManager or in the dialog's own component, which fill them and answer the
 * presses later. The canvas must come first, since the dialogs are put on the one that the manager
 * holds. Everything starts hidden, and is built once and then shown when needed.
 */
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/social/social.h"
#include "hud/map/map_ui_manager.h"
#include "net/wire/chat_messages.h"
#include "online/social/friend_request_dialog.h"
#include "online/social/player_info_dialog.h"
#include "online/social/players_list_row_info.h"
#include "online/social/pm_chat_dialog.h"
#include "online/social/report_dialog.h"

namespace corvadine::content {
namespace {

using CloseTo = MapUIManager::CloseTo;

// Needs map.canvasPlayersList to be set already. The dialog is inactive when it is returned, and
// the callers go on adding their parts to it in that state.
DialogParts AddSocialDialog(MapUIManager& map, std::string name, Vec2 size, std::string title) {
    const DialogParts dialog = AddDialog(*map.canvasPlayersList, std::move(name), size, std::move(title));
    dialog.object().SetActive(false);
    return dialog;
}

// The button does nothing until the caller gives it an action with Calls.
ButtonParts AddBackButton(Under panel) {
    return AddIconButton(panel, "Back", Place::At(Align::TopLeft, {7, -6}, {32, 31}), Icon::Left);
}

// Builds the frame of the list without any rows: the manager gets the content to put them in, and
// BuildPlayerRow to make them with.
void AddPlayersList(MapUIManager& map) {
    constexpr float rowZoom = 1.3f;
    const DialogParts dialog = AddSocialDialog(map, "PlayersList", {500, 410}, "PLAYERS");
    map.playersListPanel = dialog.object();
    AddCloseButton(dialog).Calls(map, &MapUIManager::HidePlayersList, true);
    map.playersListSubtitle = AddLabel(dialog, "Subtitle", Place::TopBand(dialogTitleHeight + 3, 36, 14), "",
                                       {.size = 12, .bold = false}, theme::dimText);
    UiRect& zoom = AddZoom(dialog, Align::Bottom, {0, theme::gap}, rowZoom);
    // The size is divided by the zoom that enlarges it again: 476 x 312 becomes about 366 x 240
    // inside, and still fills 476 x 312 of the dialog's 500 x 410.
    map.playersListContent =
        AddScrollView(zoom, "Rows", Place::At(Align::Bottom, {}, Vec2{476, 312} / rowZoom)).content;
    map.playersListRowPrefab = BuildPlayerRow;
}

// The title is made empty because it serves as the label for the player's name. Back and close
// call the same Hide, and differ in the CloseTo that says where to go next.
void AddPlayerCard(MapUIManager& map) {
    const DialogParts dialog = AddSocialDialog(map, "PlayerCard", {400, 212}, "");
    PlayerInfoDialog& card = dialog.object().Add<PlayerInfoDialog>();
    map.playerInfoDialog = card;
    AddBackButton(dialog).Calls(card, &PlayerInfoDialog::Hide, CloseTo::PlayersList);
    AddCloseButton(dialog).Calls(card, &PlayerInfoDialog::Hide, CloseTo::Game);
    card.playerNameText = dialog.title;
    dialog.title.outlined = true;
    card.playerInfoText = AddOutlinedLabel(dialog, "Info", Place::TopBand(dialogTitleHeight + 4, 58, 14), "",
                                           {.size = theme::headingSize, .sprites = HudSheet()});

    int cell = 0;
    const auto add = [&](const char* text, void (PlayerInfoDialog::*action)(), Ref<Button>& button,
                         Ref<Label>& caption) {
        // Cells fill up row by row, two to a row, so the order of the calls below decides the
        // layout. Cell 0 lands at (-95, 58), cell 1 at (95, 58), cell 2 at (-95, 12) and cell 3 at
        // (95, 12).
        const int column = cell % 2, row = cell / 2;
        const Vec2 offset = Vec2{-95, 58} + Vec2(column, row) * Vec2{190, -46};
        const ButtonParts parts =
            AddButton(dialog, Place::At(Align::Bottom, offset, {182, 40}), text).Calls(card, action);
        // The sprite tags in the captions are numbers in the HUD sheet, so the caption must be
        // given that sheet.
        parts.caption->format.sprites = HudSheet();
        button = parts.button;
        caption = parts.caption;
        ++cell;
    };
    add("<sprite=2>Find Player", &PlayerInfoDialog::ChaseButtonPressed, card.chaseButton, card.chaseButtonText);
    add("<sprite=6>Add Friend", &PlayerInfoDialog::AddFriendPressed, card.friendsButton, card.friendsButtonText);
    add("<sprite=8>Private Message", &PlayerInfoDialog::PMButtonPressed, card.pmButton, card.pmButtonText);
    add("<sprite=5>Report", &PlayerInfoDialog::ReportButtonPressed, card.reportButton, card.reportButtonText);
}

/// A field and its button along the bottom of a dialog. Enter sends too.
template <class Dialog>
ButtonParts AddSendLine(Dialog& dialog, std::string placeholder, int limit, void (Dialog::*send)()) {
    constexpr float buttonWidth = 84;
    // The field stretches with the dialog and leaves room for the button: its width is the
    // dialog's less 116. In a dialog 480 wide it runs from 12 to 376, and the button begins at
    // 384.
    const Place line{{0, 0}, {1, 0}, {0, 0}, {12, 12}, {-buttonWidth - 32, theme::buttonHeight}};
    dialog.inputField = AddInputField(dialog, "Input", line, std::move(placeholder), limit);
    dialog.inputField->focusesWhenShown = true;
    // Enter and the button end in the same method, so a check on what is sent belongs there. The
    // submitted text is dropped here, because send takes no argument; the dialog has its
    // inputField to read from. The dialog is captured by reference, and must live as long as the
    // connection.
    dialog.inputField->submitted.Connect(dialog, [&dialog, send](const std::string&) { (dialog.*send)(); });
    return AddButton(dialog, Place::At(Align::BottomRight, {-12, 12}, {buttonWidth, theme::buttonHeight}), "Send",
                     theme::confirm)
        .Calls(dialog, send);
}

void AddPrivateChat(MapUIManager& map) {
    const DialogParts dialog = AddSocialDialog(map, "PrivateChat", {480, 310}, "PRIVATE MESSAGES");
    PMChatDialog& chat = dialog.object().Add<PMChatDialog>();
    map.pmChatDialog = chat;
    AddCloseButton(dialog).Calls(chat, &PMChatDialog::Hide);
    chat.participantsText = AddLabel(dialog, "Participants", Place::TopBand(dialogTitleHeight + 3, 24, 14), "",
                                     {.align = Align::Left}, theme::dimText);
    // The top margin leaves room for the line of participants, which ends 27 under the title, and
    // the bottom one for the send line.
    Image& well = AddPlate(dialog, "Well", Place::Filling(12, 58, 12, dialogTitleHeight + 30), theme::well);
    // The text is held to the bottom, so its last lines stay next to the input field.
    chat.messagesText =
        AddLabel(well, "Messages", Place::Filling(8), "", {.size = 15, .align = Align::BottomLeft, .bold = false});
    AddSendLine(chat, "Write a message...", NetMsg_PrivateMessage::maxLength, &PMChatDialog::SendPrivateMessage);
}

void AddReportDialog(MapUIManager& map) {
    const DialogParts dialog = AddSocialDialog(map, "ReportDialog", {440, 160}, "REPORT PLAYER");
    ReportDialog& report = dialog.object().Add<ReportDialog>();
    map.reportDialog = report;
    // Back leads to the player card, whose Report button belongs to the same player, and not to
    // the list.
    AddBackButton(dialog).Calls(report, &ReportDialog::Hide, CloseTo::PlayerCard);
    AddCloseButton(dialog).Calls(report, &ReportDialog::Hide, CloseTo::Game);
    report.infoText = AddDialogText(dialog, dialogTitleHeight);
    // The caption of the send button is kept, so that the dialog can change its text.
    report.buttonText =
        AddSendLine(report, "What happened?", ReportDialog::longestReason, &ReportDialog::SendButtonPressed).caption;
}

void AddFriendRequestDialog(MapUIManager& map) {
    const DialogParts dialog = AddSocialDialog(map, "FriendRequest", {360, 170}, "FRIEND REQUEST");
    FriendRequestDialog& request = dialog.object().Add<FriendRequestDialog>();
    map.friendReqDialog = request;
    AddCloseButton(dialog).Calls(request, &FriendRequestDialog::Hide);
    request.requestInfo = AddDialogText(dialog, dialogTitleHeight);
    AddAnswer(dialog, 0, 2, "Accept", theme::confirm).Calls(request, &FriendRequestDialog::AcceptFriendRequest);
    AddAnswer(dialog, 1, 2, "Decline").Calls(request, &FriendRequestDialog::DeclineFriendRequest);
}

void AddSocialButtons(MapUIManager& map) {
    constexpr float scale = 1.45f;
    UiRect& row = AddZoom(*map.bigMapCanvas, Align::TopLeft, {-219.5f, 14}, scale);
    const auto add = [&](const char* name, Color color, void (MapUIManager::*action)(), Ref<UiRect>& button,
                         Ref<Label>& caption) {
        // All three buttons are made hidden and on the same spot. The manager gets their rects,
        // with which they can be moved apart when more than one is shown.
        const ButtonParts parts = AddButton(row, Place::Centered({60, 30}), name, color).Calls(map, action);
        // This replaces the whole format, so whatever is not named here falls back to its default.
        parts.caption->format = {.size = 10.5f, .wrap = false};
        button = Inactive(parts.face).rect();
        caption = parts.caption;
    };
    add("Messages", theme::confirm, &MapUIManager::ShowUnreadPM, map.newMessagesButton, map.newMessagesButtonText);
    add("Requests", theme::confirm, &MapUIManager::ShowFriendRequest, map.newFriendsButton, map.newFriendsButtonText);
    add("Rewards", theme::primary, &MapUIManager::ShowRewardsDialog, map.rewardsButton, map.rewardsButtonText);

    // Unlike the three above, this one goes among the big map's own buttons, so map.bigMapCanvas
    // is not its only need: the map must be ready for AddBigMapButton.
    map.playersListButton =
        AddBigMapButton(map, 3, "Players List", Icon::People).Calls(map, &MapUIManager::ShowPlayersList).object();
    map.playersListButton->SetActive(false);
}

}  // namespace

// The row has no parent yet. It is anchored to the top edge of whatever it is put in, takes its
// full width, and has the fixed height that PlayersListRowInfo gives.
Object& BuildPlayerRow() {
    UiRect& rect = AddRect(nullptr, "PlayerRow", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {}, {0, PlayersListRowInfo::height}});
    PlayersListRowInfo& row = rect.object().Add<PlayersListRowInfo>();
    // One unit is left free above and below the card, so rows that touch still show a gap of 2.
    Image& card = AddImage(rect, "Card", Place::Filling(0, 1, 5, 1), theme::BarShape(), theme::card);
    MakeButton(card).Calls(row, &PlayersListRowInfo::PlayerSelected);
    row.rect = rect;
    // Half 0 spans the anchors 0 to 0.5 and half 1 those from 0.5 to 1. The pivot is in the
    // middle, so the 12 units taken off the width leave 6 on either side.
    const auto half = [](int index) {
        return Place{{0.5f * index, 0}, {0.5f * (index + 1), 1}, {0.5f, 0.5f}, {}, {-12, 0}};
    };
    row.playerName = AddOutlinedLabel(card, "Name", half(0), "", {.size = 13, .align = Align::Left, .wrap = false});
    row.playerInfo = AddLabel(card, "Status", half(1), "",
                              {.size = 12, .align = Align::Right, .wrap = false, .sprites = HudSheet()});
    return rect.object();
}

void BuildSocialScreens(const CityScene& city, MapUIManager& map) {
    Canvas& canvas = AddHudCanvas(city, map, "Social", PlayerController::CanvasType::PlayersList, hudOrder::panels);
    map.canvasPlayersList = Inactive(Disabled(canvas));
    // The scrim is added before the dialogs so that it lies behind them.
    AddScrim(canvas, "Scrim");
    AddPlayersList(map);
    AddPlayerCard(map);
    AddPrivateChat(map);
    AddReportDialog(map);
    AddFriendRequestDialog(map);
    AddSocialButtons(map);
}

}  // namespace corvadine::content
