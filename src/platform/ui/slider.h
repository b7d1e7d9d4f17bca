#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// Picks a whole number by where a finger is along a track.
class Slider final : public Interactive {
public:
    int Value() const { return value; }
    /// Clamps to the range, and raises `changed` unless it has that value already.
    void SetValue(int newValue);
    void SetValueSilently(int newValue);

    Signal<int> changed;
    int minValue = 0;
    int maxValue = 100;
    /// The span of the range. `fill` and `handle` are its children, whose horizontal anchors follow the value.
    Ref<UiRect> track;
    Ref<UiRect> fill;
    Ref<UiRect> handle;

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override { SetValueSilently(value); }
    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    int value = 0;
};

}  // namespace corvadine
