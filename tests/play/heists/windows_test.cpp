#include "content/plan/sites.h"
#include "play/heists/heist.h"
#include "player/movement/fp_camera_look.h"

namespace corvadine {
namespace {

/// A shop's windows are glass in the wall: nobody walks through them, from the street or from inside.
class ShopWindows : public Heist {
protected:
    static constexpr float startMetres = 2.5f;

    /// From that side of the window, walks at it for a while; true if he ends on the other side of the wall.
    bool WalksThrough(const plan::Opening& window, float side) {
        const Vec3 across = window.spot.Forward() * side;
        const Vec3 from = window.spot.position + Vec3::up - across * startMetres;
        PlacePlayer({from});
        Face(window.spot.position.WithY(Controller().fP_CameraLook->PlayerHead->position().y));
        PressKey(Key::W);
        RunFor(2.5f);
        ReleaseKey(Key::W);
        return Dot(Here() - window.spot.position, across) > 0;
    }
};

TEST_F(ShopWindows, NoneOfTheSitesWindowsLetsHimThroughFromEitherSide) {
    StartAs(Robber);
    int windows = 0;
    for (const plan::Site& site : plan::Sites()) {
        for (const plan::Opening& window : site.openings) {
            if (window.kind != plan::OpeningKind::Window) continue;
            SCOPED_TRACE(fmt::format("{} window at {}", site.name, testing::PrintToString(window.spot.position)));
            ++windows;
            for (const float side : {1.f, -1.f}) EXPECT_FALSE(WalksThrough(window, side)) << "walking " << side;
        }
    }
    EXPECT_GE(windows, 2);
}

}  // namespace
}  // namespace corvadine
