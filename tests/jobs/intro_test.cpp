/*
 * Plays the two-view opening scene of a job in a running engine and checks when it cuts and what
 * it sends. SetUp builds an inactive stand with camera, second view and spawn point, plus a
 * separate object whose Briefing counts the start messages. The tests then step frames against the
 * four seconds of the first view.
 */
#include "core/messages.h"
#include "jobs/cop/job_begin_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

// Takes the place of the job, counting so that a missing start message and a repeated one both
// show.
class Briefing final : public Component {
public:
    Briefing() {
        Handle(Msg::StartJob, [this] { ++calls; });
    }

    int calls = 0;
};

class Intro : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assemble([this] {
            Object& stand = NewObject("Intro");
            stand.SetActive(false);
            scene = stand.Add<JobBeginScene>();
            scene->sceneCamera = stand.AddChild("Camera");
            scene->sceneCamera->transform().SetPosition(firstView);
            scene->uiCamera = scene->sceneCamera->Add<Camera>();
            scene->cameraPos2 = stand.AddChild("Second view");
            scene->cameraPos2->transform().SetPosition(secondView);
            scene->playerSpawn = stand.AddChild("Spawn");
            briefing = NewObject("Job").Add<Briefing>();
        });
    }

    /// Runs frames until the summed frame time since the start passes the first view's four seconds.
    void HoldTheFirstView() {
        // The sum begins with the current frame's delta, so the view is checked after each frame
        // that began with 4 s or less behind it.
        float elapsed = Time::Delta();
        while (elapsed <= 4) {
            RunFrames();
            EXPECT_EQ(scene->sceneCamera->position(), firstView);
            elapsed += Time::Delta();
        }
    }

    const Vec3 firstView{1, 2, 3};
    const Vec3 secondView{4, 5, 6};
    Ref<JobBeginScene> scene;
    Ref<Briefing> briefing;
};

TEST_F(Intro, CutsOnTheRoundAfterTheFirstToSeeFourSecondsAndRunsAgainFromTheStart) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // A later run starts from the view of the first, wherever the camera was left.
        if (run > 1) scene->sceneCamera->transform().SetPosition({9, 9, 9});
        scene->BeginScene(briefing->object());
        EXPECT_EQ(scene->sceneCamera->position(), firstView);
        HoldTheFirstView();
        RunFrames();
        EXPECT_EQ(briefing->calls, run - 1) << "the round that sees the time is up only marks the cut";
        RunFrames();
        EXPECT_EQ(briefing->calls, run);
        EXPECT_EQ(scene->sceneCamera->position(), secondView);
        // A scene that sent its message again would raise the count during these five seconds.
        RunFor(5);
        EXPECT_EQ(briefing->calls, run);
        scene->EndScene();
    }
}

TEST_F(Intro, EndedBeforeTheCutItSendsNothing) {
    scene->BeginScene(briefing->object());
    // Three seconds on each side of EndScene make six, so a timer left running would pass four and
    // be counted.
    RunFor(3);
    scene->EndScene();
    RunFor(3);
    EXPECT_EQ(briefing->calls, 0);
}

}  // namespace
}  // namespace corvadine
