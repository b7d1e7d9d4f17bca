#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/engine.h"
#include "platform/render/bitmap.h"
#include "platform/render/mesh.h"
#include "platform/scene/world.h"

namespace corvadine {

/// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// An empty engine with no window, a temporary profile, one seed for every stream of chance and a virtual clock.
/// A logged error fails the test unless it was expected.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts the engine; change `options` in a fixture's constructor.
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }

    void StartEngine();
    void StopEngine();

    /// Makes objects as a scene's builder does: no handler runs until `build` returns.
    static void Assemble(const std::function<void()>& build) { World::Current().Assemble(build); }

    void RunFrames(int count = 1);
    void RunFor(float seconds);
    /// Returns false if the condition does not come true in that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);

    /// Saves the screen as NAME.png in the folder that CORVADINE_SHOTS names. Without it this does nothing.
    void Shot(const std::string& name);
    /// Like `Shot`, but of a model on its own, from the front (+z), the side and the back.
    void StudioShot(const std::string& name, const Object& model);
    void StudioShot(const std::string& name, MeshPtr mesh);
    /// Like `Shot`, but of the scenes as a camera at `eye` would see them, without any canvas.
    void ShotFrom(const std::string& name, Vec3 eye, Vec3 target, float fieldOfView = 55);
    /// What that camera sees, also without `CORVADINE_SHOTS`, as long as the engine draws. `target` is in the middle.
    Bitmap PictureFrom(Vec3 eye, Vec3 target, float fieldOfView = 55);

    /// An error that contains this text must be logged before the test ends.
    void ExpectError(std::string text) { expectedErrors.push_back({std::move(text)}); }

    TemporaryFolder dataDir;
    EngineOptions options;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> warnings;
    /// Run before every frame: scripted peers, a server in the same thread, a held aim.
    std::vector<std::function<void()>> beforeEachFrame;

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void OnLog(LogLevel level, std::string_view line);

    std::vector<ExpectedError> expectedErrors;
};

void PrintTo(Vec2 v, std::ostream* out);
void PrintTo(Vec3 v, std::ostream* out);

/// `EXPECT_TRUE(Near(car.position(), kerb, 0.5f))`
::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace corvadine
