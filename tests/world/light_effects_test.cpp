/*
 * Checks a flickering lamp and moving water against a player who stands still at the origin.
 * Distance is set by placing the lamp or pond along x, and frames are run so that the effect can
 * write its result to the flare's colour or the material, where the test reads it.
 */
#include "idle_proxy.h"
#include "platform/render/lens_flare.h"
#include "platform/render/material.h"
#include "platform/scene/time.h"
#include "support/engine/engine_test.h"
#include "world/sky/flickering_light.h"
#include "world/sky/water_basic.h"

namespace corvadine {
namespace {

/// The player stands at the origin.
class LightEffects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddIdleProxy();
    }
};

TEST_F(LightEffects, AFlareFollowsItsWaveAndFadesWithDistance) {
    using enum FlickeringLight::WaveForm;
    Object& lamp = NewObject("Lamp", {50, 0, 0});
    LensFlare& flare = lamp.Add<LensFlare>(nullptr);
    FlickeringLight& light = lamp.Add<FlickeringLight>();
    light.frequency = 1;
    const struct {
        FlickeringLight::WaveForm waveform;
        float phase, value;
    } cases[] = {{sin, 0.25f, 1}, {tri, 0, -1},        {tri, 0.5f, 1},
                 {sqr, 0.5f, -1}, {saw, 1.25f, 0.25f}, {inv, 0.25f, 0.75f}};
    // No frame runs between the cases, so only waveform and phase differ. A phase of 1.25 drops
    // its whole cycle: saw gives 0.25, and inv at 0.25 gives 1 - 0.25 = 0.75.
    for (const auto& [waveform, phase, value] : cases) {
        light.waveform = waveform;
        light.phase = phase;
        EXPECT_NEAR(light.EvalWave(), value, 1e-4) << static_cast<int>(waveform) << " at " << phase;
    }

    // Without amplitude the wave stays at baseStart, 0.8. Half of that is left at a distance of 50
    // and nothing at 71, until mainMenu takes distance out of it.
    light.amplitude = 0;
    light.baseStart = 0.8f;
    RunFrames(3);
    EXPECT_FLOAT_EQ(flare.color.r, 0.4f);
    lamp.transform().SetPosition({71, 0, 0});
    RunFrames(3);
    EXPECT_EQ(flare.color.r, 0);
    light.mainMenu = true;
    RunFrames(3);
    EXPECT_FLOAT_EQ(flare.color.r, 0.8f);
}

TEST_F(LightEffects, WavesRunOnForwardsWhileThePlayerIsNear) {
    const auto material = std::make_shared<Material>();
    material->SetVector("WaveSpeed", {20, -20, 0, 0});
    material->SetFloat("_WaveScale", 0.5f);
    Object& pond = NewObject("Pond", {101, 0, 0});
    Assemble([&] {
        WaterBasic& water = pond.Add<WaterBasic>();
        water.mat = material;
        water.smallWater = true;
    });
    RunFor(1);
    EXPECT_EQ(material->GetVector("_WaveOffset"), Vec4{});

    pond.transform().SetPosition({99, 0, 0});
    RunFor(1.5f);
    EXPECT_NEAR(material->GetVector("_WaveOffset").x, 0.25f, 0.01f);
    // The two speeds are opposite, and offsets are kept between 0 and 1, so -0.25 appears here as
    // 0.75.
    EXPECT_NEAR(material->GetVector("_WaveOffset").y, 0.75f, 0.01f);
    EXPECT_EQ(pond.position().y, 0);
}

}  // namespace
}  // namespace corvadine
