/*
 * Registers a view builder for each of two advert formats. Both builders make a canvas of their
 * own in the adverts' order and hand back its object, and only the interstitial offers the player
 * a way to close it.
 */
#include "content/kit/widgets.h"
#include "core/custom_ads_manager.h"
#include "platform/input/bindings.h"
#include "platform/services/placeholder_adverts.h"
#include "support/play.h"

namespace corvadine {

void Play::FillEveryAdvert() {
    using namespace content;
    PlaceholderAdverts::SetView(AdvertFormat::Interstitial, [](PlaceholderAdverts::Close close) -> Object& {
        Canvas& canvas = AddCanvas(nullptr, "Advert", theme::order::adverts);
        AddScrim(canvas, "Scrim").object().Add<CoversTheGame>();
        const DialogParts card = AddDialog(canvas, "Card", {420, 260}, "Advertisement");
        // The handler holds its own copy of `close`, as the builder's parameter is gone by the
        // time of the click.
        AddCloseButton(card).WithKey(Key::Escape).Does([close] { close(false); });
        return canvas.object();
    });
    PlaceholderAdverts::SetView(AdvertFormat::Banner, [](const PlaceholderAdverts::Close&) -> Object& {
        Canvas& canvas = AddCanvas(nullptr, "Advert", theme::order::adverts);
        AddPanel(canvas, "Banner", Place::At(Align::Top, {0, -4}, {320, 50}));
        return canvas.object();
    });
}

}  // namespace corvadine
