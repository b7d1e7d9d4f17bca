/*
 * Shows a placeholder for rewarded adverts and adds the adverts' manager with its unit names. The
 * placeholder is a card over the whole screen whose Playback component fills a bar; when the
 * player closes the card, the callback learns whether the bar was full.
 */
#include "content/screens/adverts/adverts.h"

#include "content/kit/widgets.h"
#include "core/custom_ads_manager.h"
#include "platform/input/bindings.h"
#include "platform/scene/time.h"
#include "platform/services/placeholder_adverts.h"

namespace corvadine::content {
namespace {

using Close = PlaceholderAdverts::Close;

/// Stands in for a video by filling a bar.
class Playback final : public Component {
public:
    static constexpr float seconds = 5;

    // The bar's fill is the only record of progress; there is no separate timer.
    Ref<Image> bar;
    Ref<Label> caption;

    bool IsOver() const { return bar->Fill() >= 1; }

private:
    void Update() override {
        // With 5 seconds to fill, a frame of 0.02 s adds 0.004, which takes about 250 frames.
        bar->SetFill(bar->Fill() + Time::Delta() / seconds);
        if (IsOver()) caption->SetText("Your reward is ready.");
    }
};

/// There is no advert service on a desktop, so the video that the player asks for is all that stands in for one.
Object& BuildVideo(const Close& close) {
    Canvas& canvas = AddCanvas(nullptr, "Advert", theme::order::adverts);
    Image& scrim = AddScrim(canvas, "Scrim");
    // Fully opaque, so nothing of the game shows around the card.
    scrim.SetColor(theme::panel.WithAlpha(1));
    scrim.object().Add<CoversTheGame>();
    const DialogParts dialog = AddDialog(canvas, "Card", {420, 260}, "Advertisement");
    dialog.panel.SetColor(theme::card);
    AddIcon(dialog, Icon::Play, Place::Centered({84, 84}, {0, 12}), theme::dimText);

    auto& playback = canvas.object().Add<Playback>();
    playback.caption = AddLabel(dialog, "Caption", Place::BottomBand(42, 24, 20), "Watch to the end for your reward.",
                                {}, theme::dimText);
    playback.bar = AddProgressBar(dialog, "Progress", Place::BottomBand(24, 8, 40), theme::gold);
    // It must start empty, or IsOver could report a finished video too early.
    playback.bar->SetFill(0);
    // The player may close at any time, and closing before the bar is full passes false. The
    // callback is copied into the handler, which outlives this call; playback is held by reference
    // and sits on the same canvas as the button.
    AddCloseButton(dialog).WithKey(Key::Escape).Does([close, &playback] { close(playback.IsOver()); });
    return canvas.object();
}

}  // namespace

void BuildAdverts() {
    PlaceholderAdverts::SetView(AdvertFormat::Rewarded, BuildVideo);
    auto& manager = NewObject("Adverts").Add<CustomAdsManager>();
    // Both lists keep the same order: interstitial, banner, rewarded.
    manager.gameUnits = {"corvadine/interstitial", "corvadine/banner", "corvadine/rewarded"};
    manager.testUnits = {"test/interstitial", "test/banner", "test/rewarded"};
}

}  // namespace corvadine::content
