#pragma once

#include <optional>

#include "platform/math/vec3.h"

namespace corvadine {

class MPCharacterIdentity;

/// The "Revive" button, or the hint that a medkit is needed, over the nearest player who is down.
class ReviveOffer {
public:
    /// Offers, moves or withdraws it for an avatar in view whose player is down.
    void Consider(const MPCharacterIdentity& downed);
    /// Withdraws it from an avatar that is out of view.
    void WithdrawFrom(int player);

    /// The local player has held the button to its end; nothing is offered until the server has answered.
    void ReviveLoadingComplete();
    /// `status` is a `ReviveStatus` or a waiting time.
    void OnReviveStatusChanged(int player, int status);

    /// 0 while nothing is offered.
    int GetReviveId() const { return nearestReviveId; }

private:
    bool CanViewReviveButton() const;
    void Drop();

    int nearestReviveId = 0;
    /// Squared, as it was when he was chosen.
    float nearestReviveDistance = 0;
    Vec3 currentButtonLocation;
    /// When the last hold was completed.
    std::optional<float> sentReviveIdConfirmation;
};

}  // namespace corvadine
