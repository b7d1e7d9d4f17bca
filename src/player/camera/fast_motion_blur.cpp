/*
 * Hands the blur material a matrix that leads from the current view back to the previous one, then
 * keeps the current view for the next picture.
 */
#include "player/camera/fast_motion_blur.h"

#include "platform/render/camera.h"

namespace corvadine {

void FastMotionBlur::Validate(Wiring& wiring) const {
    wiring.Require(object().Get<Camera>(), "cam");
    wiring.Require(motionBlurMaterial, "motionBlurMaterial");
}

void FastMotionBlur::Start() {
    motionBlurMaterial->SetTexture("_MaskTex", mask);
}

EffectPasses FastMotionBlur::BeginImage() {
    const Camera& cam = *object().Get<Camera>();
    const Mat4 viewProj = cam.Projection() * cam.WorldToCamera();
    // Read from the right: clip space back to the world, then into the previous clip space. The
    // first picture has no previous view and uses its own, which gives the identity and so no
    // movement.
    motionBlurMaterial->SetMatrix("_CurrentToPreviousViewProjectionMatrix",
                                  previousViewProjection.value_or(viewProj) * Inverse(viewProj));
    motionBlurMaterial->SetFloat("_Distance", 1 - Distance);
    previousViewProjection = viewProj;
    return {motionBlurMaterial, FastFilter};
}

}  // namespace corvadine
