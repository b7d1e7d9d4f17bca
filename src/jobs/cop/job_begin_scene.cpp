#include "jobs/cop/job_begin_scene.h"

#include "core/messages.h"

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
    firstView = sceneCamera->transform().WorldPose();
}

void JobBeginScene::BeginScene(Object& waiter) {
    object().SetActive(true);
    Run(AnimateScene(waiter));
}

Routine JobBeginScene::AnimateScene(Ref<Object> whoIsWaiting) {
    CutTo(firstView);
    co_await Seconds(firstViewSeconds);
    CutTo(cameraPos2->transform().WorldPose());
    whoIsWaiting->Send(Msg::StartJob);
}

void JobBeginScene::CutTo(Pose view) const {
    sceneCamera->transform().SetPose(view.position, view.rotation);
}

}  // namespace corvadine
