#pragma once

#include "online/social/multiplayer_ui.h"

namespace corvadine {

/// Adds a line from nobody to the chat, if there is a chat to add it to.
inline void PostNotice(MultiplayerUI::ChatColors color, const std::string& richText) {
    if (MultiplayerUI* overlay = MultiplayerUI::Instance()) overlay->AddChatMessage(0, color, richText);
}

}  // namespace corvadine
