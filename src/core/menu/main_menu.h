#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/menu/achievements_page.h"
#include "core/menu/tab.h"

namespace corvadine {

class Material;
class Slider;

/// Shows one of the main menu's panels at a time, holds the settings, and starts single-player. On the first runs it
/// also measures the frame rate, and lowers the graphics of a slow device.
class MainMenu final : public Component {
public:
    enum class SettingsPanel { Audio = 1, Graphics, Controls };
    enum class Switch { Music = 1, Sound, Fps, LowGraphics, MediumGraphics, HighGraphics };
    enum class SettingsSlider { Volume = 1, LookSensitivity };

    /// The first is shown first.
    std::vector<Ref<Object>> menus;
    /// Tells a player whose team button did nothing that the frame rate is still being measured.
    Ref<Object> performanceNote;

    /// Audio, graphics and controls.
    std::array<Tab, 3> settingsTabs;
    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
    Ref<Toggle> fpsToggle;
    Ref<Slider> volumeSlider;
    Ref<Label> volumeText;
    /// Low, medium and high.
    std::array<Tab, 3> presetButtons;
    Ref<Label> graphicsInfo;
    Ref<Label> controlsMessage;
    Ref<Slider> fpLookSensitivitySlider;
    Ref<Label> fpLookSensitivityText;

    // The backdrop
    Ref<Object> envFogSmoke;
    Ref<Object> lowSkydome;
    std::shared_ptr<Material> lowSkydomeMat;
    Ref<Camera> threeDCamera;

    AchievementsPage achievements;

    /// Null means the active panel again. Nothing happens while a panel is still scaling in.
    void ShowMenu(Object* menu);
    /// Scales a panel in over the active one.
    void ShowSubMenu(Object* subMenu);
    void HideSubMenu(Object* subMenu) { subMenu->SetActive(false); }
    /// Makes way for a dialog.
    void TempHideMenu();

    /// While the frame rate is being measured this only hurries that along, and the player must press again.
    void LoadSingleplayer(int team);
    void UpdateAchievementsMenu() { achievements.Rebuild(); }

    void ShowSettingsPanel(SettingsPanel panel);
    void UpdateSettingsMenu();
    void TogglePressed(Switch setting);
    void SettingsSliderChanged(SettingsSlider setting);
    void ResetControlsSettings();

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;

    Routine ScaleIn(Ref<Object> panel);
    Routine CheckPerformance();
    Routine HideNoteAfter(float seconds);
    void ChoosePreset(int flag);
    void ShowBackdrop();

    Ref<Object> activeMenu;
    bool menuChanging = false;
    RoutineHandle performanceCheck;
    bool forceResult = false;
    /// When a team button brought up the note on the check.
    float noteShownAt = 0;
};

}  // namespace corvadine
