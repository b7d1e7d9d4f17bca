#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class Camera;

/// The intro of a cop job: a look at the site, then a cut to the view behind the briefing. Its object carries the
/// cameras and is active only while it shows.
class JobBeginScene final : public Component {
public:
    /// Content leaves it at the first view.
    Ref<Object> sceneCamera;
    Ref<Object> cameraPos2;
    /// Draws the briefing.
    Ref<Camera> uiCamera;
    /// Where the middle of the player's body is put for the job.
    Ref<Object> playerSpawn;

    /// The waiter is sent StartJob at the cut.
    void BeginScene(Object& waiter);
    void EndScene() { object().SetActive(false); }

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    Routine AnimateScene(Ref<Object> whoIsWaiting);
    void CutTo(Pose view) const;

    Pose firstView;
};

}  // namespace corvadine
