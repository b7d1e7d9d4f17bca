/*
 * Builds the logo scene and the controller scene. BuildControllerScene makes the profile first,
 * then the GameController, and hangs the loading screen, message dialog, consent screen, sounds
 * and network client on that one object, handing it references to the parts it has to control. The
 * three screens are built inactive, so nothing of them shows until it is activated. Their canvases
 * have different orders, which decide what covers what. Addresses come from `settings`.
 */
#include "content/scenes/scenes.h"
#include "content/screens/adverts/adverts.h"
#include "content/screens/menu/achievements.h"
#include "content/screens/menu/app_scenes.h"
#include "content/screens/menu/artwork.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/menu_music.h"
#include "core/game_controller.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/menu/fps_counter.h"
#include "core/menu/main_dialog.h"
#include "core/menu/open_hyper_links.h"
#include "core/menu/rate_my_app_advanced.h"
#include "core/menu/time_notification.h"
#include "core/profile/player_data.h"
#include "core/profile/sound_setting.h"
#include "net/client/mp_client.h"
#include "platform/audio/audio_source.h"
#include "platform/base/lists.h"
#include "platform/ui/ui.h"

namespace corvadine::content {
namespace {

const TextFormat runningText{.size = 15, .bold = false};

Loading& BuildLoadingScreen(Object& parent) {
    Canvas& canvas = AddCanvas(parent, "Loading", theme::order::loading);
    AddNightBackdrop(canvas);
    auto& loading = canvas.object().Add<Loading>();
    loading.logo = AddGameLogo(canvas, Place::Centered({400, 120}, {0, 70}));
    // From the left, so that the word stays still while the dots come and go.
    loading.loadingText =
        AddLabel(canvas, "Text", Place::Centered({100, 28}, {18, -22}), "", {.size = 20, .align = Align::Left});
    loading.loadingTextString = "Loading";
    loading.titleText = AddLabel(canvas, "Title", Place::Centered({700, 70}, {0, 40}), "", {.size = 44});
    // The title overlaps the logo: it spans 5 to 75 units above the middle, and the logo 10 to
    // 130. It therefore starts disabled.
    loading.titleText->SetEnabled(false);
    canvas.object().SetActive(false);
    return loading;
}

// The names here and `settings.partnerPolicies` are matched by position, so both must be in the
// same order and a new name needs a policy address too.
Object& AddPartnerLinks(Under dialog, const Settings& settings) {
    const char* const partners[] = {"Advert network", "Video network", "Mediation"};
    UiRect& row = AddRect(dialog, "Partners", Place::BottomBand(66, 34, 20));
    for (int i = 0; i < Count(partners); ++i) {
        AddButton(row, Place::Column(i, Count(partners), 8), partners[i])
            .WithIcon(Icon::Globe)
            .Does([address = settings.partnerPolicies[i]] { Shell::OpenAddress(address); });
    }
    return row.object();
}

void BuildConsentScreen(GameController& game, const Settings& settings) {
    // One above the loading screen's order, so the question stays visible if both are active.
    Canvas& canvas = AddCanvas(game, "Consent", theme::order::loading + 1);
    AddNightBackdrop(canvas);
    AddGameLogo(canvas, Place::Centered({320, 96}, {0, 160}));
    const DialogParts dialog = AddDialog(canvas, "Dialog", {500, 270}, "Before you play");
    // Lowered to make room for the logo: the dialog then reaches from -175 to 95, and the logo
    // starts at 112.
    dialog.panel.rect().SetAnchoredPosition({0, -40});
    Label& text = AddLabel(
        dialog, "Text", Place::TopBand(dialogTitleHeight + 6, 108, 24),
        fmt::format("This game is free because it shows adverts. To choose them, our advertising partners may use data "
                    "about your device and how you play.\nBy accepting, you agree to this and to our "
                    "<link=\"{}\"><b>{}</b></link>.",
                    settings.privacyPolicy, Colored("privacy policy", theme::gold)),
        {.size = 16, .bold = false, .lineSpacing = 1.15f});
    // The link inside the text can be pressed only if the label receives touches.
    text.takesTouches = true;
    text.object().Add<OpenHyperLinks>();

    game.consentDetails = AddPartnerLinks(dialog, settings);
    // The button and the row of links take the same strip, 66 to 100 units above the dialog's
    // bottom, so they would overlap if shown together. The game gets a reference to each.
    game.consentDetailsButton =
        AddButton(dialog, Place::At(Align::Bottom, {0, 66}, {220, 34}), "Our partners' policies")
            .Calls(game, &GameController::OpenConsentDetails)
            .object();
    AddButton(dialog, Place::At(Align::Bottom, {0, 14}, {220, 42}), "Accept", theme::confirm)
        .WithKey(Key::Enter)
        .Calls(game, &GameController::GiveConsent);
    game.canvasAdsConset = canvas.object();
    canvas.object().SetActive(false);
}

Object& BuildReviewPrompt(MainDialog& dialog) {
    const DialogParts prompt = AddDialog(dialog, "Review", {360, 220}, "Enjoying Corvadine 3?");
    // Five stars, centred at -76, -38, 0, 38 and 76, with 6 units between them. They are plain
    // icons, and pressing one gives no rating: the answers are the two buttons below.
    for (int star = -2; star <= 2; ++star) {
        AddIcon(prompt, Icon::Star, Place::At(Align::Top, {38.f * static_cast<float>(star), -60}, {32, 32}),
                theme::gold);
    }
    AddLabel(prompt, "Text", Place::BottomBand(62, 56, 24),
             "A review takes a minute, and helps other players find the game.", runningText);
    UiRect& row = AddRect(prompt, "Answers", Place::BottomBand(14, theme::buttonHeight, 16));
    AddButton(row, Place::Column(0, 2, theme::gap), "Later").Calls(dialog, &MainDialog::ReviewLater);
    AddButton(row, Place::Column(1, 2, theme::gap), "Review", theme::confirm).Calls(dialog, &MainDialog::GoToReview);
    return prompt.object();
}

// The message and the review prompt share one canvas and one scrim, with a MainDialog on the
// canvas to run both.
MainDialog& BuildMainDialog(Object& parent, const Settings& settings) {
    Canvas& canvas = AddCanvas(parent, "MainDialog", theme::order::messages);
    AddScrim(canvas, "Scrim");
    auto& dialog = canvas.object().Add<MainDialog>();
    dialog.storeAddress = settings.storePage;

    const DialogParts message = AddDialog(canvas, "Message", {320, 200}, "");
    dialog.dialog = message.panel.rect();
    dialog.titleText = message.title;
    dialog.messageText = AddLabel(message, "Text", Place::Filling(18, 58, 18, dialogTitleHeight + 4), "", runningText);
    // The chain of calls ends in the button's caption, which the dialog keeps so that its text can
    // be changed from "OK".
    dialog.buttonText =
        AddButton(message, Place::At(Align::Bottom, {0, 14}, {140, theme::buttonHeight}), "OK", theme::primary)
            .WithKey(Key::Enter)
            .Calls(dialog, &MainDialog::CloseMessage)
            .caption;
    dialog.reviewDialog = BuildReviewPrompt(dialog);
    // The two panels are hidden as well as the canvas. Showing one therefore takes two steps,
    // activating the canvas and that panel, and the other stays out of sight.
    for (Object* hidden : {&message.object(), dialog.reviewDialog.get(), &canvas.object()}) hidden->SetActive(false);
    return dialog;
}

void AddSounds(GameController& game) {
    game.musicAudioSource = game.object().Add<AudioSource>();
    game.soundsAudioSource = game.object().Add<AudioSource>();
    game.mainMenuMusic = MenuMusic();
    game.audioList = {DeathSound(), CopsJobCompleteSound(), RobbersJobCompleteSound(), BlindSound()};

    // Taps get an AudioSource of their own, apart from the two that the game controls for music
    // and sounds.
    auto& taps = game.object().Add<AudioSource>();
    Ui::Operated().Connect(taps, [&taps] {
        // The setting is read at each tap, so turning sounds off or on takes effect from the next
        // one.
        if (SoundIsOn()) taps.PlayOneShot(TapSound());
    });
}

}  // namespace

void BuildLogoScene() {
    Canvas& canvas = AddCanvas(nullptr, "Logo", theme::order::loading);
    // The second line is set at 24 inside a label of 84, through the tags in the text.
    canvas.object().Add<Logo>().logo = AddLabel(canvas, "Name", Place::Centered({700, 160}),
                                                "<i>CORVADINE</i>\n<size=24>G  A  M  E  S</size>", {.size = 84});
}

void BuildControllerScene(const Settings& settings) {
    // The profile stands on its own object, not under the GameController, and has its achievements
    // defined before anything else here is built.
    DefineAchievements(NewObject("PlayerData").Add<PlayerData>());

    auto& game = NewObject("GameController").Add<GameController>();
    game.uiEventSystem = Ui::Dispatcher();
    game.loading = BuildLoadingScreen(game.object());
    game.mainDialog = BuildMainDialog(game.object(), settings);
    BuildConsentScreen(game, settings);
    AddSounds(game);
    // The counter is present from the start but switched off, so turning it on later is just a
    // matter of enabling it.
    game.object().Add<FPSCounter>().SetEnabled(false);
    game.object().Add<TimeNotification>();
    game.object().Add<RateMyAppAdvanced>();

    // The client is a child of the GameController's object, so it lasts as long as that does.
    game.object().AddChild("MPClient").Add<MPClient>().db_Address = settings.webApi;
    BuildAdverts();
}

}  // namespace corvadine::content
