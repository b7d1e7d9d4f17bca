/*
 * Takes pictures of the running engine and saves them as PNG files. The shot methods do nothing
 * unless `CORVADINE_SHOTS` is set, so tests can call them freely. `Photograph` puts three views of
 * a model on one sheet, while `PictureFrom` sets up a passing camera in the scene and works
 * without the variable.
 */
#include <cstdlib>
#include <filesystem>

#include "content/kit/models.h"
#include "core/layers.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

const char* ShotsFolder() {
    return std::getenv("CORVADINE_SHOTS");
}

void Save(const Bitmap& picture, const std::string& name) {
    // Callers check `ShotsFolder()` first, as a null cannot be used as a path here. A folder that
    // already exists is fine.
    std::filesystem::create_directories(ShotsFolder());
    EXPECT_TRUE(picture.SavePng(fmt::format("{}/{}.png", ShotsFolder(), name))) << "cannot save the shot " << name;
}

Bitmap Photograph(Engine& engine, Portrait portrait) {
    // The large view fills 800 by 720, and the two of 480 by 360 share the strip beside it: 800 +
    // 480 = 1280 and 360 + 360 = 720.
    const struct {
        Vec3 direction;
        int x, y, width, height;
    } views[] = {
        {{-0.6f, -0.3f, -1}, 0, 0, 800, 720},
        {{-1, 0, 0}, 800, 360, 480, 360},
        {{0.7f, -0.6f, 1}, 800, 0, 480, 360},
    };
    Bitmap sheet(1280, 720);
    portrait.background = Color::Hex(0x9AA7B4);
    for (const auto& view : views) {
        // The sun turns with the view, so each picture is lit from the same side. Dropping the y
        // of the direction keeps the sun's height equal in all three.
        portrait.towardsSun = Quat::LookRotation(view.direction.WithY(0)) * Vec3{-0.45f, 0.75f, -0.5f};
        portrait.Aim(view.direction, static_cast<float>(view.width) / static_cast<float>(view.height));
        sheet.Paste(engine.TakePicture(portrait, view.width, view.height).value(), view.x, view.y);
    }
    return sheet;
}

}  // namespace

void EngineTest::Shot(const std::string& name) {
    if (ShotsFolder()) Save(engine->TakePicture().value(), name);
}

void EngineTest::StudioShot(const std::string& name, const Object& model) {
    if (!ShotsFolder()) return;
    Portrait portrait;
    portrait.Add(model);
    Save(Photograph(*engine, portrait), name);
}

void EngineTest::StudioShot(const std::string& name, MeshPtr mesh) {
    if (ShotsFolder()) Save(Photograph(*engine, {.parts = {{std::move(mesh), content::SolidMaterial()}}}), name);
}

void EngineTest::ShotFrom(const std::string& name, Vec3 eye, Vec3 target, float fieldOfView) {
    if (ShotsFolder()) Save(PictureFrom(eye, target, fieldOfView), name);
}

Bitmap EngineTest::PictureFrom(Vec3 eye, Vec3 target, float fieldOfView) {
    Object& stand = NewObject("Photographer", eye, Quat::LookRotation(target - eye));
    Camera& camera = stand.Add<Camera>();
    // No other camera can have a greater depth.
    camera.depth = std::numeric_limits<float>::max();
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = Graphics::Environment().fogColor;
    camera.cullingMask = ~MaskOf(Layer::UI, Layer::FirstPerson, Layer::Lobby);
    // The canvases are taken off for this one picture and must be put back, or later frames would
    // be drawn without them.
    Overlay* canvases = Graphics::SetOverlay(nullptr);
    Bitmap picture = engine->TakePicture().value();
    Graphics::SetOverlay(canvases);
    // Switched off first, so the camera is out of use whenever `Destroy` takes effect.
    stand.SetActive(false);
    Destroy(stand);
    return picture;
}

}  // namespace corvadine
