#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace corvadine {

/// A sprite, tinted by the colour. Without a sprite it is a plain rectangle.
class Image final : public Widget {
public:
    /// From where a partly filled image grows. The round fills start at twelve o'clock.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }

    /// The share that is drawn. Kept as given and clamped when drawn.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = share; }

    FillFrom fillFrom = FillFrom::Left;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool keepsAspect = false;

    void Draw(Brush& brush) const override;

private:
    SpritePtr sprite;
    float fill = 1;
};

}  // namespace corvadine
