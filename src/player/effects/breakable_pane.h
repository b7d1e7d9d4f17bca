#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace corvadine {

class Collider;
class TheGlassBreak;

/// A pane of a shop window. Whole, it stops whoever walks or drives into it, and gunmen do not see through it. A shot
/// that strikes it shatters it and goes on through, since whoever shoots at somebody behind clear glass expects to hit
/// him; from then on both sides see and shoot through the empty frame. It is whole again once the player is too far
/// away to see it mended.
class BreakablePane final : public Component {
public:
    /// On this object.
    Ref<Collider> glass;
    /// What is drawn of it.
    Ref<Object> pane;
    Ref<TheGlassBreak> shattering;
    float mendBeyondMetres = 100;

    /// Shatters a whole pane where it was struck, and says whether it was whole.
    bool Shatter(Vec3 point);
    bool IsWhole() const;

private:
    void Validate(Wiring& wiring) const override;
    /// It was away from the player meanwhile.
    void OnEnable() override;
    Routine MendOutOfSight();
    void Mend();

    RoutineHandle mending;
};

}  // namespace corvadine
