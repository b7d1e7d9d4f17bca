/*
 * Shows chat lines and kills over the running game and lets the player write to the others.
 * AddChatMessage puts lines at the front of one list that feeds two labels: the open chat's text
 * is rebuilt as a line arrives, the short text by AgeChatLines once chatChanged is set or a line
 * is fading. Update ages both feeds and runs down the timer that closes an open chat. Channel
 * changes go through SetChatType, which keeps the buttons and panels in step with currentChatType.
 * Kill lines reuse a small pool of labels.
 */
#include "online/social/multiplayer_ui.h"

#include <algorithm>
#include <ranges>

#include "core/game_manager.h"
#include "hud/game_hud.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "online/social/player_texts.h"
#include "platform/base/lists.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"

namespace corvadine {
namespace {

/// Lines over the game, and in the open chat.
constexpr int MAX_CHAT_LINES = 4;
// Also the most that chatMessages keeps, since older lines are dropped.
constexpr int MAX_FULL_CHAT_LINES = 7;
// Seconds.
constexpr float CHAT_LINE_HIDE_INTERVAL = 15;
constexpr float AUTO_HIDE_CHAT_INTERVAL = 30;
constexpr float CHAT_ANTI_SPAM_INTERVAL = 2;

// Also the size of the label pool, which never shrinks.
constexpr int killFeedLines = 5;
constexpr float killLineSeconds = 12;
constexpr Vec2 newestKillLine{-120, 30};
constexpr float killLinePitch = 15;

/// Lines of both kinds fade out over their last seconds.
constexpr float fadeSeconds = 2;

Color NoticeColor(MultiplayerUI::ChatColors color) {
    using enum MultiplayerUI::ChatColors;
    const GameManager& game = *GameManager::Instance();
    switch (color) {
    case Red: return Color::red;
    case RobberGrey: return game.robberGrey;
    case CopBlue: return game.copBlue;
    case RobberGreen: return game.robberGreen;
    case RobberRed: return game.robberRed;
    case CopBlueBr: return game.copBlueBrighther;
    case Orange: return {1, 0.5f, 0};
    default: return Color::white;
    }
}

// The team mark takes the colour of the local player's own side, not the speaker's playerColor.
std::vector<ChatMessageInfo::Part> SpokenLine(const MPPlayerData& speaker, const std::string& message, bool toTeam) {
    const GameManager& game = *GameManager::Instance();
    std::vector<ChatMessageInfo::Part> parts;
    if (toTeam) parts.push_back({"<i>(Team)</i> ", PlayerIsCop() ? game.copBlueBrighther : game.robberRed});
    parts.push_back({NameOf(speaker), speaker.playerColor});
    parts.push_back({": " + message, Color::white});
    return parts;
}

}  // namespace

// The alpha is two hex digits appended to the colour: with 1 second left of the 2 that fade, 0.5 *
// 255 is cut to 127 and written as 7F. Without fading it is left out.
std::string ChatMessageInfo::GetMessage(bool fading) const {
    const std::string alpha =
        fading ? fmt::format("{:02X}", static_cast<int>(Clamp01(timeLeft / fadeSeconds) * 255)) : "";
    std::string line;
    for (const Part& part : parts) line += fmt::format("<color=#{}{}>{}</color>", ToHex(part.color), alpha, part.text);
    return line;
}

void MultiplayerUI::Validate(Wiring& wiring) const {
    wiring.Require(myCanvas && myCanvasGroup, "myCanvas or myCanvasGroup");
    wiring.Require(deathMessageTemplate && killFeed, "deathMessageTemplate or killFeed");
    wiring.Require(chat.chatButton && chat.teamChatButton && chat.chatInputField && chat.chatFullText &&
                       chat.chatText && chat.fullChatPanel,
                   "chat");
}

void MultiplayerUI::OnCreate() {
    chat.chatInputField->editEnded.Connect(*this, [this](const std::string&) { ChatInputChange(); });
    chat.chatInputField->changed.Connect(*this, [this](const std::string&) { ChatInputEdit(); });
    // Puts the widgets in line with the closed state. Neither button matches NoChat, so
    // GameManager is not asked for a team colour here.
    SetChatType(NoChat);
}

void MultiplayerUI::Update() {
    AgeChatLines();
    AgeKillFeed();
    if (currentChatType == NoChat) return;
    autoHideChat -= Time::Delta();
    if (autoHideChat <= 0) SetChatType(NoChat);
}

void MultiplayerUI::ShowMultiplayerUI() {
    myCanvas->SetEnabled(true);
}

void MultiplayerUI::HideMultiplayerUI() {
    myCanvas->SetEnabled(false);
    // A chat left open would otherwise still be open when the canvas comes back.
    SetChatType(NoChat);
}

bool MultiplayerUI::IsVisible() const {
    return myCanvas->IsEnabled();
}

void MultiplayerUI::Notify(ChatColors color, const std::string& notice) {
    if (MultiplayerUI* overlay = Instance()) overlay->AddChatMessage(0, color, notice);
}

void MultiplayerUI::AddChatMessage(int player, ChatColors color, const std::string& message, int chatType) {
    // A spoken line needs the speaker's name and colour from the players list, so one from a
    // player who is no longer connected is dropped.
    if (player != 0 && !IsConnected(player)) return;
    ChatMessageInfo& line = chatMessages.emplace_front();
    line.parts = player == 0 ? std::vector<ChatMessageInfo::Part>{{message, NoticeColor(color)}}
                             : SpokenLine(PlayerOf(player), message, chatType == TeamChat);
    line.timeLeft = CHAT_LINE_HIDE_INTERVAL;
    // The fifth newest line loses its remaining time and so leaves the short text, but it stays in
    // the list for the open chat.
    if (Count(chatMessages) > MAX_CHAT_LINES) chatMessages[MAX_CHAT_LINES].timeLeft = 0;
    if (Count(chatMessages) > MAX_FULL_CHAT_LINES) chatMessages.pop_back();

    std::string fullText;
    // The list runs from newest to oldest, so it is read backwards to put the newest line at the
    // bottom.
    for (const ChatMessageInfo& kept : chatMessages | std::views::reverse) fullText += kept.GetMessage(false) + "\n";
    chat.chatFullText->SetText(fullText);
    chatChanged = true;
}

void MultiplayerUI::AgeChatLines() {
    for (ChatMessageInfo& line : chatMessages) {
        if (line.timeLeft <= 0) continue;
        line.timeLeft -= Time::Delta();
        // This also holds in the frame in which the time runs out, so the text is rebuilt once
        // more without the expired line.
        if (line.timeLeft <= fadeSeconds) chatChanged = true;
    }
    // Lines that are neither new nor fading leave the label alone. The flag is cleared as it is
    // read.
    if (!std::exchange(chatChanged, false)) return;
    std::string text;
    for (const ChatMessageInfo& line : chatMessages | std::views::reverse) {
        if (line.timeLeft > 0) text += line.GetMessage(line.timeLeft <= fadeSeconds) + "\n";
    }
    chat.chatText->SetText(text);
}

void MultiplayerUI::ChatButtonPressed(ChatType type) {
    // Only opening the chat starts the timer; a switch between channels lets it run on. It must be
    // set before SetChatType changes currentChatType.
    if (currentChatType == NoChat) autoHideChat = AUTO_HIDE_CHAT_INTERVAL;
    SetChatType(type == currentChatType ? NoChat : type);
}

void MultiplayerUI::SetChatType(ChatType type) {
    currentChatType = type;
    const auto tint = [&](ChatType channel) {
        return type == channel ? GameManager::Instance()->teamColor() : Color::white;
    };
    chat.chatButton->SetColor(tint(EveryoneChat));
    chat.teamChatButton->SetColor(tint(TeamChat));
    chat.chatText->SetEnabled(type == NoChat);
    chat.fullChatPanel->SetActive(type != NoChat);
}

void MultiplayerUI::ChatInputEdit() {
    // Typing restarts the countdown only in its second half: with 20 seconds left nothing changes,
    // with 14 it goes back to 30. The chat thus stays open at least 15 seconds after an edit.
    if (autoHideChat < AUTO_HIDE_CHAT_INTERVAL / 2) autoHideChat = AUTO_HIDE_CHAT_INTERVAL;
}

void MultiplayerUI::ChatInputChange() {
    const std::string text = chat.chatInputField->Text();
    if (text.empty()) return;
    // A message that comes too soon is refused with a notice and does not move lastChatSent, so
    // repeated tries do not lengthen the wait. The field is emptied in both cases.
    if (Time::Now() - lastChatSent > CHAT_ANTI_SPAM_INTERVAL) {
        lastChatSent = Time::Now();
        MPClient::Instance()->SendChatMessage(text, currentChatType);
    } else {
        Notify(ChatColors::Red, "ANTI-SPAM: Please don't spam the chat!");
    }
    chat.chatInputField->SetText("");
}

void MultiplayerUI::AddDeathMessage(int killer, int weapon, int dead) {
    // The names are read from the players list, so both must be connected; only the killer may be
    // 0.
    if ((killer != 0 && !IsConnected(killer)) || !IsConnected(dead)) return;
    if (Count(deathMessages) < killFeedLines)
        deathMessages.push_back({Instantiate(deathMessageTemplate, killFeed).Get<Label>()});
    // Brings the last entry to the front. With a full pool that is the oldest line, whose label is
    // reused; otherwise it is the label just added.
    std::ranges::rotate(deathMessages, deathMessages.end() - 1);

    DeathMessageInfo& newest = deathMessages.front();
    const std::string by = killer == 0 ? "" : ColoredNameOf(PlayerOf(killer)) + " ";
    // Weapon numbers start one above their sprites, so weapon 1 draws sprite 0.
    newest.message->SetText(fmt::format("{}<sprite={}> {}", by, weapon - 1, ColoredNameOf(PlayerOf(dead))));
    newest.message->SetColor(Color::white);
    newest.message->SetEnabled(true);
    newest.timeLeft = killLineSeconds;

    // Each new kill moves the older lines up by one pitch: the newest sits at y 30, the next at
    // 45, and a fifth at 90.
    Vec2 place = newestKillLine;
    for (const DeathMessageInfo& line : deathMessages) {
        line.message->rect().SetAnchoredPosition(place);
        place.y += killLinePitch;
    }
}

void MultiplayerUI::AgeKillFeed() {
    for (DeathMessageInfo& line : deathMessages) {
        if (line.timeLeft <= 0) continue;
        line.timeLeft -= Time::Delta();
        line.message->SetAlpha(Clamp01(line.timeLeft / fadeSeconds));
        // An expired line is only switched off, because AddDeathMessage will use its label again.
        line.message->SetEnabled(line.timeLeft > 0);
    }
}

}  // namespace corvadine
