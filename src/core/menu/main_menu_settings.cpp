/*
 * The profile holds the settings, and the widgets only mirror it. A handler changes the profile
 * and applies the effect where there is one here. Sliders, presets and the reset then call
 * UpdateSettingsMenu, which copies the profile back into the widgets. The three graphics flags act
 * as one choice, which ChoosePreset keeps exclusive and ShowBackdrop turns into the look of the
 * menu scene.
 */
#include "core/game_controller.h"
#include "core/menu/main_menu.h"
#include "core/profile/player_data.h"
#include "platform/audio/audio.h"
#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "player/controls/controls_customizations.h"

namespace corvadine {
namespace {

constexpr Color cheapSkyColor = Color::Bytes(90, 90, 90);

/// In the order of their buttons.
constexpr struct {
    // The flag at an index belongs to the button at the same index in presetButtons, so the two
    // must keep the same order and length.
    int flag;
    const char* description;
} presets[] = {
    {PlayerData::LowGraphics,
     "* Stream distance reduced, low quality sky, vehicles volumetric beams disabled, weapons specularity disabled"},
    {PlayerData::MediumGraphics, "* Stream distance reduced, low quality sky"},
    {PlayerData::HighGraphics, "* All graphics enabled"},
};

PlayerData& Profile() {
    return *PlayerData::Instance();
}

void Show(Slider& slider, Label& label, std::string_view name, int value) {
    // Set silently, since this shows a stored value and is not a change made by the player.
    slider.SetValueSilently(value);
    label.SetText(fmt::format("{}: {}", name, value));
}

}  // namespace

void MainMenu::ShowSettingsPanel(SettingsPanel panel) {
    // The panels are numbered from 1 and the tabs from 0, so Graphics, which is 2, chooses
    // settingsTabs[1].
    for (int i = 0; i < Count(settingsTabs); ++i) settingsTabs[i].Choose(i + 1 == static_cast<int>(panel));
}

void MainMenu::UpdateSettingsMenu() {
    musicToggle->SetOnSilently(Profile().GetBoolSetting(PlayerData::Music));
    soundToggle->SetOnSilently(Profile().GetBoolSetting(PlayerData::Sound));
    fpsToggle->SetOnSilently(Profile().GetBoolSetting(PlayerData::Fps));
    Show(*volumeSlider, *volumeText, "Volume", Profile().GetAudioVolumeSetting());
    Show(*fpLookSensitivitySlider, *fpLookSensitivityText, "Look sensitivity", Profile().GetFPLookSensitivitySetting());
    for (int i = 0; i < Count(presets); ++i) {
        const bool chosen = Profile().GetBoolSetting(presets[i].flag);
        presetButtons[i].Choose(chosen);
        if (chosen) graphicsInfo->SetText(presets[i].description);
    }
    // Any refresh wipes the note about a reset, so it does not linger after the next change.
    controlsMessage->SetText("");
}

void MainMenu::TogglePressed(Switch setting) {
    // There is no active panel until Start has set one, and presses before that must not flip a
    // stored setting.
    if (!activeMenu) return;
    switch (setting) {
    case Switch::Music:
        Profile().ToggleBoolSetting(PlayerData::Music);
        // Read after the toggle, so this is the new value, and music that is now off gets muted.
        return GameController::Instance()->MuteMusic(!Profile().GetBoolSetting(PlayerData::Music));
    case Switch::Sound: return Profile().ToggleBoolSetting(PlayerData::Sound);
    case Switch::Fps: return Profile().ToggleBoolSetting(PlayerData::Fps);
    case Switch::LowGraphics: return ChoosePreset(PlayerData::LowGraphics);
    case Switch::MediumGraphics: return ChoosePreset(PlayerData::MediumGraphics);
    case Switch::HighGraphics: return ChoosePreset(PlayerData::HighGraphics);
    }
}

void MainMenu::SettingsSliderChanged(SettingsSlider setting) {
    if (!activeMenu) return;
    if (setting == SettingsSlider::Volume) {
        Profile().SetAudioVolumeSetting(volumeSlider->Value());
        // The volume is stored as a whole number and passed on as a fraction, so half of
        // fullVolume becomes 0.5.
        Audio::SetMasterVolume(static_cast<float>(volumeSlider->Value()) / PlayerData::fullVolume);
    } else {
        Profile().SetFPLookSensitivitySetting(fpLookSensitivitySlider->Value(), false);
    }
    UpdateSettingsMenu();
}

void MainMenu::ResetControlsSettings() {
    ControlsCustomizations::Instance()->ResetEverything();
    UpdateSettingsMenu();
    // This has to follow the refresh, which empties the message.
    controlsMessage->SetText("The controls have been reset to default!");
}

void MainMenu::ChoosePreset(int flag) {
    for (const auto& preset : presets) {
        // Flags can only be toggled, so just those that differ from the wanted state are touched.
        // Going from high to medium turns high off and medium on and leaves low alone. Choosing
        // the current preset again toggles nothing.
        if (Profile().GetBoolSetting(preset.flag) != (preset.flag == flag)) Profile().ToggleBoolSetting(preset.flag);
    }
    ShowBackdrop();
    UpdateSettingsMenu();
}

// High has the smoke and the real skybox. Medium keeps the smoke but has the plain dome over a
// solid colour, and low drops the smoke too and turns economy on.
void MainMenu::ShowBackdrop() {
    const bool high = Profile().GetBoolSetting(PlayerData::HighGraphics);
    const bool low = Profile().GetBoolSetting(PlayerData::LowGraphics);
    Graphics::SetEconomy(low);
    envFogSmoke->SetActive(!low);
    lowSkydome->SetActive(!high);
    if (!high) lowSkydomeMat->SetColor("_Color", cheapSkyColor);
    threeDCamera->clear = high ? Camera::Clear::Skybox : Camera::Clear::SolidColor;
}

}  // namespace corvadine
