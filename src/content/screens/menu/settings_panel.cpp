/*
 * Builds the settings dialog with its row of tabs and one page for each. BuildSettingsPanel walks
 * a table in which each entry names a tab, its icon, the panel to show and the function that fills
 * the page. The fill functions store their controls in `menu` and connect changes to it, telling
 * it which control changed but not the new value. Initial values aren't set here either, so it is
 * up to the menu to keep controls and profile in step. AddTabButton also serves the graphics
 * presets, which look like tabs but have no page.
 */
#include "content/screens/menu/settings_panel.h"

#include "content/kit/captions.h"
#include "core/menu/main_menu.h"
#include "core/profile/player_data.h"
#include "platform/base/lists.h"
#include "player/controls/controls_customizations.h"

namespace corvadine::content {
namespace {

const TextFormat heading{.size = theme::buttonSize, .align = Align::Left};

Toggle& AddSwitch(MainMenu& menu, Under page, float fromTop, std::string caption, MainMenu::Switch setting) {
    Toggle& toggle = AddToggle(page, Place::TopBand(fromTop, 42), std::move(caption));
    // The new state is dropped: the menu learns only which switch was pressed and has to work out
    // the rest from its own fields.
    toggle.changed.Connect(menu, [&menu, setting](bool) { menu.TogglePressed(setting); });
    return toggle;
}

void Wire(MainMenu& menu, Slider& slider, MainMenu::SettingsSlider setting) {
    slider.changed.Connect(menu, [&menu, setting](int) { menu.SettingsSliderChanged(setting); });
}

void FillAudioPage(MainMenu& menu, Object& page) {
    menu.musicToggle = AddSwitch(menu, page, 6, "Music", MainMenu::Switch::Music);
    menu.soundToggle = AddSwitch(menu, page, 54, "Sound effects", MainMenu::Switch::Sound);
    const auto [slider, caption] =
        AddCaptionedSlider(page, "Volume", Place::TopBand(136, 34), 0, PlayerData::fullVolume);
    Wire(menu, slider, MainMenu::SettingsSlider::Volume);
    menu.volumeSlider = slider;
    menu.volumeText = caption;
}

void FillGraphicsPage(MainMenu& menu, Object& page) {
    using enum MainMenu::Switch;
    const std::pair<const char*, MainMenu::Switch> presets[] = {
        {"Low", LowGraphics}, {"Medium", MediumGraphics}, {"High", HighGraphics}};
    AddLabel(page, "Heading", Place::TopBand(8, 26), "Quality", heading);
    UiRect& row = AddRect(page, "Presets", Place::TopBand(38, 46));
    for (int i = 0; i < Count(presets); ++i) {
        // The button's position in the row is also its slot in `presetButtons`, so a fourth preset
        // would need a fourth slot. A press goes to the same TogglePressed as the on and off
        // switches, with the preset as its argument.
        AddTabButton(menu.presetButtons[i], row, Place::Column(i, Count(presets), 8), presets[i].first)
            .Calls(menu, &MainMenu::TogglePressed, presets[i].second);
    }
    menu.graphicsInfo =
        AddLabel(page, "Info", Place::TopBand(92, 40), "", {.align = Align::TopLeft, .bold = false}, theme::dimText);
    menu.fpsToggle = AddSwitch(menu, page, 138, "Limit to 30 frames a second", Fps);
}

void FillControlsPage(MainMenu& menu, Object& page) {
    // The range starts at 1, not 0, so the slider can't stop the view from turning altogether.
    const auto [slider, caption] = AddCaptionedSlider(page, "Look", Place::TopBand(30, 30), 1, 100);
    Wire(menu, slider, MainMenu::SettingsSlider::LookSensitivity);
    menu.fpLookSensitivitySlider = slider;
    menu.fpLookSensitivityText = caption;

    const std::tuple<const char*, Icon, int> sets[] = {
        {"On foot", Icon::Person, PlayerData::OnFootControls},
        {"Car", Icon::Car, PlayerData::CarControls},
        {"Helicopter", Icon::Helicopter, PlayerData::HelicopterControls}};
    AddLabel(page, "Heading", Place::TopBand(66, 26), "Customize the layout", heading);
    UiRect& row = AddRect(page, "Sets", Place::TopBand(94, 42));
    for (int i = 0; i < Count(sets); ++i) {
        const auto [name, icon, set] = sets[i];
        AddButton(row, Place::Column(i, Count(sets), 8), name)
            .WithIcon(icon)
            .Calls(*ControlsCustomizations::Instance(), &ControlsCustomizations::ShowControlsCustomization, set);
    }
    AddButton(page, Place::At(Align::TopLeft, {0, -150}, {170, 36}), "Reset controls", theme::danger)
        .WithIcon(Icon::Reset)
        .Calls(menu, &MainMenu::ResetControlsSettings);
    // Shares a line with the reset button. The page is 500 - 2 * 24 = 452 wide, and 170 for the
    // button plus 270 for the message leaves 12 between them.
    menu.controlsMessage = AddLabel(page, "Message", Place::At(Align::TopRight, {0, -150}, {270, 36}), "",
                                    {.align = Align::Left}, theme::gold);
}

}  // namespace

// Fills in `tab.button` and `tab.highlight` as references to the new parts, through which the
// tab's look can be changed later. The highlight starts hidden, so a new tab looks unchosen until
// something selects it.
ButtonParts AddTabButton(Tab& tab, Under parent, const Place& place, std::string caption) {
    const ButtonParts parts = AddButton(parent, place, std::move(caption), Tab::plainColor);
    parts.face.SetSprite(theme::PanelShape());
    AddImage(parts, "Rim", Place::Filling(), theme::RimShape(), Color::white.WithAlpha(0.14f));
    tab.button = parts.face;
    tab.highlight =
        AddImage(parts, "Highlight", Place::BottomBand(0, 3, 7), theme::PillShape(), theme::primary).object();
    tab.highlight->SetActive(false);
    return parts;
}

Object& BuildSettingsPanel(MainMenu& menu, Canvas& canvas, Object& home) {
    const DialogParts dialog = AddDialog(canvas, "SettingsPage", {500, 320}, "Settings");
    AddCloseButton(dialog).WithKey(Key::Escape).Calls(menu, &MainMenu::ShowMenu, &home);

    // An entry's position decides its place in the row and its slot in `settingsTabs`, while the
    // button passes on `panel`. A new entry needs a free slot.
    const struct {
        const char* name;
        Icon icon;
        MainMenu::SettingsPanel panel;
        void (*fill)(MainMenu&, Object&);
    } pages[] = {
        {"Audio", Icon::Speaker, MainMenu::SettingsPanel::Audio, FillAudioPage},
        {"Graphics", Icon::Display, MainMenu::SettingsPanel::Graphics, FillGraphicsPage},
        {"Controls", Icon::Gamepad, MainMenu::SettingsPanel::Controls, FillControlsPage},
    };
    UiRect& row = AddRect(dialog, "Tabs", Place::TopBand(dialogTitleHeight + 10, 42, 14));
    for (int i = 0; i < Count(pages); ++i) {
        Tab& tab = menu.settingsTabs[i];
        AddTabButton(tab, row, Place::Column(i, Count(pages), 8), pages[i].name)
            .WithIcon(pages[i].icon)
            .Calls(menu, &MainMenu::ShowSettingsPanel, pages[i].panel);
        // The pages fill the same area, starting 12 units below the tabs, so just one should be
        // active at a time.
        tab.panel = AddRect(dialog, "Page", Place::Filling(24, 14, 24, dialogTitleHeight + 64)).object();
        pages[i].fill(menu, *tab.panel);
    }
    // Has to follow the loop, when each tab has its button, highlight and page. It makes the
    // dialog open on Audio the first time.
    menu.ShowSettingsPanel(MainMenu::SettingsPanel::Audio);
    return dialog.object();
}

}  // namespace corvadine::content
