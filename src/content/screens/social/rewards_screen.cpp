/*
 * Builds the dialog of free rewards: a row of tiles made from the rewards table, and a button that
 * offers a video for faster timers. A press on a tile goes to its own RewardItemInfo, the video
 * button calls the RewardsDialog, and the close button calls the DialogsUI. Amounts and times
 * start empty, and their labels are stored in the tile's component to be filled later.
 */
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/social/social.h"
#include "content/weapons/weapon_models.h"
#include "hud/dialogs/dialogs_ui.h"
#include "net/model/mp_rewards_data.h"
#include "online/social/reward_item_info.h"
#include "online/social/rewards_dialog.h"

namespace corvadine::content {
namespace {

constexpr Vec2 tileSize{124, 130};

RewardItemInfo& AddRewardTile(Under dialog, int rewardId) {
    const MPRewardInfo& reward = MPRewardsData::rewards[rewardId];
    // Weapon id 0 stands for drugs, so in that case neither the name nor the picture may be looked
    // up among the weapons.
    const bool isDrugs = reward.weaponId == 0;
    const std::string name = isDrugs ? "Drugs" : std::string(WeaponName(reward.weaponId));
    // The first two rewards are each for one team, and share the first place.
    const auto column = static_cast<float>(std::max(rewardId, 1) - 2);
    // Rewards 0 and 1 give column -1, 2 gives 0 and 3 gives 1, so the tiles stand at -132, 0 and
    // 132. Three columns take 388 of the dialog's 412 units; a reward 4 would stick out.
    const Place place = Place::At(Align::Top, {column * (tileSize.x + 8), -dialogTitleHeight - 6}, tileSize);

    Image& card = AddImage(dialog, name, place, theme::ButtonShape(), paper.WithAlpha(1));
    RewardItemInfo& tile = card.object().Add<RewardItemInfo>();
    tile.rewardId = rewardId;
    MakeButton(card).Calls(tile, &RewardItemInfo::ClaimReward);
    AddLabel(card, "Name", Place::TopBand(4, 18, 6), fmt::format("+{} {}", reward.rewardAmmo, name),
             {.size = 13, .wrap = false}, ink);
    // The picture fits between the name, which ends 22 under the top, and the amount, which ends
    // 49 over the bottom.
    AddImage(card, "Picture", Place::Filling(6, 50, 6, 24),
             isDrugs ? ItemIcon(SpecialItem::Drugs) : WeaponIcon(reward.weaponId))
        .keepsAspect = true;
    AddLabel(card, "Held", Place::BottomBand(32, 17, 12),
             "You have:", {.size = 12, .align = Align::Left, .bold = false}, ink);
    // The amount shares its band with "You have:", one aligned to the right and the other to the
    // left.
    tile.ammoText = AddLabel(card, "Amount", Place::BottomBand(32, 17, 12), "", {.align = Align::Right}, ink);
    Image& clock = AddImage(card, "Clock", Place::BottomBand(7, 24, 6), theme::BarShape(), ink);
    tile.timeText = AddLabel(clock, "Time", Place::Filling(), "",
                             {.size = theme::buttonSize, .wrap = false, .sprites = HudSheet()});
    return tile;
}

}  // namespace

void AddRewardsDialog(DialogsUI& dialogs) {
    const DialogParts dialog = AddDialog(*dialogs.dialogsCanvas, "RewardsDialog", {412, 190}, "FREE REWARDS");
    dialog.panel.rect().SetScale(1.2f);
    RewardsDialog& rewards = Inactive(dialog.object().Add<RewardsDialog>());
    dialogs.rewardsDialog = rewards;
    rewards.mainRect = dialog.panel.rect();
    AddCloseButton(dialog).Calls(dialogs, &DialogsUI::HideRewardsDialog);
    // Tiles are added in the order of their ids, so a tile's index in rewardsList is also its
    // rewardId.
    for (int rewardId = 0; rewardId < MPRewardsData::Count; ++rewardId)
        rewards.rewardsList.emplace_back(AddRewardTile(dialog, rewardId));

    const ButtonParts video = AddButton(dialog, Place::At(Align::BottomRight, {-12, 12}, {tileSize.x, 48}), "Video")
                                  .Calls(rewards, &RewardsDialog::WatchVideoPressed)
                                  .WithIcon(Icon::Play);
    // The offer hangs on the button and ends 10 units to the left of it, so the two are hidden and
    // shown together.
    AddLabel(video, "Offer", Place::At(Align::Left, {-262, 0}, {252, 44}),
             "<sprite=14> Watch a video, and the timers\nrun four times as fast!",
             {.align = Align::Right, .bold = false, .sprites = HudSheet()});
    rewards.watchVideoButton = Inactive(video.face);
    rewards.watchVideoButtonText = video.caption;
}

}  // namespace corvadine::content
