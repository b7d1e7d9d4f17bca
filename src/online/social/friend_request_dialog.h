#pragma once

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Accepts or declines another player's offer of friendship.
class FriendRequestDialog final : public Component {
public:
    void ShowDialog(int player);
    void AcceptFriendRequest() { Answer(true); }
    void DeclineFriendRequest() { Answer(false); }
    void Hide();

    Ref<Label> requestInfo;

private:
    void Validate(Wiring& wiring) const override;

    void Answer(bool accept);

    /// 0 once he has had his answer.
    int currentPlayer = 0;
};

}  // namespace corvadine
