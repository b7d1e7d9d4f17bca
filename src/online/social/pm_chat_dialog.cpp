/*
 * Keeps private conversations and shows one of them at a time. Conversations live in pms, and
 * currentPm is the index of the open one, or noConversation. Sent and received lines are added to
 * a conversation first, and UpdateInfo then rebuilds the dialog's text from it. Messages for a
 * conversation that is not on screen mark it unread, and ShowUnreadPM later selects such a
 * conversation, which Show(0) can then display.
 */
#include "online/social/pm_chat_dialog.h"

#include <algorithm>

#include "core/game_controller.h"
#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "net/wire/chat_messages.h"
#include "net/wire/chat_text.h"
#include "online/social/multiplayer_ui.h"
#include "online/social/player_texts.h"
#include "platform/base/lists.h"
#include "platform/base/unicode.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr int linesKept = 7;
constexpr float sendSpacingSeconds = 1;

// The limit counts UTF-16 units, not bytes or characters: an emoji outside the basic plane counts
// as two.
bool HasFitLength(const std::string& message) {
    return !message.empty() && ToUtf16(message).size() <= NetMsg_PrivateMessage::maxLength;
}

}  // namespace

// The name is kept beside the id so that Valid can compare it later. lastUpdate is stamped here,
// and ShowUnreadPM sorts by it.
PrivateMessageInfo::PrivateMessageInfo(int player)
    : player(player), playerName(PlayerOf(player).mpPlayerInfo.playerName), lastUpdate(Time::Now()) {}

void PrivateMessageInfo::AddMessage(std::string message) {
    messages.push_back(std::move(message));
    // The eighth line pushes out the oldest.
    if (Count(messages) > linesKept) messages.pop_front();
}

std::string PrivateMessageInfo::Messages() const {
    std::string text;
    for (const std::string& line : messages) text += text.empty() ? line : "\n" + line;
    return text;
}

// A connection id can pass to someone else after a player leaves, so the name has to match as
// well.
bool PrivateMessageInfo::Valid() const {
    return IsConnected(player) && PlayerOf(player).mpPlayerInfo.playerName == playerName;
}

void PMChatDialog::Validate(Wiring& wiring) const {
    wiring.Require(participantsText && messagesText && inputField, "a widget");
}

void PMChatDialog::OnDisable() {
    // From here on Current gives null, and a message from the same player counts as unread instead
    // of going to the open dialog.
    currentPm = noConversation;
}

PrivateMessageInfo* PMChatDialog::Current() {
    return HasIndex(pms, currentPm) ? &pms[currentPm] : nullptr;
}

int PMChatDialog::CreatePMChat(int player) {
    const int index = static_cast<int>(std::ranges::find(pms, player, &PrivateMessageInfo::player) - pms.begin());
    if (index == Count(pms)) {
        pms.emplace_back(player);
    } else if (!pms[index].Valid()) {
        // The id now belongs to a player with another name, so the conversation starts over in the
        // same slot and he does not see his predecessor's lines.
        pms[index] = PrivateMessageInfo(player);
    }
    return index;
}

void PMChatDialog::Show(int player) {
    // With 0 the conversation already selected is shown; if there is none, the dialog is left as
    // it is.
    if (player != 0) currentPm = CreatePMChat(player);
    if (!Current()) return;
    UpdateInfo();
    inputField->SetText("");
    object().SetActive(true);
}

void PMChatDialog::Hide() {
    object().SetActive(false);
    MapUIManager::Instance()->PlayersListDialogClosed(MapUIManager::CloseTo::Game);
}

void PMChatDialog::UpdateInfo() {
    const PrivateMessageInfo* pm = Current();
    if (!pm) return;
    std::string participants = "Participants: " + ColoredNameOf(MPClient::Instance()->MyPlayerData());
    std::string lines = pm->Messages();
    if (pm->Valid()) {
        participants += ", " + ColoredNameOf(PlayerOf(pm->player));
    } else {
        // Added to the text on display only, so repeated refreshes do not pile it up in the
        // conversation.
        lines += fmt::format("\n<color=red>{} left the game!</color>", Literal(pm->playerName));
    }
    participantsText->SetText(participants);
    messagesText->SetText(lines);
}

void PMChatDialog::SendPrivateMessage() {
    PrivateMessageInfo* pm = Current();
    // A press that comes too soon leaves the typed text in the field for another try.
    if (!pm || Time::Now() - antiSpam < sendSpacingSeconds) return;
    antiSpam = Time::Now();
    const std::string text = inputField->Text();
    if (HasFitLength(text) && !GameController::BadWordFilter(text) && pm->Valid()) {
        MPClient& client = *MPClient::Instance();
        // The conversation shows a cleaned and converted copy, while the server is sent the text
        // as it was typed.
        pm->AddMessage(ColoredNameOf(client.MyPlayerData()) + ": " + ConvertArabic(CleanString(text)));
        client.SendPrivateMessage(pm->player, text);
    } else if (!text.empty()) {
        // An empty field gets no error line, though the press still restarts the spacing.
        pm->AddMessage("<color=red>The message was not sent!</color>");
    }
    UpdateInfo();
    inputField->SetText("");
}

void PMChatDialog::OnPrivateMessageReceived(int from, const std::string& message) {
    if (!HasFitLength(message) || !IsConnected(from)) return;
    const MPPlayerData& sender = PlayerOf(from);
    const bool shown = IsLive() && Current() && Current()->player == from;
    // The open conversation is used directly, since CreatePMChat would start it over if the
    // sender's name no longer matched.
    PrivateMessageInfo& pm = pms[shown ? currentPm : CreatePMChat(from)];
    // An open conversation goes on with whoever has its connection id now.
    pm.playerName = sender.mpPlayerInfo.playerName;
    pm.AddMessage(ColoredNameOf(sender) + ": " + message);
    if (shown) return UpdateInfo();
    // Only the first unread message raises a notice; later ones are added silently until the mark
    // is cleared.
    if (std::exchange(pm.unread, true)) return;
    MapUIManager::Instance()->UpdateMiniNotifications();
    MultiplayerUI::Notify(MultiplayerUI::ChatColors::RobberGreen,
                          "You received a new private message from " + NameOf(sender));
}

int PMChatDialog::UnreadMessages() const {
    return static_cast<int>(std::ranges::count(pms, true, &PrivateMessageInfo::unread));
}

bool PMChatDialog::ShowUnreadPM() {
    // False sorts before true, so unread conversations come first, and among them the smallest
    // lastUpdate. Of a read one at 10 and unread ones at 50 and 30, the one at 30 is chosen.
    const auto unreadAndOldestFirst = [](const PrivateMessageInfo& pm) { return std::pair(!pm.unread, pm.lastUpdate); };
    const auto oldest = std::ranges::min_element(pms, {}, unreadAndOldestFirst);
    // If nothing is unread, the smallest element is a read conversation: the exchange then gives
    // false and currentPm stays as it was.
    const bool found = oldest != pms.end() && std::exchange(oldest->unread, false);
    if (found) currentPm = static_cast<int>(oldest - pms.begin());
    // Follows the clearing of the mark, so that UnreadMessages no longer counts the chosen
    // conversation.
    MapUIManager::Instance()->UpdateMiniNotifications();
    return found;
}

}  // namespace corvadine
