#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/signal.h"

namespace corvadine {

/// The game's dealings with the operating system.
class Shell : public Service<Shell> {
public:
    /// Without a desktop, addresses are only recorded.
    explicit Shell(bool hasDesktop) : hasDesktop(hasDesktop) {}

    /// Names the game in store addresses.
    static constexpr std::string_view appIdentifier = "games.corvadine.corvadine3";

    /// Shows a web page in the player's browser. Anything but an http or https address is refused.
    static bool OpenAddress(std::string_view address);
    static const std::vector<std::string>& OpenedAddresses() { return Current().openedAddresses; }

    static int FrameCap() { return Current().frameCap; }
    static void SetFrameCap(int framesPerSecond);
    static void KeepScreenAwake(bool awake);

    /// Hands memory that unloaded scenes have freed back to the system.
    static void ReleaseUnusedAssets();

    /// Ends the game after this frame.
    static void Quit() { Current().wantsToQuit = true; }
    bool WantsToQuit() const { return wantsToQuit; }

    /// Raised once as the engine stops, while every scene still stands.
    static Signal<>& Quitting() { return Current().quitting; }
    static Signal<>& LowMemory() { return Current().lowMemory; }
    /// True when the window is minimised, false when it is back.
    static Signal<bool>& Paused() { return Current().paused; }

private:
    bool hasDesktop;
    bool wantsToQuit = false;
    int frameCap = 60;
    std::vector<std::string> openedAddresses;
    Signal<> quitting;
    Signal<> lowMemory;
    Signal<bool> paused;
};

}  // namespace corvadine
