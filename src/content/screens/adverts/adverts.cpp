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

    Ref<Image> bar;
    Ref<Label> caption;

    bool IsOver() const { return bar->Fill() >= 1; }

private:
    void Update() override {
        bar->SetFill(bar->Fill() + Time::Delta() / seconds);
        if (IsOver()) caption->SetText("Your reward is ready.");
    }
};

void AddBanner(Canvas& canvas) {
    Image& plate = AddPanel(canvas, "Banner", Place::At(Align::Top, {0, -4}, {320, 50}));
    AddLabel(plate, "Text", Place::Filling(8), "Advertisement", {.size = theme::headingSize}, theme::dimText);
}

DialogParts AddFullScreenAdvert(Canvas& canvas, Icon icon) {
    Image& scrim = AddScrim(canvas, "Scrim");
    scrim.SetColor(theme::panel.WithAlpha(1));
    scrim.object().Add<CoversTheGame>();
    const DialogParts dialog = AddDialog(canvas, "Card", {420, 260}, "Advertisement");
    dialog.panel.SetColor(theme::card);
    AddIcon(dialog, icon, Place::Centered({84, 84}, {0, 12}), theme::dimText);
    return dialog;
}

Label& AddCaption(Under dialog, std::string text) {
    return AddLabel(dialog, "Caption", Place::BottomBand(42, 24, 20), std::move(text), {}, theme::dimText);
}

void AddInterstitial(Canvas& canvas, const Close& close) {
    const DialogParts dialog = AddFullScreenAdvert(canvas, Icon::Display);
    AddCaption(dialog, "An advert would be shown here.");
    AddCloseButton(dialog).WithKey(Key::Escape).Does([close] { close(false); });
}

void AddVideo(Canvas& canvas, const Close& close) {
    const DialogParts dialog = AddFullScreenAdvert(canvas, Icon::Play);
    auto& playback = canvas.object().Add<Playback>();
    playback.caption = AddCaption(dialog, "Watch to the end for your reward.");
    playback.bar = AddProgressBar(dialog, "Progress", Place::BottomBand(24, 8, 40), theme::gold);
    playback.bar->SetFill(0);
    AddCloseButton(dialog).WithKey(Key::Escape).Does([close, &playback] { close(playback.IsOver()); });
}

Object& BuildPlaceholder(AdvertFormat format, const Close& close) {
    Canvas& canvas = AddCanvas(nullptr, "Advert", theme::order::adverts);
    switch (format) {
    case AdvertFormat::Banner: AddBanner(canvas); break;
    case AdvertFormat::Interstitial: AddInterstitial(canvas, close); break;
    case AdvertFormat::Rewarded: AddVideo(canvas, close); break;
    }
    return canvas.object();
}

}  // namespace

void BuildAdverts() {
    PlaceholderAdverts::SetView(BuildPlaceholder);
    auto& manager = NewObject("Adverts").Add<CustomAdsManager>();
    manager.gameUnits = {"corvadine/interstitial", "corvadine/banner", "corvadine/rewarded"};
    manager.testUnits = {"test/interstitial", "test/banner", "test/rewarded"};
}

}  // namespace corvadine::content
