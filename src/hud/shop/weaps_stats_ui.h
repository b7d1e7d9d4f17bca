#pragma once

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/singleton.h"

namespace corvadine {

/// The weapon's corner of the HUD: the ammunition counter, the throw-distance bar and three buttons that show only
/// when they are of use.
class WeapsStatsUI final : public Singleton<WeapsStatsUI> {
public:
    void ShowWeapsStats();
    void HideWeapsStats();
    /// Decides which of the squad, siren and heist buttons show.
    void UpdateWeapsStats();

    /// The rounds in the magazine and in reserve.
    void UpdateWeaponAmmo(int ammo, int magsAmmo);
    void ShowWeaponAmmo();
    void HideWeaponAmmo();

    /// 0..1
    void ShowGrenadeDistance(float distance);
    void HideGrenadeDistance();

    /// The button that opens the crew dialog of the multiplayer site that the player stands in.
    void ShowJobInfoButton();
    void HideJobInfoButton();
    void UpdateJobInfoButton();
    void JobInfoButtonPressed();

    Ref<Canvas> canvas;
    Ref<Image> policeSirenButton, copsCommandsButton, jobInfoButton;
    /// The plate of the magazine counter.
    Ref<Image> weaponAmmo;
    /// The counter of firearms, and that of grenades and their launcher.
    Ref<Label> weaponAmmoText, weaponAmmoText2;
    Ref<Image> grenadeDistanceBg, grenadeDistanceFill;

private:
    void Validate(Wiring& wiring) const override;

    void ColorJobInfoButton(Color color);
    Routine BlinkJobInfoButton();

    bool showJobInfoButton = false;
    RoutineHandle jobInfoButtonAnimation;
};

}  // namespace corvadine
