/*
 * Sets up what the whole city shares and no single block owns: streaming, sky, lightmaps, skyline,
 * water and the warming of materials. BuildWorld runs the helpers in turn, and all they make hangs
 * under one World object, but for the two streamers, which stand by themselves. One CityLight is
 * made along the way and lent to the skyline, the lamplight and the warm-up. PrepareWorld is a
 * separate step that goes through the props of each quarter.
 */
#include "content/city/city.h"
#include "content/city/props/prop_types.h"
#include "content/city/scenery.h"
#include "content/city/sea.h"
#include "content/city/sky.h"
#include "content/city/town_materials.h"
#include "content/kit/models.h"
#include "content/scenes/city_scene.h"
#include "core/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/lightmap_set.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/specular_light.h"
#include "world/sky/lightmaps_info.h"
#include "world/sky/sky_manager.h"
#include "world/streaming/map_streamer.h"
#include "world/streaming/materials_warming.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine::content {
namespace {

using namespace town;

void AddStreamers(const CityScene& city) {
    SceneStreamer& streamer = NewObject("SceneStreamer").Add<SceneStreamer>();
    streamer.playerPosition = city.manager.playerPosition;
    // A block is listed by name and pivot alone; nothing of its contents is built here.
    for (const plan::Block& block : plan::Blocks()) streamer.scenes.push_back({block.name, block.Pivot()});
    NewObject("MapStreamer").Add<MapStreamer>();
}

void AddSkyManager(Object& world) {
    const Sky sky = AddSky(world);
    SkyManager& manager = world.AddChild("SkyManager").Add<SkyManager>();
    manager.Sun = sky.sun;
    manager.lowSun = sky.sunDisc;
    manager.skydomeLow = sky.dome;
    manager.skydomeClouds = sky.clouds;
    manager.skydomeNight = sky.stars;
    manager.backgroundFog = AddFogBank(world, IslandExtent().CenterAt(plan::seaLevel));
    manager.proSkyboxMat = sky.skyboxMaterial;
    manager.lowSkyboxMat = sky.domeMaterial;
    manager.cloudsMat = sky.cloudsMaterial;
    manager.nightMat = sky.starsMaterial;
    manager.lowDayColor = {0.25f, 0.52f, 0.9f};
    manager.lowEveColor = {0.24f, 0.22f, 0.48f};
    manager.lowNightColor = {0.035f, 0.055f, 0.16f};
    // One constant feeds both fog colours, so they start out equal.
    manager.fogColor = manager.lowFogColor = dayFogColor;
}

/// A vehicle keeps the world's light at night: this lightmap only makes its lamps shine.
void AddVehicleLightmap(Object& world) {
    Object& object = world.AddChild("LightmapsInfo");
    MeshRenderer& reference = object.Add<MeshRenderer>();
    // The renderer is given no mesh: it is there to carry the index that the new set returns for
    // its night lightmap, and LightmapsInfo refers to it just below.
    reference.lightmapIndex = object.Add<LightmapSet>().Add({.night = true});
    object.Add<LightmapsInfo>().vehiclesLightmaps = {{reference, 0}};
}

/// What has no lightmap of its own, such as people and cars, takes the lamplight of the ground beneath it from this.
void AddLamplight(Object& world, const CityLight& light) {
    MeshRenderer& reference = world.AddChild("Lamplight").Add<MeshRenderer>();
    light.Apply(reference);
    // This renderer has no mesh either. It only holds what `light.Apply` has put on it.
    Graphics::Environment().lamplight = reference;
}

/// Draws a speck of each material, far below the world, while the loading screen is still up.
void AddWarmUp(Object& world, const CityLight& light) {
    constexpr float afterTheWorldsCameras = 50;
    Object& studio = world.AddChild("Warm-up", {0, -2000, 0});
    studio.Add<MaterialsWarming>();
    Camera& camera = studio.Add<Camera>();
    camera.depth = afterTheWorldsCameras;
    // Clearing nothing but depth keeps the picture of the cameras that drew before, while their
    // depth can no longer hide the specks.
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = MaskOf(defaultLayer);
    // The speck lies 1 ahead of the camera, so a range of 2 takes it in and shuts out whatever is
    // further off.
    camera.farClip = 2;

    MeshBuilder mesh;
    // A clear colour and a side of a tenth of a millimetre keep the speck from being noticed.
    mesh.Panel({0, 0, 1}, {1e-4f, 1e-4f}, Color::clear);
    const MeshPtr speck = mesh.Build();
    // SolidMaterial is in both lists because it is drawn both with the city's light applied and
    // without it.
    for (const MaterialPtr& material : {FacadeMaterial(), GroundMaterial(), GroundOverlayMaterial(), SolidMaterial()}) {
        light.Apply(AddModel(studio, "Baked", speck, material));
    }
    for (const MaterialPtr& material :
         {SolidMaterial(), IndoorMaterial(), GlassMaterial(), BeamMaterial(), FlatMaterial(), DecalMaterial(),
          SmokeMaterial(), GlowMaterial(), StarMaterial(), ShadowMaterial()}) {
        AddModel(studio, "Unbaked", speck, material);
    }
}

}  // namespace

void PrepareWorld() {
    // A block's scene needs to know how many triangles each of its breakable props has.
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            // The mesh that is returned is dropped; the call is made for what it leaves behind.
            // Props of other roles are passed over.
            if (TypeOf(prop.kind).role == PropType::Role::Breakable) MeshOf(prop);
        }
    }
}

void BuildWorld(const CityScene& city) {
    AddStreamers(city);
    Object& world = NewObject("World");
    AddSkyManager(world);
    AddVehicleLightmap(world);
    city.manager.specularityLight = world.AddChild("Specularity").Add<SpecularLight>();

    // This is a local, so whatever keeps a reference to it must not outlive the function.
    const CityLight light(world, IslandExtent());
    Scenery(light).AddSkyline(world.AddChild("Skyline"));
    AddLamplight(world, light);
    AddWaters(world);
    AddWarmUp(world, light);
}

}  // namespace corvadine::content
