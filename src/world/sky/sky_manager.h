#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class Material;
class ObjectLightmap;

/// The city's clock, and all that follows it: the sun, the sky, the ambient light, the fog and the night lights.
class SkyManager final : public Singleton<SkyManager> {
public:
    Ref<Object> Sun;
    /// The sun's disc and the coloured dome that stand in for the skybox below high graphics.
    Ref<Object> lowSun;
    Ref<Object> skydomeLow;
    Ref<Object> skydomeClouds;
    /// The stars and the moon.
    Ref<Object> skydomeNight;
    /// A bank of haze on the horizon, which is drawn up around a player who is high in the air.
    Ref<Object> backgroundFog;
    std::shared_ptr<Material> proSkyboxMat;
    std::shared_ptr<Material> lowSkyboxMat;
    std::shared_ptr<Material> cloudsMat;
    std::shared_ptr<Material> nightMat;

    Color lowDayColor, lowEveColor, lowNightColor;
    /// By day, on high graphics and below.
    Color fogColor, lowFogColor;
    /// Hours a second in single-player.
    float speed = 0.02f;
    /// The skybox's atmosphere thickness and exposure.
    float dayThick = 0.8f, nightThick = 0.15f;
    float dayExpo = 1.5f, nightExpo = 5;

    /// The switches that are live; they enter and remove themselves.
    std::vector<Ref<ObjectLightmap>> lightedObjects;

    /// In hours. With `freeze` the clock stays there.
    void SetTime(float time, bool freeze);
    /// In hours, 0 to 24.
    float GetTime() const { return currentTime; }
    void GetTime(int& hour, int& minute) const;
    /// The whole hours by which a clock that only goes forwards passed from one time of day to another, from 1 to 24:
    /// less than an hour later, it must have gone round once.
    static int WholeHoursBetween(float from, float to);
    /// The city's and the vehicles' night lights are on.
    bool LightsOn() const { return lightsOn; }
    /// Holds the ambient light at that of the day while the player is inside.
    void InteriorRenderLightAdjustments(bool inside);

private:
    enum class Phase { Night, Morning, Day, Evening };

    void Validate(Wiring& wiring) const override;
    void Start() override;
    void Update() override;

    Phase CurrentPhase() const;
    float Brightness() const;
    void FollowClock();
    void SunAdjustments();
    void SkyboxAdjustments();
    void SkydomeAdjustments();
    void RenderLightAdjustments();
    void LightmapsAdjustments();
    void FogAdjustments();
    void MoveBackgroundFog();

    float currentTime = 0;
    bool autoTimeChange = false;
    /// The steady phase, day or night, whose values are in place and need not be written again.
    std::optional<Phase> chill;
    bool lightsOn = false;
    bool inInterior = false;
    int frame = 0;
    Vec3 defBgFogPos;
    Vec3 defBgFogScale;
    /// Seconds until the fog body is home again.
    float adjustBackgroundFog = 0;
};

}  // namespace corvadine
