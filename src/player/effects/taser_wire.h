#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class LineRenderer;

/// A pooled wire that flies from the taser, sags and fades. It is free while its line is hidden.
class TaserWire final : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    /// How many times a second its tip could cover the taser's reach.
    float wireSpeed = 1;

    void Deploy(Vec3 start, Vec3 end);
    bool IsFree() const;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(lineRenderer, "lineRenderer"); }
    Routine Fly(Vec3 start, Vec3 end);
    void Draw(Vec3 from, Vec3 to, float opacity);
};

}  // namespace corvadine
