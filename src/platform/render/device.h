#pragma once

#include <memory>

#include "platform/base/result.h"
#include "platform/render/frame.h"

namespace corvadine {

/// Draws frames with OpenGL ES 3.0. A context must be current from its creation to its destruction.
class Device {
public:
    /// Compiles every shader.
    static Result<std::unique_ptr<Device>> Create();
    ~Device();

    /// What to do about a texture that is still being painted in the background.
    enum class Pending { DrawWithout, Wait };

    /// Draws into the device's own picture.
    void Draw(const Frame& frame, int width, int height, Pending pending = Pending::DrawWithout);

    /// Copies the last picture into the window's back buffer.
    void CopyToWindow();
    /// Lets the driver start on what has been drawn, without waiting for it.
    void Flush();
    /// Waits until the driver has drawn everything.
    void Finish();
    Bitmap ReadPicture();

    Bitmap Photograph(const Portrait& portrait, int width, int height);

private:
    struct State;
    explicit Device(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace corvadine
