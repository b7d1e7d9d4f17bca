#pragma once

#include "net/model/special_items.h"
#include "platform/ui/sprite.h"

namespace corvadine::content {

/// The weapon of index 1 to 18 from the side, in colour.
const SpritePtr& WeaponIcon(int weaponIndex);
/// The same as a white outline drawing, and a fist for index 0.
const SpritePtr& WeaponSilhouette(int weaponIndex);
/// Square, in colour.
const SpritePtr& ItemIcon(SpecialItem item);

/// The silhouettes, by weapon index - 1.
const SpriteSheetPtr& WeaponSheet();
/// 0 and 13 level badges, 1 wanted, 2 find, 5 high risk, 6 add friend, 7 friends, 8 messages, 9 online, 10 offline,
/// 11 loot, 12 medkit, 14 boost, 15 reward.
const SpriteSheetPtr& HudSheet();
/// The crew dialog's: 0 crew, 1 stolen, 2 money, 3 a place in the crew.
const SpriteSheetPtr& CrewSheet();

}  // namespace corvadine::content
