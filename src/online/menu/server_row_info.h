#pragma once

#include "hud/widget_types.h"
#include "online/menu/menu_replies.h"
#include "platform/scene/component.h"

namespace corvadine {

/// One server, as a row of the games list or on a friend's card.
class ServerRowInfo final : public Component {
public:
    Ref<UiRect> mainRect;
    Ref<Label> serverName;
    Ref<Label> serverPlayers;
    Ref<Label> serverMode;

    const ListedServer& Server() const { return server; }
    void UpdateServerRowInfo(const ListedServer& listed);
    void ConnectToServer() const;

private:
    void Validate(Wiring& wiring) const override;

    ListedServer server;
};

}  // namespace corvadine
