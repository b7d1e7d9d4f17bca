/*
 * Shows the player's money, counting the figure on live labels towards the balance in PlayerData
 * while hidden labels get it at once.
 */
#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr double stepsPerCount = 11;
constexpr double largestStep = 1111111;
constexpr float secondsPerStep = 0.1f;

void ShowMoney(Label& label, int money) {
    label.SetText(fmt::format("${}", money));
}

}  // namespace

void GameManager::UpdatePlayerMoney(bool fromAnim, int money) {
    for (Label* label : moneyText) {
        if (fromAnim) {
            ShowMoney(*label, money);
            continue;
        }
        label->SetColor(teamColor());
        if (!label->IsLive()) {
            ShowMoney(*label, PlayerData::Instance()->GetPlayerMoney());
        } else if (!moneyAnimator) {
            // One routine serves all labels. Its own calls come with fromAnim set and only write
            // the figure, so they never start another.
            moneyAnimator = Run(AnimateMoneyUpdate());
        }
    }
}

Routine GameManager::AnimateMoneyUpdate() {
    std::optional<int> target;
    double speed = 0;
    while (true) {
        // The balance is read again at each step, so a change during the count sets a new target
        // and speed. From 0 to 1100 the speed is 100, which takes eleven steps of 0.1 seconds.
        if (const int money = PlayerData::Instance()->GetPlayerMoney(); money != target) {
            target = money;
            speed = std::clamp(std::abs(currentMoney - money) / stepsPerCount, 1.0, largestStep);
        }
        // Less than one step is left, and another would overshoot and swing about the target.
        if (std::abs(*target - currentMoney) < speed) break;
        currentMoney += *target > currentMoney ? speed : -speed;
        UpdatePlayerMoney(true, static_cast<int>(currentMoney));
        co_await Seconds(secondsPerStep);
    }
    currentMoney = *target;
    UpdatePlayerMoney(true, *target);
}

}  // namespace corvadine
