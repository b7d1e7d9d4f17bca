#include "content/plan/sites.h"
#include "platform/render/bitmap.h"
#include "platform/render/mesh_renderer.h"
#include "play/heists/heist.h"
#include "player/movement/fp_camera_look.h"

namespace corvadine {
namespace {

/// A shop's windows are glass in the wall: nobody walks through them, from the street or from inside, and one who
/// stands against one sees the glass before him.
class ShopWindows : public Heist {
protected:
    static constexpr float startMetres = 2.5f;

    /// From that side of the window, walks at it for a while; true if he ends on the other side of the wall.
    bool WalksThrough(const plan::Opening& window, float side) {
        const Vec3 across = window.spot.Forward() * side;
        PlacePlayer({window.spot.position + Vec3::up - across * startMetres});
        Face(window.spot.position.WithY(Controller().fP_CameraLook->PlayerHead->position().y));
        PressKey(Key::W);
        RunFor(2.5f);
        ReleaseKey(Key::W);
        return Dot(Here() - window.spot.position, across) > 0;
    }

    /// The panes of the site's windows.
    static Object* Glass(const plan::Site& site) {
        for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
            Object& object = renderer->object();
            if (object.Name() == "Windows" && Distance(object.position(), site.front) < 0.1f) return &object;
        }
        return nullptr;
    }

    /// The share of what he sees from where he stands that the glass changes plainly.
    float GlassShare(Object& glass, Vec3 looking) {
        const Vec3 eye = Controller().fP_CameraLook->PlayerHead->position();
        const Bitmap with = PictureFrom(eye, eye + looking * 5, 60);
        glass.SetActive(false);
        const Bitmap without = PictureFrom(eye, eye + looking * 5, 60);
        glass.SetActive(true);
        int plain = 0;
        for (int y = 0; y < with.Height(); ++y) {
            for (int x = 0; x < with.Width(); ++x) {
                const Color32 a = with.At(x, y), b = without.At(x, y);
                plain += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
            }
        }
        return static_cast<float>(plain) / static_cast<float>(with.Width() * with.Height());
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

class DrawnShopWindows : public ShopWindows {
protected:
    DrawnShopWindows() { options.display = EngineOptions::Display::Offscreen; }
};

TEST_F(DrawnShopWindows, StoppedAtTheGasStationsWindowHeSeesTheGlassFromEitherSide) {
    StartAs(Robber);
    for (const plan::Site& site : plan::Sites()) {
        if (site.kind != plan::SiteKind::GasStation) continue;
        for (const plan::Opening& window : site.openings) {
            if (window.kind != plan::OpeningKind::Window) continue;
            SCOPED_TRACE(fmt::format("window at {}", testing::PrintToString(window.spot.position)));
            // The street lies before the front; from inside, the bright street shows the glare less.
            for (const auto& [side, where, least] : {std::tuple{1.f, "street", 0.1f}, {-1.f, "shop", 0.06f}}) {
                ASSERT_FALSE(WalksThrough(window, side));
                Object* glass = Glass(site);
                ASSERT_TRUE(glass);
                EXPECT_GT(GlassShare(*glass, window.spot.Forward() * side), least) << "from the " << where;
                Shot(fmt::format("window-from-the-{}", where));
            }
        }
    }
}

}  // namespace
}  // namespace corvadine
