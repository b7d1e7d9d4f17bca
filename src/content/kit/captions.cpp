/*
 * Adds small labels to other widgets: a caption above a slider, and a key cap that is sized to its
 * text.
 */
#include "content/kit/captions.h"

namespace corvadine::content {

CaptionedSlider AddCaptionedSlider(Under parent, std::string name, const Place& place, int minValue, int maxValue) {
    Slider& slider = AddSlider(parent, std::move(name), place, minValue, maxValue);
    return {slider, AddLabel(slider, "Caption", Place::TopBand(-22, 22), "",
                             {.size = theme::buttonSize, .align = Align::Left})};
}

void AddKeyCap(Image& face, std::string key, Align from, Vec2 offset) {
    const TextFormat format{.size = 8.5f, .wrap = false, .shrink = false};
    // Leaves 7 units around the text but never goes below a 12 by 12 square: text 4 wide gives 12,
    // text 10 wide gives 17. It must be measured before `key` is moved away below.
    const float width = std::max(LayOutText(key, format, {}).extent.x + 7, 12.f);
    const Place place = Place::Around(from, offset, {width, 12});
    Image& cap = AsTrimming(AddImage(face, "KeyCap", place, theme::BarShape(), theme::panel));
    AsTrimming(AddLabel(cap, "Key", Place::Filling(), std::move(key), format));
}

}  // namespace corvadine::content
