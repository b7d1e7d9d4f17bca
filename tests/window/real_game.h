#pragma once

#include <map>

#include "platform/math/bounds.h"
#include "platform/ui/widget.h"
#include "window/virtual_desktop.h"

namespace corvadine {

/// Where something is on the screen, and how it looks.
struct Landmark {
    Rect area;
    Bitmap look;
};

using Landmarks = std::map<std::string, Landmark>;

Bitmap Crop(const Bitmap& picture, Rect area);

/// The real program on a desktop of its own. A wait that comes to nothing ends the test.
class RealGame {
public:
    static constexpr int width = 640;
    static constexpr int height = 360;

    /// Its pictures' names begin with `name`.
    RealGame(std::string name, const Landmarks& landmarks, const std::string& dataDir, const std::string& webApi);

    bool Sees(const std::string& what) const;
    /// Waits until it sees it.
    void Click(const std::string& what);
    void Expect(std::string_view what, const std::function<bool()>& condition);
    /// Does something, and waits until at least that share of the picture has changed.
    void ExpectChange(std::string_view what, std::string_view command, float share);
    void ExpectCleanStop();

    VirtualDesktop desktop{width, height};

private:
    std::string name;
    const Landmarks& landmarks;
    Process process;
};

/// The real program gives nothing away but its picture and its profile. So the game is first played inside this
/// process, to learn where its buttons are and what they look like.
template <class Fixture>
class Rehearsal : public Fixture {
protected:
    Rehearsal() {
        this->options.display = EngineOptions::Display::Offscreen;
        this->options.width = RealGame::width;
        this->options.height = RealGame::height;
    }

    void Learn(const std::string& what) {
        this->WaitUntil(what, [&] { return Fixture::FindWidget(what); });
        this->RunFor(0.5f);
        const UiFrame frame = Fixture::FindWidget(what)->rect().Frame();
        const Rect area = Rect{frame.ToScreen(frame.min), frame.ToScreen(frame.max)}.Grown(-3);
        landmarks[what] = {area, Crop(this->engine->TakePicture().value(), area)};
    }

    Landmarks landmarks;
};

}  // namespace corvadine
