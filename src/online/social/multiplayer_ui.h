#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/singleton.h"

namespace corvadine {

/// One line of the chat, in parts of different colours.
struct ChatMessageInfo {
    struct Part {
        std::string text;
        Color color;
    };

    /// As rich text. With `fading` its colours carry an alpha that falls with the time left.
    std::string GetMessage(bool fading) const;

    std::vector<Part> parts;
    /// Seconds for which it still shows over the game.
    float timeLeft = 0;
};

struct ChatUIResources {
    Ref<Image> chatButton, teamChatButton;
    Ref<InputField> chatInputField;
    /// The open chat, and the newest lines over the game.
    Ref<Label> chatFullText, chatText;
    /// Holds the open chat's label and its input.
    Ref<Object> fullChatPanel;
};

/// The multiplayer overlay: the chat, the kill feed, and the canvas that carries the name tags.
class MultiplayerUI final : public Singleton<MultiplayerUI> {
public:
    enum class ChatColors { White, Red, RobberGrey, CopBlue, RobberGreen, RobberRed, CopBlueBr, Orange };
    /// The numbers are those on the wire.
    enum ChatType : std::uint8_t { NoChat = 0, EveryoneChat = 1, TeamChat = 2 };

    void ShowMultiplayerUI();
    void HideMultiplayerUI();
    bool IsVisible() const;

    /// A line from a connected player or, with `player` 0, a notice in `color`. The message is rich text, so a caller
    /// passes names through Literal.
    void AddChatMessage(int player, ChatColors color, const std::string& message, int chatType = NoChat);
    /// Adds a notice, if there is an overlay.
    static void Notify(ChatColors color, const std::string& notice);
    /// A `killer` of 0 is the world.
    void AddDeathMessage(int killer, int weapon, int dead);

    /// Opens the chat on a channel, switches to it, or closes the chat when it is already on that channel.
    void ChatButtonPressed(ChatType type);

    Ref<Canvas> myCanvas;
    Ref<CanvasGroup> myCanvasGroup;
    Template floatingNameTemplate;
    Template deathMessageTemplate;
    /// Holds the lines made from that template.
    Ref<Object> killFeed;
    ChatUIResources chat;

private:
    struct DeathMessageInfo {
        Ref<Label> message;
        float timeLeft = 0;
    };

    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void Update() override;

    void SetChatType(ChatType type);
    void ChatInputChange();
    void ChatInputEdit();
    void AgeChatLines();
    void AgeKillFeed();

    /// The newest first.
    std::deque<ChatMessageInfo> chatMessages;
    std::vector<DeathMessageInfo> deathMessages;
    /// The short chat's text no longer matches its lines.
    bool chatChanged = false;
    ChatType currentChatType = NoChat;
    /// Seconds until the open chat closes by itself.
    float autoHideChat = 0;
    float lastChatSent = 0;
};

}  // namespace corvadine
