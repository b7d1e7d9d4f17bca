#pragma once

#include "platform/render/camera.h"
#include "support/engine/engine_test.h"

namespace corvadine {

/// Draws with the real driver, without a display. A camera at the origin looks along z into a blue sky.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        options.display = EngineOptions::Display::Offscreen;
        options.width = 640;
        options.height = 360;
    }

    void SetUp() override {
        EngineTest::SetUp();
        camera = NewObject("Camera").Add<Camera>();
        camera->clear = Camera::Clear::SolidColor;
        camera->backgroundColor = Color::blue;
    }

    Ref<Camera> camera;
};

}  // namespace corvadine
