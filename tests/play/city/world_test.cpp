/*
 * Checks the city as a whole: streaming of its blocks, ground and walls, the clock with its night
 * lights, sky and sea, a traffic light that breaks, and the cost of drawing. The tests place the
 * player, a car or the hour, let frames run, and then read live objects or the statistics of a
 * composed frame. What the helpers find depends on what is loaded round the player, so he has to
 * be moved first. The last two tests draw offscreen and compare the pictures themselves.
 */
#include <gmock/gmock.h>

#include "content/city/layout/layout.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/plan/island.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/profile/player_data.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/casts.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/occluders.h"
#include "platform/scene/scenes.h"
#include "support/play.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_character_controller.h"
#include "world/sky/object_lightmap.h"
#include "world/sky/sky_manager.h"
#include "world/sky/water_basic.h"
#include "world/streaming/light_hit_destroy.h"
#include "world/traffic/traffic_light.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using plan::groundLevel;
using plan::streetLevel;

constexpr int saloon = 101;

class City : public Play {
protected:
    static SkyManager& Sky() { return *SkyManager::Instance(); }

    // BlockAt gives an index into Blocks(), so the point has to lie within the plan's blocks.
    static bool BlockIsLoadedAt(Vec3 point) { return Scenes::IsLoaded(plan::Blocks()[plan::BlockAt(point)].name); }

    // The point's own height is ignored: the ray starts a metre above ground level and reaches ten
    // metres down. It sees terrain alone, so a car or a prop cannot pass for ground, and an empty
    // result means a hole.
    static std::optional<CastHit> GroundAt(Vec3 point) {
        return CastRay(point.WithY(groundLevel + 1), Vec3::down, 10, MaskOf(Layer::Terrain));
    }

    /// The share of the town's renderers that have a night lightmap.
    static float NightShare() {
        // The callers compare the share with a bool, so it must be exactly 0 or 1: a single
        // renderer left behind in a switch makes them fail. Some ObjectLightmap must be loaded, as
        // 0 / 0 equals neither.
        const auto all = FindAll<ObjectLightmap>();
        const auto lit = std::ranges::count_if(all, [](const ObjectLightmap* each) {
            return Graphics::FindLightmap(each->myRenderer->lightmapIndex)->night;
        });
        return static_cast<float>(lit) / static_cast<float>(all.size());
    }

    /// The standing prop with a traffic light that is nearest to a point.
    static TrafficLight& TrafficLightNear(Vec3 point) {
        // Needs at least one traffic light in the scene, because the nearest is dereferenced
        // straight away.
        const auto lights = FindAll<TrafficLight>();
        return **std::ranges::min_element(
            lights, {}, [&](const TrafficLight* light) { return Distance(light->position(), point); });
    }

    static bool ShowsALamp(const TrafficLight& light) {
        return light.redLight->IsActive() || light.yellowLight->IsActive() || light.greenLight->IsActive();
    }
};

TEST_F(City, LoadsAroundThePlayerAndStreamsUnderALongDrive) {
    // The street's middle runs at x = -10, and the two lanes lie the same offset to either side of
    // it.
    constexpr float lane = -10 + plan::laneOffset, backLane = -10 - plan::laneOffset;
    constexpr plan::Spot start{{lane, streetLevel, -200}, plan::north};
    OpenMenu();
    Tap("Robbers");
    WaitUntil("the city", [] { return GameManager::Instance(); });
    // The spawn has to be set in this gap, after the game manager exists and before the loading
    // ends, so that the city loads round this place from the start.
    Game().SetNextSpawn(start.Offset(7.5f, 1.2f, 0), {});
    WaitForTextToGo("Loading");
    for (const plan::Block& block : plan::Blocks()) {
        // Checks both ways: a near block that is missing fails, and so does a far one that is
        // loaded.
        EXPECT_EQ(Scenes::IsLoaded(block.name), Distance(block.Pivot(), Here()) < 500) << block.name;
    }

    WaitForControl();
    EmptyTheStreets();
    EnterVehicle(PlaceVehicle(saloon, start));
    int holes = 0;
    // Looks 60 metres ahead of the car in each frame, so the road must be there before the car is.
    // Wherever the plan has a road, the ray has to meet terrain tagged as road; a miss or another
    // tag adds one. The first return keeps Vehicle() from being asked for while he is on foot.
    beforeEachFrame.emplace_back([&] {
        if (!Controller().IsInVehicle()) return;
        const Vec3 ahead = Here() + Vehicle().transform().Forward() * 60;
        if (!plan::IsRoad(ahead)) return;
        const auto ground = GroundAt(ahead);
        holes += !ground || !ground->HasTag(Tag::Road);
    });
    // From -200 to 440 is 640 metres, beyond the 500 within which blocks were loaded at the start,
    // so the first block has to go.
    DriveTo({lane, streetLevel, 440}, 150);
    Halt();
    EXPECT_FALSE(BlockIsLoadedAt(start.position));

    MoveVehicle({{backLane, streetLevel, 440}, plan::south});
    // Ends 40 metres from where the drive began, so the block that went has to be back.
    DriveTo({backLane, streetLevel, -160}, 150);
    Halt();
    EXPECT_TRUE(BlockIsLoadedAt(start.position));
    // A car that had dropped through a missing road would be far below this.
    EXPECT_NEAR(Here().y, streetLevel, 1);
    EXPECT_EQ(holes, 0);
}

TEST_F(City, HasGroundEverywhereAndWallsThatStopThePlayer) {
    // Four cells by five cover the island. A step of 6.1 gives 41 points along a side, from 0 to
    // 244, and so 1681 rays for a cell.
    constexpr float cell = 250, step = 6.1f;
    StartAs(Robber);
    EmptyTheStreets();
    KeepAlive();
    for (float cellZ = -350; cellZ < 800; cellZ += cell) {
        for (float cellX = -500; cellX < 430; cellX += cell) {
            const Vec3 middle{cellX + cell / 2, 0, cellZ + cell / 2};
            // From up here he has the ground of the whole cell, and does not drown.
            PlacePlayer({middle.WithY(60)});
            for (float z = cellZ; z < cellZ + cell; z += step) {
                for (float x = cellX; x < cellX + cell; x += step) {
                    const Vec3 point{x, 0, z};
                    const auto ground = GroundAt(point);
                    // Ground close to the expected level passes at once. Where it is missing, or
                    // too high or too low, the point is accepted only if the plan has no land
                    // there.
                    if (ground && std::abs(ground->point.y - groundLevel) < 0.2f) continue;
                    ASSERT_FALSE(plan::IsLand(point)) << "a hole at " << testing::PrintToString(point);
                }
            }
        }
    }

    // Before a terrace of shops.
    PlacePlayer({{-172, groundLevel, -56}, plan::north});
    PressKey(Key::W);
    RunFor(2);
    // Two seconds at walking speed would take him some 12 metres, but the wall stops him after
    // about 1.7.
    EXPECT_NEAR(Here().z, -54.3f, 0.4f);
}

TEST_F(City, TheClockRunsAndSwitchesTheNightLights) {
    StartAs(Robber, plan::Spot{{-30, groundLevel, -56}, plan::west});
    EmptyTheStreets();
    VehicleInfo& car = PlaceVehicle(saloon, {{-34, streetLevel, -63}, plan::west});
    EnterVehicle(car);
    TapKey(Key::M);
    SetHour(17.5f);
    // From 17:30 to 18:30 takes 50 seconds, so a minute of the clock lasts about 0.83. The extra
    // 0.2 carries it safely past the change.
    RunFor(50.2f);
    EXPECT_TRUE(Shows("18 : 30"));

    // Pins a switch to a single minute: the old state must still hold when the first text shows,
    // and the new one soon after the second. The car's lights have to follow the same minute as
    // the town's.
    const auto expectSwitchAt = [&](const char* before, const char* after, bool on) {
        WaitForText(before);
        EXPECT_EQ(NightShare(), !on);
        EXPECT_EQ(car.NightLightsOn(), !on);
        WaitForText(after);
        // Shorter than a minute of the clock, so the lights are read within the minute they switch
        // in.
        RunFor(0.2f);
        EXPECT_EQ(NightShare(), on);
        EXPECT_EQ(car.NightLightsOn(), on);
    };
    expectSwitchAt("18 : 41", "18 : 42", true);
    // 23.98 is a little before 23:59, and 0.02 of an hour passes in one second, so midnight
    // arrives within the wait of two.
    SetHour(23.98f);
    WaitForText("00 : 00", 2);
    SetHour(5.5f);
    expectSwitchAt("05 : 35", "05 : 36", false);
}

TEST_F(City, TheSkyBlendsThroughDuskAndAnInteriorStaysBright) {
    StartAs(Robber, OutsideOf(plan::SiteId::Casino));
    EmptyTheStreets();
    // A reference to the live environment, so the readings below follow each change of the hour.
    const Lighting& light = Graphics::Environment();
    // Dusk runs from 18 to 19 and dawn from 5 to 6. At 18.25 a quarter of the change is done: the
    // equator goes from 1 towards 0.6 and stands at 0.9, the exposure from 1.5 towards 5 and
    // stands at 2.375. The thickness waits for the second half of dusk, so at 18.75 it is halfway
    // from 0.8 to 0.15, at 0.475. At dawn it takes the whole hour: 0.3125 at 5.25. The rows must
    // keep their order, as some values depend on the row before.
    const struct {
        float hour, equator, skyBlue, fog, thickness, exposure, clouds;
        bool stars;
    } cases[] = {
        {12, 1, 0.75f, 1, 0.8f, 1.5f, 1, false},
        {18.25f, 0.9f, 0.7f, 0.85f, 0.8f, 2.375f, 0.75f, false},
        {18.75f, 0.7f, 0.6f, 0.55f, 0.475f, 4.125f, 0.25f, true},
        {19, 0.6f, 0.55f, 0.4f, 0.15f, 5, 0.2f, true},
        // Early dusk leaves the atmosphere as it was: after a jump back from the night, the night's.
        {18.25f, 0.9f, 0.7f, 0.85f, 0.15f, 2.375f, 0.75f, true},
        {5.25f, 0.7f, 0.6f, 0.55f, 0.3125f, 4.125f, 0.25f, true},
        {6, 1, 0.75f, 1, 0.8f, 1.5f, 1, false},
    };
    for (const auto& at : cases) {
        SCOPED_TRACE(at.hour);
        Sky().SetTime(at.hour, true);
        RunFrames(4);
        EXPECT_EQ(Sky().GetTime(), at.hour);
        EXPECT_NEAR(light.ambientEquator.g, at.equator, 1e-3);
        EXPECT_NEAR(light.ambientSky.b, at.skyBlue, 1e-3);
        // Measured against the sky's own fog colour, so the expected share holds whichever colour
        // is set there.
        EXPECT_NEAR(light.fogColor.g / Sky().fogColor.g, at.fog, 1e-3);
        EXPECT_NEAR(light.skybox->GetFloat("_AtmosphereThickness"), at.thickness, 1e-3);
        EXPECT_NEAR(light.skybox->GetFloat("_Exposure"), at.exposure, 1e-3);
        EXPECT_NEAR(Sky().cloudsMat->GetColor("_EmisColor").r, at.clouds, 1e-3);
        EXPECT_EQ(Sky().skydomeNight->IsActive(), at.stars);
    }
    // Both ends of the night are among these hours, 19 and 5, where the sun stands nearest to the
    // horizon.
    for (float hour : {19.f, 21.f, 0.f, 3.f, 5.f}) {
        SetHour(hour);
        EXPECT_LT(Graphics::Current().ComposeFrame().towardsSun.y, -0.2f)
            << "the sun is well below the sea at " << hour;
    }

    // At this hour the equator outside is at the night's 0.6, so white can come only from the
    // interior, and leaving must bring the 0.6 back.
    SetHour(1);
    EnterSite(plan::SiteId::Casino);
    RunFor(1);
    EXPECT_EQ(light.ambientEquator, Color::white);
    Shot("city-interior-at-night");
    LeaveSite(plan::SiteId::Casino);
    EXPECT_FLOAT_EQ(light.ambientEquator.g, 0.6f);
}

TEST_F(City, TheSeaRollsOnAtTheIslandsFarthestCorner) {
    StartAs(Robber);
    KeepAlive();
    PlacePlayer({{400, 60, 780}});
    const auto waters = FindAll<WaterBasic>();
    // The sea is the water whose smallWater is false. The lookup can come back empty, hence the
    // assertion before it is used.
    const auto sea = std::ranges::find(waters, false, &WaterBasic::smallWater);
    ASSERT_NE(sea, waters.end());
    RunFor(1);
    // Kept as a copy, so that it can be compared with the material's value a second later.
    const Vec4 waves = (*sea)->mat->GetVector("_WaveOffset");
    RunFor(1);
    EXPECT_NE((*sea)->mat->GetVector("_WaveOffset"), waves);
}

TEST_F(City, ATrafficLightHoldsAgainstANudgeAndBreaksUnderAHit) {
    constexpr Vec3 junction{-10, streetLevel, 200};
    StartAs(Robber, plan::Spot{junction + Vec3{9, 0.15f, 16}, plan::south});
    EmptyTheStreets();
    RunFor(2);
    TrafficLight& light = TrafficLightNear(junction + Vec3{8, 0, 11});
    LightHitDestroy& prop = *light.destroyInfo;
    // Copied before the car touches anything, as the later checks measure from where the prop
    // first stood.
    const Vec3 foot = prop.position();
    const MeshRenderer& mesh = *prop.meshCombined->meshFilter;
    ASSERT_TRUE(ShowsALamp(light));

    // Square on, from across the road.
    EnterVehicle(PlaceVehicle(saloon, {foot + Vec3{-3.6f, -0.15f, 0}, plan::east}));
    // A push of 3 metres a second with no throttle: enough to reach the post, too little to break
    // it.
    Vehicle().Body().SetVelocity({3, 0, 0});
    RunFor(2);
    EXPECT_FALSE(prop.IsDestroyed());
    // The position is that of the car's middle, so its nose has come up against the post and gone
    // no further.
    EXPECT_LT(Here().x, foot.x - 1.5f);
    // Sixteen metres give the car room to gather the speed that the nudge lacked.
    MoveVehicle({foot + Vec3{-16, -0.15f, 0}, plan::east});
    EXPECT_TRUE(Near(prop.position(), foot));

    PressKey(Key::W);
    WaitUntil("the crash", [&] { return prop.IsDestroyed(); }, 5);
    ReleaseKey(Key::W);
    Object& wreck = *prop.object().FindChild("Wreck");
    EXPECT_TRUE(wreck.Get<AudioSource>()->IsPlaying());
    EXPECT_FALSE(ShowsALamp(light));
    // The props share one combined mesh, and breaking one takes its run out of the indices shown,
    // while the shared mesh keeps them. Despite its name, triangles counts entries of the index
    // list here.
    EXPECT_EQ(std::ssize(mesh.ShownMesh()->indices), std::ssize(mesh.SharedMesh()->indices) - prop.triangles);
    RunFor(0.3f);
    EXPECT_GT(Kph(), 8) << "the car ploughs on";
    Shot("city-traffic-light-breaks");
    RunFor(0.7f);
    for (const Object* piece : wreck.Children()) EXPECT_GT(Distance(piece->position(), foot), 1);

    // The next prop's run has moved up, so that breaking it takes away its own triangles.
    int start = 0;
    // The runs must follow one another without a gap: with lengths of 300, 240 and 90 they start
    // at 0, 300 and 540. exchange gives the expected start and moves it on by the length of this
    // run.
    for (const LightHitDestroy* other : prop.meshCombined->props) {
        EXPECT_EQ(other->triangleIndex, std::exchange(start, start + other->triangles));
    }

    // Far enough for the prop to be switched off. Its object is kept, so the references taken
    // above still serve, and the break has to outlast the return.
    MoveVehicle({junction + Vec3{2, 0, 260}, plan::north});
    WaitUntil("it to stream out", [&] { return !prop.object().IsActive(); }, 5);
    MoveVehicle({junction + Vec3{2, 0, 40}, plan::north});
    WaitUntil("it to stream in", [&] { return prop.object().IsActive(); }, 5);
    EXPECT_FALSE(prop.cols.front()->IsEnabled()) << "no unseen wall is left";
    EXPECT_FALSE(ShowsALamp(light));
}

TEST_F(City, EveryDistrictKeepsTheDrawingBudgetOnLowGraphics) {
    const struct {
        const char* name;
        plan::Spot spot;
    } views[] = {
        {"downtown", {{-19, groundLevel, 191}, 62}},  {"shops", {{-172, groundLevel, -57}, 96}},
        {"housing", {{-225, groundLevel, 101}, 280}}, {"harbour", {{89.5f, groundLevel, -141}, 176}},
        {"park", {{-205, groundLevel, 255}, 20}},     {"beach", {{-362, groundLevel, 215}, 150}},
    };
    OpenMenu();
    // Low comes last, so it is the preset in force when the city starts.
    for (int preset : {PlayerData::HighGraphics, PlayerData::LowGraphics})
        PlayerData::Instance()->ToggleBoolSetting(preset);
    StartAs(Robber);
    // Confirms that the low preset took hold; without it the counts below could belong to another
    // one.
    EXPECT_TRUE(Sky().skydomeLow->IsActive());
    EXPECT_FALSE(Graphics::Current().ComposeFrame().sunGlints);
    for (const auto& [name, spot] : views) {
        PlacePlayer(spot);
        RunFor(2);
        for (const auto& [time, hour] : {std::pair{"noon", 12.f}, {"dusk", 18.2f}, {"midnight", 0.f}}) {
            SetHour(hour);
            const DrawStatistics drawn = Graphics::Current().ComposeFrame().Statistics();
            // The lower bound guards against an empty or half-loaded view, which would keep any
            // budget.
            EXPECT_THAT(drawn.triangles, testing::AllOf(testing::Gt(15'000), testing::Le(80'000))) << name;
            EXPECT_LE(drawn.drawCalls, 250) << name;
            Shot(fmt::format("city-{}-{}", name, time));
        }
    }
    PlacePlayer({{-150, 150, 20}});
    SetHour(12);
    ShotFrom("city-from-above", Here(), {20, 0, 260});
    // High above the town the background fog is stretched to forty times its height. Back on the
    // ground it has to return to its own size, with its foot at the level of the sea.
    EXPECT_EQ(Sky().backgroundFog->transform().LocalScale(), (Vec3{1, 40, 1}));
    PlacePlayer(views[0].spot);
    RunFor(4);
    EXPECT_EQ(Sky().backgroundFog->transform().LocalScale(), Vec3::one);
    EXPECT_FLOAT_EQ(Sky().backgroundFog->position().y, plan::seaLevel);
    SetHour(18.5f);
    EXPECT_EQ(Sky().lowSkyboxMat->GetColor("_Color"), Sky().lowEveColor);
}

/// Draws, so that what a player would see can be measured.
class DrawnCity : public City {
protected:
    // Set in the constructor, before a test can open the menu or start the game, so that there are
    // pictures to take.
    DrawnCity() { options.display = EngineOptions::Display::Offscreen; }

    /// Two neighbouring lanterns of a pavement in the housing, where the houses stand farthest back from the gap
    /// between them, which only the lanterns could light.
    static std::pair<plan::Spot, plan::Spot> QuietestLanterns() {
        std::optional<std::pair<plan::Spot, plan::Spot>> best;
        float bestRoom = 0;
        for (const content::town::Quarter& quarter : content::town::Quarters()) {
            // Some quarters have no lot, and that has to be ruled out before its district is read.
            if (!quarter.lot || quarter.lot->district != plan::District::Housing) continue;
            for (const content::town::Prop& a : quarter.props) {
                for (const content::town::Prop& b : quarter.props) {
                    using content::town::PropKind;
                    // Equal yaws keep the pair on the same side of a street. The lower limit of 20
                    // below also rules out a lantern paired with itself.
                    if (a.kind != PropKind::Lantern || b.kind != PropKind::Lantern || a.spot.yaw != b.spot.yaw)
                        continue;
                    const float apart = Distance(a.spot.position, b.spot.position);
                    if (apart < 20 || apart > 35) continue;
                    const Vec3 gap = (a.spot.position + b.spot.position) / 2;
                    // Starts at the largest float so that the first house sets it. A quarter
                    // without houses keeps this value and beats the others.
                    float room = std::numeric_limits<float>::max();
                    for (const content::town::Building& building : quarter.buildings) {
                        const plan::Area& area = building.Footprint();
                        // Clamping gives the point of the house nearest to the gap. With the gap
                        // at x = 10 and a house from 14 to 20, x differs by 4; if z lies within
                        // the house, the room is 4. A gap inside a house gives 0 and is never
                        // chosen.
                        room = std::min(room, Length(Vec2{gap.x - Clamp(gap.x, area.minX, area.maxX),
                                                          gap.z - Clamp(gap.z, area.minZ, area.maxZ)}));
                    }
                    if (room > bestRoom) best = {a.spot, b.spot}, bestRoom = room;
                }
            }
        }
        // Throws if no pair fits, which ends the test instead of measuring at a made-up place.
        return best.value();
    }

    /// The mean of the channels in the middle of the picture.
    static float MiddleBrightness(const Bitmap& picture) {
        // Four pixels to each side of the middle make a square of nine by nine, 81 in all, which
        // evens out the grain of a texture.
        constexpr int reach = 4;
        float sum = 0;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const Color seen = picture.At(picture.Width() / 2 + x, picture.Height() / 2 + y).ToColor();
                sum += (seen.r + seen.g + seen.b) / 3;
            }
        }
        return sum / Square(2 * reach + 1);
    }
};

TEST_F(DrawnCity, AHeistBuiltOverItsRoomsHidesWhatIsBehindItAndNothingThatShows) {
    content::MeshBuilder box;
    // Three metres a side, so lifted by 1.5 it stands on the ground, as it does behind the
    // buildings below.
    box.Box({}, Vec3::one * 3, Color::red);
    const MeshPtr cube = box.Build();
    OpenMenu();
    StartAs(Robber);
    int solid = 0;
    for (const plan::Site& site : plan::Sites()) {
        if (!site.hasInterior) continue;
        ++solid;
        const Vec3 middle = site.building.CenterAt(site.front.y);
        // Points from the door into the building, level with the ground. The places below are
        // measured along it.
        const Vec3 in = Normalized((middle - site.front).WithY(0));
        // He stands by the door with his back to it, so that only the camera below sees the building.
        PlacePlayer({site.front - in * 10, YawOf(-in)});
        EmptyTheStreets();
        RunFor(2);
        Object* facade = FindObject(fmt::format("{} facade", site.name));
        ASSERT_TRUE(facade && facade->Get<Occluders>()) << site.name;
        // Four metres beyond the back wall, so the near face of the cube stays 2.5 metres clear of
        // the building.
        Object& behind = NewObject("Behind", middle + in * (site.building.Depth() / 2 + 4) + Vec3{0, 1.5f, 0});
        behind.Add<MeshRenderer>(cube, content::SolidMaterial());
        const Vec3 eye = site.front - in * 40 + Vec3{0, 1.7f, 0};
        Object& stand = NewObject("Onlooker", eye, Quat::LookRotation(middle + Vec3{0, site.height / 2, 0} - eye));
        stand.Add<Camera>().depth = 10;
        // What the cube adds to the picture's triangles.
        const auto drawn = [&] {
            // Frames composed and thrown away, so that a cube or an occluder switched just before
            // has taken effect when the counting starts. The cube is active again on return, as
            // the pictures need it.
            for (int settle = 0; settle < 3; ++settle) Graphics::Current().ComposeFrame();
            const int with = Graphics::Current().ComposeFrame().Statistics().triangles;
            behind.SetActive(false);
            const int without = Graphics::Current().ComposeFrame().Statistics().triangles;
            behind.SetActive(true);
            return with - without;
        };

        // With the occluder on, the cube must not be drawn at all.
        EXPECT_EQ(drawn(), 0) << site.name << ": the cube behind it is drawn";
        const Bitmap hidden = engine->TakePicture().value();
        facade->Get<Occluders>()->SetEnabled(false);
        // The full count proves that the cube stands in view and that the occluder alone had kept
        // it out; otherwise the zero above could come from bad aim.
        EXPECT_EQ(drawn(), cube->TriangleCount()) << site.name << " without its occluder";
        const Bitmap open = engine->TakePicture().value();
        facade->Get<Occluders>()->SetEnabled(true);
        // Leaving the cube out may save work but must not change the picture, so not one pixel may
        // differ.
        int differing = 0;
        for (int y = 0; y < open.Height(); ++y) {
            for (int x = 0; x < open.Width(); ++x) differing += open.At(x, y) != hidden.At(x, y);
        }
        EXPECT_EQ(differing, 0) << site.name << ": what is drawn differs where it shows";
        // Switched off before they are destroyed, so that neither the cube nor the camera has a
        // part in the next site's pictures.
        for (Object* object : {&behind, &stand}) {
            object->SetActive(false);
            Destroy(*object);
        }
    }
    // Guards against a loop that skipped the sites and so passed without checking anything.
    EXPECT_GE(solid, 3);
}

TEST_F(DrawnCity, AtNightTheLampsLightThePavementAndWhoeverComesUnderThem) {
    const auto [lantern, next] = QuietestLanterns();
    // Towards the houses, clear of the furniture on the kerb.
    const Vec3 inwards = -lantern.Forward() * 1.5f;
    // A little off the middle of the gap, where the kerb has a bin or a hydrant.
    const Vec3 along = Normalized(next.position - lantern.position);
    const Vec3 underIt = lantern.position + inwards,
               between = (lantern.position + next.position) / 2 + along * 3 + inwards;
    OpenMenu();
    StartAs(Robber);
    // Out on the road, six metres from the gap, so that the place is loaded and he himself keeps
    // out of the measured pictures.
    PlacePlayer({between + lantern.Forward() * 6, lantern.yaw});
    EmptyTheStreets();
    SetHour(0);
    RunFor(1);

    // The hundredth of a metre keeps the view from pointing exactly straight down, where it would
    // have no defined upright.
    const auto fromAbove = [&](Vec3 point) { return PictureFrom(point + Vec3{0, 7, 0.01f}, point); };
    const float lit = MiddleBrightness(fromAbove(underIt)), dark = MiddleBrightness(fromAbove(between));
    // The night between the lamps is dark enough for them to stand out.
    EXPECT_GT(lit, 2.7f * dark) << "the pavement under a lantern, and between two";
    ShotFrom("city-lantern-from-above", underIt + Vec3{0, 14, 0.01f}, underIt);

    // Each stands under the lantern, and then in the dark between, and is seen from the road.
    const auto underAndBetween = [&](const char* name, Transform& body, float offRoad, float middle, float turn) {
        // The first reading is under the lantern, the second in the dark. Both spots start on the
        // line of the lanterns and move offRoad metres towards the houses; a negative value, as
        // for the car, moves them onto the road.
        float brightness[2];
        for (int place = 0; place < 2; ++place) {
            // Beside the post, which would hide him.
            const Vec3 foot = (place == 0 ? lantern.position + along : between - inwards) - lantern.Forward() * offRoad;
            body.SetPose(foot, Quat::Yaw(lantern.yaw + turn));
            RunFrames(2);
            // The camera looks from five metres out on the road side, at the height of the body's
            // middle, so that the body fills the measured centre.
            const Vec3 seen = foot + Vec3{0, middle, 0}, eye = seen + lantern.Forward() * 5;
            brightness[place] = MiddleBrightness(PictureFrom(eye, seen, 40));
            ShotFrom(fmt::format("city-{}-{}", name, place == 0 ? "under-a-lantern" : "between-lanterns"), eye, seen,
                     40);
        }
        EXPECT_GT(brightness[0], 1.3f * brightness[1]) << name;
    };
    underAndBetween("officer", ActorsManager::Instance()->SpawnStreetCop(underIt, {}, nullptr, 1, true)->transform(),
                    1.5f, 1.1f, 0);
    RigidBody& car = PlaceVehicle(saloon, {lantern.position + lantern.Forward() * 2.5f, lantern.yaw}).Body();
    // Kinematic, so that gravity and contacts do not shift the car from the poses it is given.
    car.SetKinematic(true);
    // A quarter turn from the lantern's heading sets the car along the street, with its side to
    // the camera.
    underAndBetween("car", car.transform(), -2.5f, 0.7f, 90);
}

}  // namespace
}  // namespace corvadine
