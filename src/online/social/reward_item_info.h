#pragma once

#include <cstdint>

#include "hud/pending_request.h"
#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

struct MPRewardInfo;
struct WeaponInfo;

/// One tile of the rewards dialog: something free that can be claimed each time its timer has run out. Its wait, its
/// amount, its cap and its teams are those of its row in MPRewardsData, which the server goes by too.
class RewardItemInfo final : public Component {
public:
    RewardItemInfo();

    void UpdateRewardInfo();
    /// Notes in the rewards table whether the player already holds the most that he may.
    void CheckIfFull() const;
    int GetRewardAmmo() const;
    bool IsBoosted() const;
    void ClaimReward();

    int rewardId = 0;
    Ref<Label> timeText, ammoText;

private:
    /// Why a claim is turned down without asking the server.
    enum class Refusal { NotReady, Full };

    void Validate(Wiring& wiring) const override;
    void OnEnable() override;

    void OnMPResponse(std::uint8_t response);
    const MPRewardInfo& Reward() const;
    /// Null for the drugs.
    WeaponInfo* Weapon() const;
    int SecondsLeft() const;
    bool IsFull() const;
    void AddToStock();
    Routine ErrorAnimation(Refusal refusal);

    PendingRequest request;
    RoutineHandle errorAnimation;
};

}  // namespace corvadine
