#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class Renderer;

/// Gives a renderer its day or its night lightmap, as the sky says.
class ObjectLightmap final : public Component {
public:
    static constexpr int none = -1;

    Ref<Renderer> myRenderer;
    int mapDayIndex = none;
    int mapNightIndex = none;
    Vec4 mapDayScale;
    Vec4 mapNightScale;
    /// Takes the day lightmap when it appears at night and has none for the night.
    bool alwaysDay = false;

    void EnableNightLights();
    void EnableDayLights();
    void DisableLights();

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvadine
