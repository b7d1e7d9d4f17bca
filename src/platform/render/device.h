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

    /// Where a frame is drawn. A software renderer fills a picture only once something reads it, so a frame that
    /// is to be copied into the window holds up the thread that draws until all of it is filled; drawn straight into
    /// the window's back buffer, it is filled while the game goes on with the next frame.
    enum class Onto { Picture, Window };

    /// Draws into the device's own picture, which `ReadPicture` reads, or into the window's back buffer.
    void Draw(const Frame& frame, int width, int height, Pending pending = Pending::DrawWithout,
              Onto onto = Onto::Picture);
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
