#pragma once

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

class MapUIManager;
class WeapsManager;

/// Three finger hints that each show until they have been followed once: the minimap, a job's icon and the shop.
class Tutorial final : public Component {
public:
    /// The bits of the profile's tutorial status.
    enum Hint { MiniMapHint = 1, JobIconHint = 2, ShopHint = 4, AllHints = 7 };

    Ref<MapUIManager> mapUIManager;
    Ref<WeapsManager> weapsManager;
    /// Each hint, and the finger in it that bounces.
    Ref<UiRect> minimapTouchTutorial, minimapTouchIcon;
    Ref<UiRect> bigMapTouchTutorial, bigMapTouchIcon;
    Ref<UiRect> shopTouchTutorial, shopTouchIcon;

private:
    void Validate(Wiring& wiring) const override;
    void Update() override;

    void UpdateMiniMapHint();
    void UpdateJobIconHint();
    void UpdateShopHint();
    /// Moves the fingers' shared bounce on by a frame, and gives its height.
    float Bounce(float limit);

    float touchAnimation = 0;
    float touchAnimationStep = 1;
};

}  // namespace corvadine
