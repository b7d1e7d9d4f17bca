#include "platform/render/camera.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "player/camera/fast_motion_blur.h"
#include "player/camera/fixed_fov.h"
#include "support/engine/camera_test.h"

namespace corvadine {
namespace {

/// The camera looks at the edge between a red wall on its right and the sky.
class Lens : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        content::MeshBuilder wall;
        wall.Box({}, {20, 20, 0.01f}, content::Finish(Color::red).Glowing());
        NewObject("Wall", {10, 0, 5}).Add<MeshRenderer>(wall.Build(), content::SolidMaterial());
    }

    /// How many pixels of the middle row are neither wall nor sky.
    int SmearedPixels() {
        const auto picture = engine->TakePicture();
        int smeared = 0;
        for (int x = 0; x < options.width; ++x) {
            const Color pixel = picture->At(x, options.height / 2).ToColor();
            smeared += pixel.r > 0.1f && pixel.b > 0.1f;
        }
        return smeared;
    }
};

TEST_F(Lens, MotionBlurSmearsThePictureOnlyWhileTheCameraTurns) {
    camera->object().Add<FastMotionBlur>().motionBlurMaterial =
        std::make_shared<Material>(Material::Shader::MotionBlur);
    RunFrames(2);
    EXPECT_LE(SmearedPixels(), 2);
    camera->transform().Rotate({0, 4, 0});
    // At this field of view the edge has moved by 22 pixels.
    EXPECT_NEAR(SmearedPixels(), 22, 6);
    EXPECT_LE(SmearedPixels(), 2);
}

TEST_F(Lens, AFixedFieldOfViewIsMeasuredFromSideToSide) {
    camera->object().Add<FixedFOV>().horizontalFOV = 90;
    RunFrames(2);
    EXPECT_NEAR(camera->WorldToViewport({5, 0, 5}).x, 1, 0.001f);
}

}  // namespace
}  // namespace corvadine
