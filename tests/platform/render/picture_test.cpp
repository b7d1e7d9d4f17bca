/*
 * Renders small scenes and checks the colours of chosen pixels. A test places objects before the
 * fixture's camera, `At` projects a point of the world through that camera and reads the pixel
 * from a picture taken for that call, and `Resembles` compares it with the colour wanted. A change
 * to the scene therefore shows in the next `At`, while frames are run where something has to move,
 * age or settle first. Where a test sets no background, bare spots are expected to be blue.
 */
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/painter.h"
#include "content/kit/widgets.h"
#include "platform/render/camera.h"
#include "platform/render/gl/view_painter.h"
#include "platform/render/graphics.h"
#include "platform/render/image_effect.h"
#include "platform/render/lens_flare.h"
#include "platform/render/lightmap_set.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_renderer.h"
#include "platform/render/sun_light.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/time.h"
#include "support/engine/camera_test.h"

namespace corvadine {
namespace {

using content::Finish;
using content::MeshBuilder;
using content::Path;
using content::Place;

class Picture : public CameraTest {
protected:
    // The mesh is built around its own origin and the object carries the place, so the renderer's
    // `position()` is the centre of the box, and turning the object turns the box about that
    // centre.
    static MeshRenderer& AddBox(Vec3 centre, Vec3 size, Finish finish,
                                MaterialPtr material = content::SolidMaterial()) {
        MeshBuilder mesh;
        mesh.Box({}, size, finish);
        return NewObject("Box", centre).Add<MeshRenderer>(mesh.Build(), std::move(material));
    }

    /// What the screen shows at a point of the world.
    Color At(Vec3 point) {
        // The viewport runs from 0 to 1 and is scaled to a picture of 640 by 360, so its middle
        // becomes pixel (320, 180). The point has to project inside the picture. What comes back
        // is whatever is in front there: the centre of a box gives the colour of its near face.
        const Vec2 pixel = camera->WorldToViewport(point).XY() * Vec2{640, 360};
        return engine->TakePicture()->At(FloorToInt(pixel.x), FloorToInt(pixel.y)).ToColor();
    }

    // Alpha is left out of the comparison.
    static testing::AssertionResult Resembles(Color seen, Color wanted, float tolerance = 0.08f) {
        return Near({seen.r, seen.g, seen.b}, {wanted.r, wanted.g, wanted.b}, tolerance);
    }
};

/// Swings its object about z.
class Wave final : public Component {
    // A quarter turn a second, from up towards the right, scaled by the frame's time so that the
    // frame rate does not matter.
    void Update() override { transform().Rotate({0, 0, -90 * Time::Delta()}); }
};

TEST_F(Picture, ShowsALitFoggedSceneWithAMovingFigureParticlesAndACanvas) {
    constexpr Color fog{0.76f, 0.85f, 0.93f};
    Graphics::Environment() = {.fog = true, .fogColor = fog, .fogStart = 10, .fogEnd = 100};
    camera->backgroundColor = fog;
    // The light travels towards +x and down, so faces that look towards -x are lit.
    NewObject("Sun", {}, Quat::LookRotation({0.8f, -0.6f, 0})).Add<SunLight>();
    AddBox({0, -2.5f, 60}, {200, 1, 130}, Color{0.4f, 0.6f, 0.3f});
    for (float x : {-4.f, 4.f}) AddBox({x, -1, 8}, {2, 2, 2}, Color::grey);
    // It stands beyond the fog's end at 100, so even black has to vanish into the fog colour.
    AddBox({60, 10, 110}, {20, 24, 2}, Color::black);

    Object& figure = NewObject("Figure", {0, -2, 7});
    Object& arm = figure.AddChild("Arm", {0, 1.6f, 0});
    MeshBuilder skin;
    // Bone numbers index the list given to `Bind`: 0 is the figure, 1 the arm. Both blocks are
    // laid out in the figure's space, so the second starts at 1.6, where the arm has its pivot.
    skin.SetBones({0});
    skin.Block({}, {0.5f, 1.8f, 0.3f}, Color::red);
    skin.SetBones({1});
    skin.Block({0, 1.6f, 0}, {0.25f, 1.2f, 0.25f}, Finish(Color::red).Glowing());
    figure.Add<SkinnedRenderer>(skin.Build(), content::SolidMaterial()).Bind({figure, arm});
    arm.Add<Wave>();

    auto& smoke = NewObject("Smoke", {-3, 2, 8}).Add<ParticleSystem>(content::SmokeMaterial());
    smoke.startColor = smoke.endColor = Color::black;
    smoke.startSpeed = {0.1f};
    smoke.startSize = {1.5f};
    // Longer than the second that is run below, so the particles are still there when the smoke is
    // sampled.
    smoke.lifetime = {5};
    smoke.Emit(10);
    Assemble([] {
        content::AddImage(content::AddCanvas(nullptr, "Canvas", 0), "Bar", {{0, 0}, {1, 0.1f}, {}, {}, {}}, nullptr,
                          Color::yellow);
    });

    // The pivot is at -2 + 1.6 = -0.4, so this point lies 1 above it on the raised arm. After a
    // quarter turn the same distance along the arm is found at {1, -0.4, 7}.
    EXPECT_TRUE(Resembles(At({0, 0.6f, 7}), Color::red));
    RunFor(1);
    EXPECT_TRUE(Resembles(At({0, 0.6f, 7}), fog)) << "the arm has swung away";
    EXPECT_TRUE(Resembles(At({1, -0.4f, 7}), Color::red));
    // At x = 3 is the sunward face of the right box, at x = -3 the averted face of the left one.
    EXPECT_GT(At({3, -1, 8}).g, At({-3, -1, 8}).g + 0.1f) << "the side that faces the sun is the brighter";
    EXPECT_TRUE(Resembles(At({60, 10, 109}), fog));
    EXPECT_LT(At({-3, 2, 8}).g, 0.2f);
    EXPECT_TRUE(Resembles(At({0, -5.5f, 10}), Color::yellow));
    Shot("platform-scene");
}

TEST_F(Picture, TheStairsAlongAnOutlineAreSmoothedButColoursMeetingWithinOneFaceStaySharp) {
    camera->backgroundColor = Color::white;
    // A black card stands tilted before the sky, and beneath it a white and a black card lie side by side in one
    // plane: the same slanted edge, once as an outline and once within a face.
    const Quat tilt = Quat::Euler({0, 0, 20});
    AddBox({0, 1, 10}, {3, 1.6f, 0.1f}, Finish(Color::black).Glowing()).object().transform().SetRotation(tilt);
    Object& flat = NewObject("Flat", {0, -1.6f, 10}, tilt);
    // Each card is 2 wide and centred 1 from the middle, so they meet at x = 0 without a gap.
    for (float x : {-1.f, 1.f}) {
        MeshBuilder card;
        card.Box({x, 0, 0}, {2, 1.6f, 0.1f}, Finish(x < 0 ? Color::white : Color::black).Glowing());
        flat.AddChild("Card", {}).Add<MeshRenderer>(card.Build(), content::SolidMaterial());
    }
    // Pixels between black and white, between two corners of the world.
    const auto greys = [&](Vec3 corner, Vec3 otherCorner) {
        const Vec2 from = camera->WorldToViewport(corner).XY() * Vec2{640, 360},
                   to = camera->WorldToViewport(otherCorner).XY() * Vec2{640, 360};
        const auto picture = engine->TakePicture();
        int count = 0;
        // The corners may be given in any order, as the smaller and larger coordinate are sorted
        // out here. The upper bounds are left out of the count.
        for (int y = RoundToInt(std::min(from.y, to.y)); y < RoundToInt(std::max(from.y, to.y)); ++y) {
            for (int x = RoundToInt(std::min(from.x, to.x)); x < RoundToInt(std::max(from.x, to.x)); ++x) {
                const float brightness = picture->At(x, y).ToColor().g;
                count += brightness > 0.15f && brightness < 0.85f;
            }
        }
        return count;
    };
    const auto outline = [&] { return greys({-2.5f, -0.1f, 10}, {2.5f, 2.1f, 10}); };
    // The seam runs from top to bottom of the flat cards; their outlines lie well outside this.
    const auto seam = [&] { return greys({-0.7f, -2.1f, 10}, {0.7f, -1.1f, 10}); };

    Graphics::SetEconomy(true);
    RunFrames(1);
    // Counted first, as this is the baseline that the smoothed outline has to beat by more than
    // 40. The seam is counted after economy is off again, so its limit is tested while smoothing
    // is at work.
    const int roughOutline = outline();
    EXPECT_LT(roughOutline, 10) << "without smoothing an edge is black against white";
    Graphics::SetEconomy(false);
    RunFrames(1);
    EXPECT_GT(outline(), roughOutline + 40) << "the outline's stairs are blended";
    EXPECT_LT(seam(), 6) << "a seam within one face is left as it is painted";
    Shot("platform-smoothed-edges");
}

TEST_F(Picture, AVeilOverTheWholeScreenLooksTheSameWhenItIsLaidOnWithTheSmoothing) {
    camera->backgroundColor = Color::white;
    // The tilt gives slanted edges beneath the veil, so the two ways of drawing are also compared
    // where smoothing changes pixels.
    AddBox({0, 1, 10}, {3, 1.6f, 0.1f}, Finish(Color::black).Glowing())
        .object()
        .transform()
        .SetRotation(Quat::Euler({0, 0, 20}));
    // Red towards the edges, as wounds show, and clear in the middle.
    const SpritePtr veil = content::ScreenSprite({160, 90}, 2, [](content::Painter& painter) {
        painter.Fill(Path::Rectangle({}, {160, 90}), content::Ink([](Vec2 point) {
                         // Distances are in half widths and half heights: the middle of a side is
                         // at 1 and gets alpha 0.7 / 1.1 = 0.64, a corner at 1.41 gets about 1.
                         const Vec2 fromCentre = (point - Vec2{80, 45}) * Vec2{1 / 80.f, 1 / 45.f};
                         return Color::red.WithAlpha(InverseLerp(0.3f, 1.4f, Length(fromCentre)));
                     }));
    });
    // Kept outside the callback because the mask is added to this object later on.
    UiRect* holder = nullptr;
    Assemble([&] {
        holder = &content::AddRect(content::AddCanvas(nullptr, "Canvas", 0), "Holder", Place::Filling());
        content::AddImage(*holder, "Veil", Place::Filling(), veil, Color::white.WithAlpha(0.9f));
    });
    RunFrames(1);
    const auto veiled = [] {
        // Composes the frame afresh at each call and asks whether the overlay of the last view
        // holds a veil that can be laid on separately.
        return gl::FindVeil(Graphics::Current().ComposeFrame().views.back().overlay, {640, 360}).has_value();
    };
    EXPECT_TRUE(veiled());
    const Bitmap laidOn = engine->TakePicture().value();
    // A clip over the whole screen changes nothing that shows, but keeps the veil with the rest of the overlay.
    holder->object().Add<Mask>();
    RunFrames(1);
    EXPECT_FALSE(veiled());
    const Bitmap drawnOver = engine->TakePicture().value();
    int differing = 0;
    for (int y = 0; y < laidOn.Height(); ++y) {
        for (int x = 0; x < laidOn.Width(); ++x) {
            const Color32 a = laidOn.At(x, y), b = drawnOver.At(x, y);
            // A pixel differs when its worst channel is more than 2 steps of 255 apart, so small
            // rounding differences between the two ways pass.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
    }
    EXPECT_EQ(differing, 0);
    // Pixel (200, 180) is 120 / 320 = 0.375 from the centre, where the veil's alpha is 0.07 before
    // the image's own 0.9.
    const Color corner = laidOn.At(2, 2).ToColor(), middle = laidOn.At(200, 180).ToColor();
    EXPECT_GT(corner.r, corner.g + 0.5f) << "the veil shows";
    EXPECT_TRUE(Resembles(middle, Color::white, 0.25f)) << "and is all but clear in the middle";
}

TEST_F(Picture, LaterCamerasDrawTheirLayersOverEarlierOnesAndNoCameraGivesBlack) {
    AddBox({0, 0, 3}, {1, 1, 1}, Finish(Color::red).Glowing());
    // Far behind the red box and on a layer of its own, so it can show in front only if depth is
    // cleared between the two cameras.
    AddBox({0, 0, 20}, {1, 1, 1}, Finish(Color::green).Glowing()).object().SetLayer(7);
    camera->cullingMask = MaskOf(defaultLayer);
    EXPECT_TRUE(Resembles(At({0, 0, 3}), Color::red));

    Camera& weapons = NewObject("Weapons").Add<Camera>();
    weapons.depth = 1;
    // Keeps the first camera's colours but drops its depth. Clearing colour as well would lose the
    // red and blue expected below.
    weapons.clear = Camera::Clear::DepthOnly;
    weapons.cullingMask = MaskOf(7);
    EXPECT_TRUE(Resembles(At({0, 0, 3}), Color::green));
    EXPECT_TRUE(Resembles(At({0.4f, 0, 3}), Color::red));
    EXPECT_TRUE(Resembles(At({2, 0, 3}), Color::blue));

    weapons.SetEnabled(false);
    // Though switched off, this camera still serves `At` for finding the pixel.
    camera->SetEnabled(false);
    EXPECT_TRUE(Resembles(At({0, 0, 3}), Color::black));
}

TEST_F(Picture, EachLayerOfATextureFadesToItsOwnMeanFarAway) {
    // A layer of black and white squares, and one of red and green stripes, each drawn so small that a pixel covers
    // hundreds of their texels.
    constexpr int side = 64;
    const Color32 layerColors[2][2] = {{{0, 0, 0}, {255, 255, 255}}, {{255, 0, 0}, {0, 255, 0}}};
    const auto texture = std::make_shared<Texture>(
        side, side, 2,
        [layerColors](int layer) {
            Bitmap texels(side, side);
            for (int y = 0; y < side; ++y) {
                // Layer 0 alternates along x and y, giving squares; layer 1 alternates along x
                // alone, giving stripes.
                for (int x = 0; x < side; ++x) texels.At(x, y) = layerColors[layer][(x + (layer == 0 ? y : 0)) % 2];
            }
            return texels;
        },
        TextureOptions{.repeat = true});
    const MaterialPtr material = content::MakeScreenMaterial(texture);
    const auto add = [&](float x, std::uint8_t layer) {
        Finish finish(Color::white);
        finish.surface.layer = layer;
        finish.tileSize = 0.05f;
        // Steps from the centre to the near face, half of the box's depth of 1.
        return AddBox({x, 0, 40}, {4, 4, 1}, finish, material).position() - Vec3{0, 0, 0.5f};
    };
    const Vec3 squares = add(-3, 0), stripes = add(3, 1);
    // Half black and half white average to grey, half red and half green to {0.5, 0.5, 0}. Blue
    // tells the layers apart: if they were mixed, the stripes would pick some up.
    EXPECT_TRUE(Resembles(At(squares), {0.5f, 0.5f, 0.5f}, 0.04f));
    EXPECT_TRUE(Resembles(At(stripes), {0.5f, 0.5f, 0}, 0.04f));
}

TEST_F(Picture, ALightmapShadesTheGroundByDayAndLightsLampsAtNight) {
    MeshRenderer& ground = AddBox({0, -2.5f, 10}, {20, 1, 20}, Color::white);
    MeshRenderer& sign = AddBox({0, 1, 10}, {1, 1, 1}, Finish(Color::red).LitAtNight());
    // The west half lies in the sun; the east half in shadow, and under a lamp.
    Bitmap texels(2, 1, {255, 255, 0, 0});
    texels.At(1, 0) = {0, 255, 0, 255};
    const auto texture = std::make_shared<Texture>(texels, TextureOptions{.mipmaps = false});
    constexpr Color dim{0.2f, 0.2f, 0.2f};
    LightmapSet& set = NewObject("Lightmaps").Add<LightmapSet>();
    // Each call adds another lightmap to the set and points both renderers at the index it
    // returns, so the later one takes over without the earlier being removed.
    const auto use = [&](Lightmap lightmap) {
        lightmap.texture = texture;
        lightmap.groundLevel = -2;
        lightmap.skyColor = lightmap.bounceColor = dim;
        ground.lightmapIndex = sign.lightmapIndex = set.Add(lightmap);
        ground.lightmapScale = sign.lightmapScale = {0.25f, 0, 0.5f, 0.5f};
    };
    constexpr Vec3 west{-4, -2, 8}, east{4, -2, 8};

    use({.sunColor = {0.6f, 0.6f, 0.6f}});
    // The sun's 0.6 is weighted by the west texel's red of 1 and added to the dim 0.2. The east
    // texel has red 0 and keeps 0.2.
    EXPECT_TRUE(Resembles(At(west), {0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(Resembles(At(east), dim));
    EXPECT_LT(At(sign.position()).r, 0.3f);

    use({.lampColor = {0.7f, 0.5f, 0}, .night = true});
    EXPECT_TRUE(Resembles(At(west), dim));
    // At night the alpha channel weights the lamp instead: 0.7 + 0.2, 0.5 + 0.2 and 0 + 0.2.
    EXPECT_TRUE(Resembles(At(east), {0.9f, 0.7f, 0.2f}));
    EXPECT_TRUE(Resembles(At(sign.position()), Color::red));
}

TEST_F(Picture, WhatHasNoLightmapStandsInTheLamplightOfTheGroundBeneathIt) {
    // The west half of the ground is dark, the east half under a lamp.
    Bitmap texels(2, 1, {255, 255, 0, 0});
    texels.At(1, 0).a = 255;
    const auto texture = std::make_shared<Texture>(texels, TextureOptions{.mipmaps = false});
    // It has no mesh and draws nothing itself; it lends its lightmap index and scale to the
    // environment.
    MeshRenderer& ground = NewObject("Lamplight").Add<MeshRenderer>();
    ground.lightmapScale = {0.25f, 0, 0.5f, 0.5f};
    Graphics::Environment().lamplight = ground;
    LightmapSet& set = NewObject("Lightmaps").Add<LightmapSet>();
    const auto use = [&](Lightmap lightmap) {
        lightmap.texture = texture;
        lightmap.groundLevel = -2;
        ground.lightmapIndex = set.Add(lightmap);
    };
    const auto westAndEast = [&](float height) {
        MeshRenderer& west = AddBox({-3, height, 8}, {1, 1, 1}, Color::grey);
        MeshRenderer& east = AddBox({3, height, 8}, {1, 1, 1}, Color::grey);
        // The camera moves to the height of the boxes, so they fill the same pixels at any height
        // and the colours can be compared. Boxes from earlier calls stay in the scene.
        camera->transform().SetPosition({0, height, 0});
        return std::pair{At(west.position()), At(east.position())};
    };

    use({.lampColor = {0.6f, 0.4f, 0}, .night = true});
    const auto [dark, lit] = westAndEast(-1);
    EXPECT_GT(lit.r, dark.r + 0.12f);
    EXPECT_GT(lit.g, dark.g + 0.08f);
    // The lamp has no blue, so blue must not rise with red and green.
    EXPECT_NEAR(lit.b, dark.b, 0.02f);
    // No lamp of the street reaches the rooms below it.
    const auto [darkBelow, litBelow] = westAndEast(-30);
    EXPECT_TRUE(Resembles(litBelow, darkBelow, 0.02f));

    // The east texel still has full alpha, yet by day it must make no difference.
    use({.night = false});
    const auto [west, east] = westAndEast(-1);
    EXPECT_TRUE(Resembles(east, west, 0.02f)) << "by day";
}

TEST_F(Picture, AFlareShinesThroughItsLampButNotThroughAWall) {
    MeshRenderer& lamp = AddBox({0, 0, 10}, {0.5f, 0.5f, 0.5f}, Color::black);
    // The glare sits at the centre of the box, behind its near face, which must not hide it.
    lamp.object().AddChild("Glare").Add<LensFlare>(content::GlowMaterial()).color = Color::red;
    EXPECT_GT(At(lamp.position()).r, 0.5f);
    AddBox({0, 0, 7}, {4, 4, 0.2f}, Color::black);
    EXPECT_LT(At(lamp.position()).r, 0.1f);
}

TEST_F(Picture, ALineRunsThroughItsPointsAndShadesFromEndToEnd) {
    // The object stands far from the line on purpose: the points are places in the world, not
    // offsets from it.
    auto& line = NewObject("Wire", {0, 0, -50}).Add<LineRenderer>(content::FlatMaterial());
    line.points = {{-2, 0, 5}, {0, 0, 5}, {0, 2, 5}};
    line.width = 0.4f;
    line.startColor = Color::red;
    line.endColor = Color::green;

    EXPECT_TRUE(Resembles(At({-1.95f, 0.15f, 5}), Color::red));
    EXPECT_TRUE(Resembles(At({0.15f, 1.95f, 5}), Color::green));
    // With half the width at 0.2, a point 0.3 above the line is already background.
    EXPECT_TRUE(Resembles(At({-1, 0.3f, 5}), Color::blue));
}

TEST_F(Picture, ATrailLiesWhereItsObjectWentUntilItFadesOrIsSwitchedOff) {
    auto& trail = NewObject("Skid").Add<TrailRenderer>(content::FlatMaterial());
    trail.width = 1;
    trail.color = Color::red;
    trail.lifetime = 3;
    const auto skidAlong = [&](float x) {
        for (float z : {4.f, 5.f, 6.f, 7.f}) {
            trail.transform().SetPosition({x, -2, z});
            // Frames run at each stop, so the trail sees the places in between and not just the
            // last.
            RunFrames();
        }
    };

    skidAlong(-2);
    EXPECT_TRUE(Resembles(At({-2, -2, 6}), Color::red));
    // Switching off drops the trail laid so far, and the next one starts afresh at x = 2.
    trail.object().SetActive(false);
    trail.object().SetActive(true);
    skidAlong(2);
    EXPECT_TRUE(Resembles(At({-2, -2, 6}), Color::blue));

    constexpr Vec3 mark{2, -2, 6};
    EXPECT_TRUE(Resembles(At(mark), Color::red));
    RunFor(2.5f);
    // Still about half there at 2.5 of 3 seconds, so it does not fade in step with its age, which
    // would leave a sixth.
    EXPECT_TRUE(Resembles(At(mark), {0.5f, 0, 0.5f}, 0.15f));
    RunFor(0.6f);
    EXPECT_TRUE(Resembles(At(mark), Color::blue));
}

/// Smears the picture as if the camera had just turned.
class Smear final : public ImageEffect {
    EffectPasses BeginImage() override {
        const auto material = std::make_shared<Material>(Material::Shader::MotionBlur);
        // A fixed shift stands in for a camera's movement, so the smear appears though the camera
        // is still.
        material->SetMatrix("_CurrentToPreviousViewProjectionMatrix", Mat4::Placing({{0.1f, 0, 0}}));
        return {material, 2};
    }
};

TEST_F(Picture, AnImageEffectReworksItsCamerasPictureWhileItIsEnabled) {
    AddBox({2, 0, 5}, {4, 2, 0.1f}, Finish(Color::red).Glowing());
    // The box's left edge is at x = 0, so red can get here only by being smeared across it.
    constexpr Vec3 besideIt{-0.2f, 0, 5};
    Smear& effect = camera->object().Add<Smear>();
    EXPECT_TRUE(Resembles(At(besideIt), {0.6f, 0, 0.4f}, 0.3f));
    effect.SetEnabled(false);
    EXPECT_TRUE(Resembles(At(besideIt), Color::blue));
}

}  // namespace
}  // namespace corvadine
