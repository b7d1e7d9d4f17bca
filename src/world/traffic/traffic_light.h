#pragma once

#include "world/traffic/road_checkpoint.h"

namespace corvadine {

class LightHitDestroy;

/// A traffic light in a streamed block. The colour lives on its checkpoint, which outlasts it; this only shows it.
class TrafficLight final : public Component {
public:
    /// The object that holds the lamps, for the prop to hide when it breaks.
    Ref<Object> lights;
    Ref<Object> redLight;
    Ref<Object> yellowLight;
    Ref<Object> greenLight;
    /// Indexes into the traffic manager's `intersections`, and into that one's `checkpoints`.
    int intersectionId = 0;
    int nearestCheckpoint = 0;
    Ref<LightHitDestroy> destroyInfo;

    /// A broken light shows no lamp.
    void SetColor(TrafficColor newColor);

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RoadCheckpoint> checkpoint;
};

}  // namespace corvadine
