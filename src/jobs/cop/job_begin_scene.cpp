/*
 * Plays the intro from two camera poses and reports back to the job: BeginScene switches the
 * object on, and AnimateScene holds the first view, cuts to the second and sends StartJob.
 */
#include "jobs/cop/job_begin_scene.h"

#include "core/messages.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

constexpr float firstViewSeconds = 4;

}  // namespace

void JobBeginScene::Validate(Wiring& wiring) const {
    wiring.Require(sceneCamera, "sceneCamera");
    wiring.Require(cameraPos2, "cameraPos2");
    wiring.Require(uiCamera, "uiCamera");
    wiring.Require(playerSpawn, "playerSpawn");
}

void JobBeginScene::OnCreate() {
    // CutTo moves this same camera, so its first pose is kept for the next time the intro plays.
    firstView = sceneCamera->transform().WorldPose();
}

void JobBeginScene::BeginScene(Object& waiter) {
    object().SetActive(true);
    Run(AnimateScene(waiter));
}

Routine JobBeginScene::AnimateScene(Ref<Object> whoIsWaiting) {
    CutTo(firstView);
    float shown = 0;
    do {
        shown += Time::Delta();
        co_await NextFrame();
    } while (shown <= firstViewSeconds);
    // The frame that finds the time up only marks the cut; the next one makes it.
    co_await NextFrame();
    CutTo(cameraPos2->transform().WorldPose());
    // Comes after the cut, so the briefing opens over the second view.
    whoIsWaiting->Send(Msg::StartJob);
}

void JobBeginScene::CutTo(Pose view) const {
    sceneCamera->transform().SetPose(view.position, view.rotation);
}

}  // namespace corvadine
