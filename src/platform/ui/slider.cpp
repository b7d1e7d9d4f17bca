/*
 * Keeps a whole number within a range and shows it through the anchors of the fill and the handle.
 * A finger's place along the track goes through the same setter as a value from code.
 */
#include "platform/ui/slider.h"

namespace corvadine {

void Slider::Validate(Wiring& wiring) const {
    wiring.Require(track, "track");
    wiring.Require(fill, "fill");
    wiring.Require(handle, "handle");
    // Equal ends would make SetValueSilently divide by zero.
    wiring.Require(minValue < maxValue, "maxValue");
}

void Slider::SetValue(int newValue) {
    const int before = value;
    SetValueSilently(newValue);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueSilently(int newValue) {
    value = std::clamp(newValue, minValue, maxValue);
    const float share = static_cast<float>(value - minValue) / static_cast<float>(maxValue - minValue);
    fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const UiFrame frame = track->Frame();
    const float share = InverseLerp(frame.min.x, frame.max.x, frame.ToLocal(pointer.position).x);
    // With a range of 10 to 20, a share of 0.37 gives 10 + 4 = 14.
    SetValue(minValue + RoundToInt(share * static_cast<float>(maxValue - minValue)));
}

}  // namespace corvadine
