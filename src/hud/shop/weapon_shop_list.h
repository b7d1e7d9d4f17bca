#pragma once

#include <vector>

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

class ShopWeaponInfo;

/// Lays the shop's tiles out in a grid each time that the page opens.
class WeaponShopList final : public Component {
public:
    static constexpr int columns = 3;
    static constexpr Vec2 cellSize{165, 105};

    Ref<UiRect> contentRect;
    std::vector<Ref<ShopWeaponInfo>> weapons;

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
};

}  // namespace corvadine
