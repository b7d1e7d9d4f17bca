#include "content/characters/character_builder.h"
#include "content/plan/sites.h"
#include "content/streets/actors.h"
#include "jobs/framework/door.h"
#include "platform/render/bitmap.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "play/heists/heist.h"
#include "player/effects/breakable_pane.h"
#include "player/movement/fp_camera_look.h"
#include "world/ai/ai_character_controller.h"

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

    /// A street cop with no mind of his own, who stands there facing the player.
    CharacterInfo& Statue(Vec3 feet) {
        const Pose pose{feet, Quat::Yaw(YawOf(Here() - feet))};
        Object& actor =
            Instantiate([&]() -> Object& { return content::BuildActor({content::Role::StreetCop}, pose).object(); });
        actor.Get<AICharacterController>()->SetEnabled(false);
        RunFrames(2);
        return *actor.Get<CharacterInfo>();
    }

    /// What is drawn of the site's windows.
    static std::vector<Object*> Glass(const plan::Site& site) {
        std::vector<Object*> panes;
        for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
            Object& object = renderer->object();
            if (object.Name() == "Windows" && Distance(object.position(), site.front) < 0.1f) panes.push_back(&object);
        }
        return panes;
    }

    /// Of the site's windows that are whole.
    int WholePanes() const {
        return static_cast<int>(std::ranges::count_if(FindAll<BreakablePane>(), [&](const Ref<BreakablePane>& pane) {
            return Distance(pane->position(), plan::SiteOf(site).front) < 0.1f && pane->IsWhole();
        }));
    }

    /// The share of what he sees from where he stands that the glass changes plainly.
    float GlassShare(const std::vector<Object*>& glass, Vec3 looking) {
        const auto show = [&](bool on) {
            for (Object* pane : glass) pane->SetActive(on);
        };
        const Vec3 eye = Controller().fP_CameraLook->PlayerHead->position();
        const Bitmap with = PictureFrom(eye, eye + looking * 5, 60);
        show(false);
        const Bitmap without = PictureFrom(eye, eye + looking * 5, 60);
        show(true);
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

    /// The fine detail along the middle of a picture, at the height of his eyes: the sum of the steps in brightness
    /// from each pixel to the next along its row.
    static float MiddleDetail(const Bitmap& picture) {
        const int rows = picture.Height() / 10, columns = picture.Width() / 2;
        const int top = (picture.Height() - rows) / 2, left = (picture.Width() - columns) / 2;
        const auto brightness = [&](int x, int y) {
            const Color32 pixel = picture.At(x, y);
            return pixel.r + pixel.g + pixel.b;
        };
        float detail = 0;
        for (int y = top; y < top + rows; ++y) {
            for (int x = left; x < left + columns; ++x) detail += std::abs(brightness(x + 1, y) - brightness(x, y));
        }
        return detail;
    }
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
                const std::vector<Object*> glass = Glass(site);
                ASSERT_FALSE(glass.empty());
                EXPECT_GT(GlassShare(glass, window.spot.Forward() * side), least) << "from the " << where;
                Shot(fmt::format("window-from-the-{}", where));
            }
        }
    }
}

TEST_F(DrawnShopWindows, PressedAgainstTheGlassDoorHeSeesThroughItFromEitherSideByDayAndNight) {
    StartAt(SiteId::GasStation1);
    const plan::Opening& door = plan::SiteOf(site).openings[0];
    ASSERT_EQ(door.kind, plan::OpeningKind::SlidingDoor);
    const Vec3 inwards = door.spot.Forward(), along = Cross(Vec3::up, inwards);
    const std::vector<Ref<Renderer>> leaves = DoorOf(site, 0).object().GetAllInChildren<Renderer>();
    ASSERT_FALSE(leaves.empty());
    for (const float hour : {12.f, 23.f}) {
        SetHour(hour);
        for (const auto& [side, from] : {std::pair{1.f, "street"}, {-1.f, "shop"}}) {
            SCOPED_TRACE(fmt::format("from the {} at {:.0f}:00", from, hour));
            // In front of one leaf's glass, clear of the frame where the two meet.
            const Vec3 start = door.spot.position - inwards * side * 1.5f + along * (door.width / 4);
            PlacePlayer({start});
            Face(start + inwards * side * 5 + Vec3::up * 1.6f);
            PressKey(Key::W);
            RunFor(1.5f);
            ReleaseKey(Key::W);
            RunFrames(5);
            const Vec3 eye = Controller().fP_CameraLook->PlayerHead->position();
            ASSERT_LT(std::abs(Dot(eye - door.spot.position, inwards)), 0.6f) << "he stands against the door";
            ASSERT_FALSE(DoorOf(site, 0).IsOpen());

            const Vec3 ahead = eye + inwards * side * 5;
            const Bitmap seen = PictureFrom(eye, ahead, 60);
            for (const Ref<Renderer>& leaf : leaves) leaf->SetEnabled(false);
            const Bitmap beyond = PictureFrom(eye, ahead, 60);
            for (const Ref<Renderer>& leaf : leaves) leaf->SetEnabled(true);
            // Clear glass passes a good share of it, as frosted glass does less; anything opaque in his eye line next
            // to none.
            EXPECT_GT(MiddleDetail(seen), 0.15f * MiddleDetail(beyond)) << "what lies beyond shows through the door";
            Shot(fmt::format("against-the-glass-door-from-the-{}-at-{:.0f}", from, hour));
        }
    }
}

TEST_F(DrawnShopWindows, AShotAtACopBehindAWindowShattersTheGlassAndHitsHimAndTheGlassIsMendedWhenHeIsGone) {
    StartAt(SiteId::GasStation1);
    GiveWeapon(pistol, 50);
    const int panes = WholePanes();
    int shots = 0;
    for (const plan::Opening& window : plan::SiteOf(site).openings) {
        if (window.kind != plan::OpeningKind::Window) continue;
        // Each pane shatters at the first shot, and the second goes through where it was.
        for (const auto& [side, from] : {std::pair{1.f, "street"}, {-1.f, "shop"}}) {
            SCOPED_TRACE(fmt::format("from the {}, window at {}", from, testing::PrintToString(window.spot.position)));
            const Vec3 across = window.spot.Forward() * side;
            // Close to the glass, as the shelves inside stand a little way back from it.
            PlacePlayer({window.spot.position - across * 1.2f});
            CharacterInfo& cop = Statue(window.spot.position + across * 1.2f);
            DrawWeapon(pistol);
            AimAt(cop);
            Fire();
            RunFrames(2);
            EXPECT_LT(cop.GetHealth(), 100);
            if (shots == 0) Shot("window-shattered-by-a-shot");
            Destroy(cop.object());
            EXPECT_EQ(WholePanes(), panes - 1 - shots / 2);
            ++shots;
        }
    }
    ASSERT_GE(shots, 4);
    Shot("window-broken-from-inside");

    // From the far side of the block the glass could still be seen, and stays as it is.
    PlacePlayer(DownTheStreet(60));
    RunFor(3);
    EXPECT_EQ(WholePanes(), panes - shots / 2);
    PlacePlayer(DownTheStreet(200));
    RunFor(3);
    MoveTo(site);
    EXPECT_EQ(WholePanes(), panes);
    Shot("window-mended");
    for (const plan::Opening& window : plan::SiteOf(site).openings) {
        if (window.kind == plan::OpeningKind::Window) EXPECT_FALSE(WalksThrough(window, 1));
    }
}

}  // namespace
}  // namespace corvadine
