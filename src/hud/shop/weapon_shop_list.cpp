/*
 * Sorts the shop's tiles by sortId each time the component is enabled, then packs the offered ones
 * into rows of three without gaps.
 */
#include "hud/shop/weapon_shop_list.h"

#include <algorithm>

#include "hud/shop/shop_weapon_info.h"
#include "hud/widget_effects.h"

namespace corvadine {

void WeaponShopList::Validate(Wiring& wiring) const {
    wiring.Require(contentRect, "contentRect");
    wiring.RequireAtLeast(weapons, 1, "weapons");
}

void WeaponShopList::OnEnable() {
    std::ranges::sort(weapons, {}, &ShopWeaponInfo::sortId);
    int cell = 0;
    for (ShopWeaponInfo* tile : weapons) {
        SetShown(*tile, tile->IsOffered());
        if (!IsShown(*tile)) continue;
        const auto column = static_cast<float>(cell % columns);
        const int rowsAbove = cell / columns;
        const auto row = static_cast<float>(rowsAbove);
        // The fifth offered tile has cell 4, so column 1 and row 1, and goes to (247.5, -157.5),
        // with y running downwards.
        tile->myRect->SetAnchoredPosition(cellSize * Vec2{column + 0.5f, -row - 0.5f});
        contentRect->SetHeight(cellSize.y * (row + 1));
        ++cell;
    }
}

}  // namespace corvadine
