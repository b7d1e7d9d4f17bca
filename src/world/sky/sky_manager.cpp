/*
 * Advances the clock each frame and, every third frame, brings the scene into line with it through
 * FollowClock. The hour gives a phase and a brightness from 0 to 1, by which the adjustments blend
 * their day and night values. The sun, the clouds and the lamps are looked at on every pass, the
 * rest while the light is changing and once more when day or night has settled. The background fog
 * runs on a countdown of its own.
 */
#include "world/sky/sky_manager.h"

#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_vehicles_streamer.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/time.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/sky/object_lightmap.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

// Hours of the day. The morning and the evening each last one.
constexpr float dawn = 5;
constexpr float midMorning = 5.5f;
constexpr float lightsOffTime = 5.6f;
constexpr float sunrise = 6;
constexpr float startTime = 14;
constexpr float sunset = 18;
constexpr float midEvening = 18.5f;
constexpr float lightsOnTime = 18.7f;
constexpr float nightfall = 19;
constexpr float hoursInDay = 24;

constexpr int framesBetweenAdjustments = 3;
constexpr float nightSunPitch = -14.923f;
constexpr float cloudDegreesPerHour = 4;
constexpr float nightCloudBrightness = 0.2f;
constexpr float nightFogBrightness = 0.4f;

constexpr Color dayEquator{1, 1, 1}, nightEquator{0.6f, 0.6f, 0.6f};
constexpr Color daySky{0.75f, 0.75f, 0.75f}, nightSky{0.75f, 0.75f, 0.55f};

/// Above this the player draws the fog body to him. It lets go halfway through its time, and then goes home.
constexpr float aloftHeight = 30;
constexpr float fogAdjustmentSeconds = 4;
constexpr Vec3 aloftFogScale{1, 40, 1};
constexpr Vec3 aloftFogOffset{0, -2, 0};

bool HighGraphics() {
    return PlayerData::Instance()->GetBoolSetting(PlayerData::HighGraphics);
}

Vec3 PlayerWhereabouts() {
    return PlayerPosition::Instance()->GetPlayerPosition();
}

void SetGlow(Material& material, float grey) {
    material.SetColor("_EmisColor", {grey, grey, grey});
}

void SetAmbientLight(float daylight) {
    Graphics::Environment().ambientEquator = Lerp(nightEquator, dayEquator, daylight);
    Graphics::Environment().ambientSky = Lerp(nightSky, daySky, daylight);
}

void SwitchVehicleLights(auto* streamer, bool on) {
    if (streamer) on ? streamer->ActivateVehiclesLights() : streamer->DeactivateVehiclesLights();
}

}  // namespace

void SkyManager::Validate(Wiring& wiring) const {
    wiring.Require(Sun, "Sun");
    wiring.Require(lowSun, "lowSun");
    wiring.Require(skydomeLow, "skydomeLow");
    wiring.Require(skydomeClouds, "skydomeClouds");
    wiring.Require(skydomeNight, "skydomeNight");
    wiring.Require(backgroundFog, "backgroundFog");
    wiring.Require(proSkyboxMat, "proSkyboxMat");
    wiring.Require(lowSkyboxMat, "lowSkyboxMat");
    wiring.Require(cloudsMat, "cloudsMat");
    wiring.Require(nightMat, "nightMat");
}

void SkyManager::Start() {
    // MoveBackgroundFog overwrites both, so the way home has to be noted before the first Update.
    defBgFogPos = backgroundFog->position();
    defBgFogScale = backgroundFog->transform().LocalScale();

    const bool high = HighGraphics();
    PlayerController::Instance()->SkyCamera->clear = high ? Camera::Clear::Skybox : Camera::Clear::SolidColor;
    cloudsMat->renderQueue = nightMat->renderQueue = high ? Material::transparentQueue : Material::backgroundQueue;
    lowSkyboxMat->renderQueue = Material::backgroundQueue;
    skydomeLow->SetActive(!high);
    lowSun->SetActive(!high);
    SetTime(startTime, false);
}

void SkyManager::SetTime(float time, bool freeze) {
    autoTimeChange = !freeze;
    currentTime = time;
    // chill still says Day during the evening, so a jump from 18.5 back to noon would otherwise
    // leave the evening's colours in place.
    chill.reset();
    // At night SunAdjustments keeps the pitch it finds, and a jump from noon would leave the sun
    // at 90 degrees.
    if (CurrentPhase() == Phase::Night) Sun->transform().SetLocalEulerAngles({nightSunPitch, 0, 0});
    FollowClock();
}

void SkyManager::GetTime(int& hour, int& minute) const {
    hour = FloorToInt(currentTime);
    minute = FloorToInt(std::fmod(currentTime * 60, 60.f));
}

int SkyManager::WholeHoursBetween(float from, float to) {
    // From 23 to 2 is 3 hours; from 10 to 10.5 the result is 0, which becomes 24.
    const int hours = FloorToInt(std::fmod(to - from + hoursInDay, hoursInDay));
    return hours > 0 ? hours : hours + static_cast<int>(hoursInDay);
}

void SkyManager::InteriorRenderLightAdjustments(bool inside) {
    inInterior = inside;
    // Called directly, because FollowClock leaves the ambient light alone once day or night has
    // settled.
    RenderLightAdjustments();
}

void SkyManager::Update() {
    if (autoTimeChange) {
        const MPClient* client = GameController::Instance()->isMultiplayer ? MPClient::Instance() : nullptr;
        // Until the server's information is there, a client runs at its own speed. At 0.02 hours a
        // second a day takes 24 / 0.02 = 1200 seconds.
        currentTime += Time::Delta() * (client && client->serverInfo ? client->serverInfo->timeSpeed : speed);
        if (currentTime > hoursInDay) currentTime = 0;
    }
    if (++frame == framesBetweenAdjustments) {
        frame = 0;
        if (autoTimeChange) FollowClock();
        const VehicleInfo* vehicle = PlayerController::Instance()->currentVehicle;
        if (PlayerWhereabouts().y > aloftHeight || (vehicle && vehicle->helicopter())) {
            // Renewed while the player is aloft, or in a helicopter at any height, so the
            // countdown runs out only after that has ended.
            adjustBackgroundFog = fogAdjustmentSeconds;
        }
    }
    if (adjustBackgroundFog > 0) MoveBackgroundFog();
}

SkyManager::Phase SkyManager::CurrentPhase() const {
    // Both ends of the night belong to it: 5 and 19 are Night, while 6 and 18 are Day.
    if (currentTime <= dawn || currentTime >= nightfall) return Phase::Night;
    return currentTime < sunrise ? Phase::Morning : currentTime > sunset ? Phase::Evening : Phase::Day;
}

/// 0 at night and 1 by day, with a ramp through the morning and the evening.
float SkyManager::Brightness() const {
    // At 18.75 the smaller difference is 19 - 18.75 = 0.25; at 2 it is -3, clamped to 0.
    return Clamp01(std::min(currentTime - dawn, nightfall - currentTime));
}

void SkyManager::FollowClock() {
    // The sun and the clouds go on moving in a settled phase, so they come before the early
    // return.
    SunAdjustments();
    LightmapsAdjustments();
    Transform& clouds = skydomeClouds->transform();
    clouds.Rotate({0, Time::Delta() * speed * cloudDegreesPerHour, 0});

    const Phase phase = CurrentPhase();
    if (chill == phase) return;
    SkyboxAdjustments();
    SkydomeAdjustments();
    RenderLightAdjustments();
    FogAdjustments();
    // Set after the pass, not before it: a ramp may stop at a brightness of 0.99, and the first
    // pass of the settled phase writes the exact end value.
    if (phase == Phase::Day || phase == Phase::Night) chill = phase;
}

void SkyManager::SunAdjustments() {
    Transform& sun = Sun->transform();
    if (CurrentPhase() == Phase::Night) {
        // It keeps its depth below the horizon, and swings round to where it will rise.
        const float hoursToDawn = (currentTime > sunrise ? hoursInDay : 0) + dawn - currentTime;
        // At 22 dawn is 24 + 5 - 22 = 7 hours off in a night of 10, which gives a yaw of 126
        // degrees; at dawn it is 0.
        sun.SetLocalEulerAngles(
            {sun.LocalEulerAngles().x, Lerp(0, 180, hoursToDawn / (hoursInDay + dawn - nightfall)), 0});
    } else {
        sun.SetLocalEulerAngles({currentTime / hoursInDay * 360 - 90, 0, 0});
    }
    sun.SetPosition({PlayerWhereabouts().x, 0, 0});
}

void SkyManager::SkyboxAdjustments() {
    const float brightness = Brightness();
    const bool evening = CurrentPhase() == Phase::Evening;
    // Doubled, the evening's brightness spans the whole range in the second half hour: at 18.5 it
    // is 2 x 0.5 = 1, so the thickness sets out from dayThick without a jump, and towards 19 it
    // nears 0.
    if (HighGraphics()) {
        // The evening's atmosphere is left alone for its first half hour.
        if (!evening || currentTime > midEvening)
            proSkyboxMat->SetFloat("_AtmosphereThickness",
                                   Lerp(nightThick, dayThick, evening ? 2 * brightness : brightness));
        proSkyboxMat->SetFloat("_Exposure", Lerp(nightExpo, dayExpo, brightness));
    } else if (!evening) {
        lowSkyboxMat->SetColor("_Color", Lerp(lowNightColor, lowDayColor, brightness));
    } else {
        const Color towards = currentTime <= midEvening ? lowDayColor : lowNightColor;
        // The weight is 1 at 18, 0 at 18.5 and 1 at 19, so the colour goes from day to evening and
        // on to night, and the two halves meet at lowEveColor.
        lowSkyboxMat->SetColor("_Color", Lerp(lowEveColor, towards, 2 * std::abs(currentTime - midEvening)));
    }
}

void SkyManager::SkydomeAdjustments() {
    SetGlow(*cloudsMat, std::max(Brightness(), nightCloudBrightness));
    const Phase phase = CurrentPhase();
    if (phase == Phase::Day || phase == Phase::Night) {
        skydomeNight->SetActive(phase == Phase::Night);
        if (!HighGraphics()) lowSun->SetActive(phase == Phase::Day);
    } else if (currentTime > midEvening || currentTime < midMorning) {
        skydomeNight->SetActive(true);
        SetGlow(*nightMat, 1 - Brightness());
    }
}

void SkyManager::RenderLightAdjustments() {
    SetAmbientLight(inInterior ? 1 : Brightness());
}

void SkyManager::LightmapsAdjustments() {
    const bool dark = currentTime > lightsOnTime || currentTime <= lightsOffTime;
    // The exchange stores the new state as it tests the old, so the loops run once for each
    // switch. A lightmap that is enabled in between reads LightsOn for itself.
    if (std::exchange(lightsOn, dark) == dark) return;
    for (ObjectLightmap* lighted : lightedObjects) dark ? lighted->EnableNightLights() : lighted->EnableDayLights();
    SwitchVehicleLights(VehicleStreamer::Instance(), dark);
    if (const MPClient* client = MPClient::Instance()) SwitchVehicleLights(client->vehiclesStreamer.get(), dark);
}

void SkyManager::FogAdjustments() {
    const Color base = HighGraphics() ? fogColor : lowFogColor;
    Graphics::Environment().fogColor = base.Shaded(Lerp(nightFogBrightness, 1, Brightness())).WithAlpha(1);
}

void SkyManager::MoveBackgroundFog() {
    adjustBackgroundFog -= Time::Delta();
    const bool following = adjustBackgroundFog > fogAdjustmentSeconds / 2;
    const Vec3 goal = following ? PlayerWhereabouts() + aloftFogOffset : defBgFogPos;
    Transform& fog = backgroundFog->transform();
    fog.SetLocalScale(following ? aloftFogScale : defBgFogScale);
    // Each frame covers a share Time::Delta() of what is left, so after two seconds about 13
    // percent of the way remains. The call that ends the countdown puts the fog exactly home.
    fog.SetPosition(adjustBackgroundFog > 0 ? Lerp(fog.Position(), goal, Time::Delta()) : defBgFogPos);
}

}  // namespace corvadine
