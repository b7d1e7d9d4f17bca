#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sound_output.h"
#include "platform/base/result.h"
#include "platform/render/bitmap.h"

namespace corvadine {

struct Portrait;

struct EngineOptions {
    enum class Display {
        None,       ///< Nothing is drawn and no GL context is made.
        Offscreen,  ///< Pictures can be taken, but frames are not drawn by themselves.
        Window,
    };

    std::string title = "Corvadine 3";
    /// Holds the key-value store. It is made if it is missing.
    std::string dataDir;
    Display display = Display::Window;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    SoundOutput sound = SoundOutput::Speakers;
    std::uint64_t randomSeed = 0;
    /// Waits for worker threads, so that the same input gives the same frames on any machine.
    bool repeatable = false;
};

/// Owns every platform module and runs the frame. There is one at a time; another may follow it.
class Engine {
public:
    static Result<std::unique_ptr<Engine>> Start(const EngineOptions& options);
    ~Engine();

    /// Plays in real time until the window is closed or the game quits.
    void Run();
    /// Plays one frame as if this much time had passed.
    void RunFrame(float elapsedSeconds);

    /// Draws the present frame, and returns when it is complete. A window does this by itself.
    void Draw();
    /// What the screen shows now; nothing when there is no display.
    std::optional<Bitmap> TakePicture();
    std::optional<Bitmap> TakePicture(const Portrait& portrait, int width, int height);

private:
    struct Modules;

    explicit Engine(std::unique_ptr<Modules> modules);

    void RunPhysicsSteps();

    std::unique_ptr<Modules> modules;
};

}  // namespace corvadine
