/*
 * Builds the canvas with the chat, the kill feed and the name tags, and hands its parts to the
 * MultiplayerUI component that runs them. The canvas starts disabled and its object inactive, so
 * nothing shows until other code turns both on. The chat is built at once, while a kill line and a
 * name tag are handed over as functions that build one when it is needed.
 */
#include "content/online/name_tag.h"
#include "content/scenes/city_scene.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/social/social.h"
#include "net/wire/chat_messages.h"
#include "online/social/multiplayer_ui.h"
#include "platform/render/camera.h"

namespace corvadine::content {
namespace {

/// The chat's buttons stand beside the minimap, and its lines under the bars.
constexpr float buttonsLeft = hudMargin + miniMapSize.x + 6;
constexpr float buttonSide = 38;
constexpr float linesTop = -hudMargin - miniMapSize.y - 38;

Image& AddChatButton(MultiplayerUI& ui, std::string name, int row, MultiplayerUI::ChatType type, Icon icon, Key key,
                     const char* keyName) {
    // Rows go downwards in steps of 42: row 1 lies 42 units under row 0, which leaves a gap of 4
    // between the two buttons.
    const Vec2 offset{buttonsLeft, -hudMargin - (buttonSide + 4) * static_cast<float>(row)};
    Image& plate = AddPanel(*ui.myCanvas, std::move(name), Place::At(Align::TopLeft, offset, {buttonSide, buttonSide}),
                            theme::glass);
    MakeButton(plate).Calls(ui, &MultiplayerUI::ChatButtonPressed, type);
    Image& picture = AddIcon(plate, icon, Place::Filling(7));
    AddShortcut(plate, key, keyName);
    return picture;
}

void AddChat(MultiplayerUI& ui) {
    ChatUIResources& chat = ui.chat;
    chat.chatButton = AddChatButton(ui, "Chat", 0, MultiplayerUI::EveryoneChat, Icon::Chat, Key::T, "T");
    chat.teamChatButton = AddChatButton(ui, "TeamChat", 1, MultiplayerUI::TeamChat, Icon::People, Key::Y, "Y");
    chat.chatText =
        AddOutlinedLabel(*ui.myCanvas, "ChatLines", Place::At(Align::TopLeft, {hudMargin, linesTop}, {320, 124}), "",
                         {.size = 13, .align = Align::TopLeft, .sprites = HudSheet()});

    // The panel begins 6 units to the right of the buttons, so it covers neither of them while it
    // is open.
    const Place place = Place::At(Align::TopLeft, {buttonsLeft + buttonSide + 6, -hudMargin - 44}, {384, 178});
    Image& panel = Inactive(AddPanel(*ui.myCanvas, "OpenChat", place));
    panel.object().Add<NeedsPointer>();
    // Over the name tags and the notifications.
    panel.object().Add<Canvas>().sortOrder = hudOrder::tutorial;
    chat.fullChatPanel = panel.object();
    // The 42 units at the bottom keep the lines clear of the input field, which ends at 7 + 32 =
    // 39.
    chat.chatFullText = AddOutlinedLabel(panel, "Lines", Place::Filling(10, 42, 10, 8), "",
                                         {.size = 13, .align = Align::TopLeft, .sprites = HudSheet()});
    // The field's limit is that of the network message, so what is typed cannot outgrow it.
    chat.chatInputField = AddInputField(panel, "ChatInput", Place::BottomBand(7, 32, 7), "Write a message...",
                                        NetMsg_ChatMessage::maxLength);
    chat.chatInputField->focusesWhenShown = true;
}

// The line has no parent, so whoever asks for one must put it into the feed. It takes the weapon
// sheet so that its text can hold weapon sprites.
Object& BuildKillLine() {
    return AddOutlinedLabel(nullptr, "Kill", Place::Centered({240, 18}), "",
                            {.size = 12, .align = Align::Right, .wrap = false, .sprites = WeaponSheet()})
        .object();
}

}  // namespace

void BuildMultiplayerOverlay(const CityScene& city) {
    Canvas& canvas = Disabled(AddCanvas(nullptr, "MPUI", hudOrder::multiplayer));
    canvas.object().SetActive(false);
    city.SetCanvas(PlayerController::CanvasType::MPUI, canvas);
    MultiplayerUI& ui = canvas.object().Add<MultiplayerUI>();
    ui.myCanvas = canvas;
    ui.myCanvasGroup = canvas.object().Add<CanvasGroup>();
    ui.deathMessageTemplate = BuildKillLine;
    ui.killFeed = AddZoom(canvas, Align::TopRight, {-64, -198}, 1.1f).object();
    ui.floatingNameTemplate = BuildNameTag;
    AddChat(ui);
}

}  // namespace corvadine::content
