#pragma once

#include "hud/map/map_ui_manager.h"

namespace corvadine {

/// A player's card, from which he can be found on the map, written to, reported or befriended.
class PlayerInfoDialog final : public Component {
public:
    void Show(int newPlayer);
    void Hide(MapUIManager::CloseTo destination);
    /// The card of a player who has left keeps its text.
    void UpdateInfo();

    void ChaseButtonPressed();
    void PMButtonPressed();
    void ReportButtonPressed();
    void AddFriendPressed();

    int player = 0;
    Ref<Label> playerNameText, playerInfoText;
    Ref<Button> chaseButton, friendsButton, pmButton, reportButton;
    Ref<Label> chaseButtonText, friendsButtonText, pmButtonText, reportButtonText;

private:
    void Validate(Wiring& wiring) const override;

    /// Closes the card, and says whether the button may go on to act. When the card's player has left it may not,
    /// and the card closes to the game.
    bool AcceptPress(MapUIManager::CloseTo destination);
    void UpdateFriendButton(int friendState);
};

}  // namespace corvadine
