#pragma once

#include <deque>
#include <string>
#include <vector>

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

/// The conversation with one player.
struct PrivateMessageInfo {
    /// Begins an empty one with whoever has this connection id now.
    explicit PrivateMessageInfo(int player);

    void AddMessage(std::string message);
    /// The latest lines, the oldest first.
    std::string Messages() const;
    /// The partner is still there: his id has not been given up or gone to somebody else.
    bool Valid() const;

    int player;
    std::string playerName;
    bool unread = false;
    std::deque<std::string> messages;
    /// When it began.
    float lastUpdate;
};

/// The window of private messages. It files them by partner, also while it is closed.
class PMChatDialog final : public Component {
public:
    /// With `player` 0 it opens on the conversation that is already chosen.
    void Show(int player);
    void Hide();
    void UpdateInfo();
    /// Chooses the oldest conversation that has unread lines, if there is one.
    bool ShowUnreadPM();
    void SendPrivateMessage();
    /// The text has already been cleaned.
    void OnPrivateMessageReceived(int from, const std::string& message);

    /// The number of conversations with unread lines.
    int UnreadMessages() const;

    Ref<Label> participantsText, messagesText;
    Ref<InputField> inputField;

private:
    static constexpr int noConversation = -1;

    void Validate(Wiring& wiring) const override;
    void OnDisable() override;

    /// Gives the index of the conversation with a player, which is begun if need be.
    int CreatePMChat(int player);
    PrivateMessageInfo* Current();

    std::vector<PrivateMessageInfo> pms;
    int currentPm = noConversation;
    /// The time of the last try to send.
    float antiSpam = 0;
};

}  // namespace corvadine
