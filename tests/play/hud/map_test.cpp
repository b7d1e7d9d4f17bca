/*
 * Tests the minimap and the big map: hints, job icons, markers, dragging, risk circles, the
 * player's arrow and the helipad. Many checks go back and forth between world, map and screen,
 * with MapPoints converting between world and map, and UiFrame between a widget's own units and
 * pixels. The later fixtures turn on offscreen display in their constructors, before the game is
 * started, because their pictures are saved or read pixel by pixel.
 */
#include "content/kit/palette.h"
#include "content/plan/places.h"
#include "core/high_risk_area.h"
#include "hud/map/job_icon.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/screen.h"
#include "platform/ui/image.h"
#include "play/hud/hud_play.h"
#include "player/movement/fp_camera_look.h"
#include "world/sky/sky_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using plan::SiteId;

// The stored status goes from 1 to 3 to 7 as he opens the map, taps the hinted job and opens the
// shop. It must survive Quit, or the finger would return in the second run.
TEST_F(Hud, ThreeHintsLeadANewPlayerToTheMapAJobAndTheShopAndNeverComeBack) {
    showHints = true;
    StartAs(Robber);
    EXPECT_EQ(WidthOf(*Stats().healthUI), 100);
    EXPECT_EQ(WidthOf(*Stats().armourUI), 100);
    EXPECT_EQ(TextOf("Money"), "$3000");
    EXPECT_TRUE(FindWidget("MiniMapHint/Finger"));
    Inspect("first-look");

    // Sets the clock a tenth of a minute past 7:05, so that it still reads 07 : 05 after a few
    // frames and then has to move on to 07 : 06.
    SkyManager::Instance()->SetTime(7 + 5.1f / 60, false);
    Tap("MiniMap");
    RunFrames(3);
    EXPECT_EQ(TextOf("Clock/Time"), "07 : 05");
    EXPECT_EQ(Stored("tutorialStatus"), 1);
    Inspect("hint-job");
    WaitForText("07 : 06");

    // The finger points up at the icon.
    ASSERT_TRUE(FindWidget("JobHint/Finger"));
    const Vec2 hinted = FindWidget("JobHint/Finger")->object().Parent()->Parent()->Get<UiRect>()->ScreenPosition();
    // The hinted point must lie at least 100 pixels inside the screen. The extra parentheses keep
    // the commas within the braces from splitting the macro's argument.
    ASSERT_TRUE((Rect{{}, Screen::Size()}.Grown(-100).Contains(hinted)));
    TapAt(hinted);
    RunFrames(2);
    EXPECT_TRUE(Map().JobInfoActive());
    EXPECT_EQ(Stored("tutorialStatus"), 3);

    Tap("BigMap/Close");
    Tap("Weapons");
    RunFrames(3);
    EXPECT_TRUE(FindWidget("ShopHint/Finger"));
    Inspect("hint-shop");
    Tap("SHOP");
    RunFrames(2);
    EXPECT_EQ(Stored("tutorialStatus"), 7);

    Quit();
    StartAs(Robber);
    for (const Key key : {Key::M, Key::M, Key::Q}) {
        TapKey(key);
        EXPECT_FALSE(FindWidget("Finger"));
    }
}

TEST_F(Hud, TheJobHintWaitsUntilThereIsAnIconToPointAt) {
    showHints = true;
    StartAs(Robber);
    // With every site's icon gone the hint has no target, so opening the map must not show a
    // finger until the icon made below exists.
    for (const plan::Site& site : plan::Sites()) Map().DeleteJobIcon(static_cast<int>(site.id));
    TapKey(Key::M);
    RunFrames(3);
    EXPECT_FALSE(FindWidget("Finger"));

    EXPECT_EQ(Map().CreateJobIcon(Here(), MapUIManager::IconType::sgJobIcon, nullptr), 0);
    RunFrames(3);
    EXPECT_TRUE(FindWidget("JobHint/Finger"));
}

TEST_F(Hud, AMarkedJobKeepsToTheMinimapsEdgeInItsDirectionButNotIndoors) {
    StartAs(Robber, OutsideOf(SiteId::Casino));
    EmptyTheStreets();
    KeepAlive();
    Tap("MiniMap");
    Inspect("big-map");
    TapJobIcon(SiteId::BetCenter);
    EXPECT_EQ(TextOf("JobInfo/Title"), "Bet Center");
    EXPECT_EQ(FindWidget("JobButton")->GetColor(), Color::Bytes(70, 70, 70));
    Inspect("job-panel");
    Tap("JobInfo/Add Marker");
    EXPECT_TRUE(Map().BigMapActive() && CanTap("Remove"));
    Tap("BigMap/Close");

    const UiRect& marker = Map().marker.miniMap->rect();
    // The marker's place is converted from map units back to the ground, so this is the direction
    // from him to the job in the world.
    const Vec2 toJob = MapPoints::InversePosition(Map().marker.location) - Here().XZ();
    const struct {
        float turn;
        // Where the marker should sit in the minimap's window as he turns away from the job: at 0
        // it is ahead, at the top edge; turned 90 to the right, the job is on his left, at the
        // left edge.
        Vec2 inWindow;
    } bearings[] = {{0, {0, 31.9f}}, {90, {-48.8f, 0}}, {180, {0, -31.9f}}, {270, {48.8f, 0}}};
    for (auto [turn, inWindow] : bearings) {
        Face(Here() + Quat::Yaw(turn) * Vec3{toJob.x, 0, toJob.y});
        const float before = marker.Rotation();
        RunFor(0.5f);
        EXPECT_LT(Distance(Map().miniMapMask->ToLocal(marker.ScreenPosition()), inWindow), 1) << "turned " << turn;
        // The marker spins by 20 degrees in half a second, which is 40 a second. DeltaAngle keeps
        // the difference right when the rotation passes a full turn.
        EXPECT_NEAR(DeltaAngle(before, marker.Rotation()), 20, 2);
    }
    Inspect("marker");

    EnterSite(SiteId::Casino);
    EXPECT_FALSE(FindWidget("Marker") || FindWidget("JobIcon") || FindWidget("MiniMap/Picture"));
    Inspect("indoors");
    LeaveSite(SiteId::Casino);
    EXPECT_TRUE(FindWidget("Marker") && FindWidget("JobIcon"));
}

TEST_F(Hud, TheBigMapIsDraggedUnderItsPointerAndItsJobsCanBeHidden) {
    StartInTheStreet(Robber);
    TapKey(Key::M);
    const Vec2 me = MapPoints::RelativePosition(Here());
    EXPECT_LT(Distance(Map().GetMapPointer(), me), 1);
    EXPECT_EQ(BlinksIn(2.5f, *Map().bigMapData.playerArrow), 3);

    // The finger goes down 400 pixels left of the centre and drags the map to the right. What
    // comes under the central pointer then lies further left on the map, hence a marker at a
    // smaller x than his own.
    const Finger finger = PressAt(Screen::Size() / 2 + Vec2{-400, 0});
    MoveFinger(finger, {150, 0}, 0.3f);
    RunFor(0.3f);
    Lift(finger);
    Tap("Add Marker");
    EXPECT_LT(Map().marker.location.x, me.x - 50);
    EXPECT_LT(Distance(Map().marker.bigMap->rect().ScreenPosition(), Screen::Size() / 2), 1);
    Tap("Remove");
    EXPECT_FALSE(FindWidget("Marker"));

    Tap("Jobs");
    EXPECT_FALSE(FindWidget("JobIcon"));
    Tap("Jobs");
    TapJobIcon(SiteId::CentralBank);
    Tap("CloseJob");
    EXPECT_FALSE(Map().JobInfoActive());
    TapKey(Key::M);
    EXPECT_TRUE(CanTap("MiniMap") && CanTap("Stick"));
}

TEST_F(Hud, AHighRiskCircleFadesOutOverOneRadiusFromItsRim) {
    StartInTheStreet(Robber);
    // The radius is 40 metres. At 30 he is inside and sees it in full; at 60 he is half a radius
    // past the rim, which leaves 0.75, as 1 - 0.5 * 0.5 does; at 90 he is more than a whole radius
    // past it and sees nothing.
    for (auto [metres, share] : {std::pair{30.f, 1.f}, {60.f, 0.75f}, {90.f, 0.f}}) {
        HighRiskArea area{.position = Here() + Vec3{metres, 0, 0}, .size = 40};
        Map().ShowHighRiskArea(area);
        RunFrames();
        EXPECT_NEAR(FindWidget("HighRiskArea")->Alpha(), Map().highRiskAreaColor.a * share, 0.01f) << metres;
        Map().HideHighRiskArea(area);
        EXPECT_FALSE(FindWidget("HighRiskArea"));
    }
}

TEST_F(Hud, ThePlayersArrowKeepsItsOutlineWhileItBlinksOnTheBigMap) {
    StartInTheStreet(Robber);
    Tap("MiniMap");
    int blinks = 0;
    for (const float end = Time::Now() + 2; Time::Now() < end;) {
        const bool shown = FindWidget("Arrow");
        RunFrames();
        blinks += shown && !FindWidget("Arrow");
        // The halo is looked for after every step, also while the arrow itself is hidden. The
        // count of blinks below proves that such moments did occur.
        ASSERT_TRUE(FindWidget("Arrow/Halo")) << "where he is and which way he faces";
    }
    EXPECT_GE(blinks, 2);
}

class BigMapArrow : public Hud {
protected:
    BigMapArrow() { options.display = EngineOptions::Display::Offscreen; }

    /// Which way his arrow on the big map points, as a heading on the drawn picture: from where it stands on the map
    /// to the middle of its top edge, where the art has its tip, both read back into the world.
    static float Heading() {
        const UiFrame picture = Map().bigMapImage->rect().Frame();
        const UiFrame arrow = Map().bigMapData.playerArrow->rect().Frame();
        // Undoes the drawing: from a screen pixel to the picture's own units, then to an offset
        // from its middle, then to a place on the ground.
        const auto onGround = [&](Vec2 pixel) {
            return MapPoints::InversePosition(picture.ToLocal(pixel) - (picture.min + picture.max) / 2);
        };
        // Going through the arrow's frame takes in its rotation, so the line from centre to tip is
        // the direction as drawn.
        const Vec2 tip = onGround(arrow.ToScreen({(arrow.min.x + arrow.max.x) / 2, arrow.max.y}));
        const Vec2 centre = onGround(arrow.ScreenCenter());
        EXPECT_LT(Distance(centre, Here().XZ()), 1) << "it stands where he is";
        return YawOf(Vec3{tip.x - centre.x, 0, tip.y - centre.y});
    }

    /// Opens the big map, and closes it again.
    float HeadingOnTheBigMap(const std::string& shot) {
        TapKey(Key::M);
        RunFrames(2);
        EXPECT_TRUE(Map().BigMapActive());
        // Read while the map is still open, since the next key press closes it.
        const float heading = Heading();
        Shot(shot);
        TapKey(Key::M);
        RunFrames(2);
        return heading;
    }
};

TEST_F(BigMapArrow, PointsWhereHeFacesOnFootAndAtTheWheel) {
    StartInTheStreet(Robber);
    KeepAlive();
    // Looking up or down tilts his head, not the way he faces.
    const struct {
        float heading, pitch;
    } looks[] = {{plan::north, 0}, {plan::east, -35}, {202.5f, 0}, {225, 40}, {plan::west, 0}, {315, -20}};
    for (auto [heading, pitch] : looks) {
        // The target is set out from his head, not from his feet, so that the pitch he ends up
        // with is the one in the table.
        Face(Controller().fP_CameraLook->PlayerHead->position() + Quat::Euler(pitch, heading, 0) * Vec3::forward * 10);
        RunFrames(2);
        // DeltaAngle wraps around, so a reading of 359 for a heading of 0 is one degree off and
        // passes.
        EXPECT_NEAR(DeltaAngle(heading, HeadingOnTheBigMap(fmt::format("arrow-on-foot-{}", heading))), 0, 2)
            << "on foot, facing " << heading;
    }

    // A car on a slope or leaning into a bend still shows the way its nose points.
    constexpr int saloon = 101;
    const Vec3 parked = street.Offset(0, 0.6f, 8);
    EnterVehicle(PlaceVehicle(saloon, {parked, street.yaw}));
    RigidBody& body = Vehicle().Body();
    // A kinematic body is not moved by gravity or contacts, so the car holds each tilted pose
    // while the map is read.
    body.SetKinematic(true);
    const struct {
        float heading, pitch, roll;
    } poses[] = {{plan::north, 0, 0}, {plan::east, -12, 0}, {202.5f, 0, 10}, {plan::west, 9, -6}, {315, -15, 8}};
    for (auto [heading, pitch, roll] : poses) {
        body.transform().SetPose(parked, Quat::Euler(pitch, heading, roll));
        RunFrames(2);
        EXPECT_NEAR(DeltaAngle(heading, HeadingOnTheBigMap(fmt::format("arrow-driving-{}", heading))), 0, 2)
            << "driving, facing " << heading;
    }
}

/// Draws, so that its pictures can be looked at.
class DrawnHud : public Hud {
protected:
    DrawnHud() { options.display = EngineOptions::Display::Offscreen; }
};

// The parameter is the team he plays for, as the job icons that might cover the pad can differ
// between the two.
class HelipadOnTheMap : public DrawnHud, public testing::WithParamInterface<int> {};

// A robber sees the station's raid marked beside it.
TEST_P(HelipadOnTheMap, ItsRingAndLetterShowClearOfEveryJobIcon) {
    // Far enough from the pad that his arrow hides none of it.
    StartAs(GetParam(), plan::Spot{plan::SiteOf(SiteId::PoliceStation1).front + Vec3{-30, 0, -14}, plan::north});
    Tap("MiniMap");
    RunFor(0.5f);
    const UiFrame picture = Map().bigMapImage->rect().Frame();
    const Vec2 pad =
        picture.ToScreen((picture.min + picture.max) / 2 + MapPoints::RelativePosition(plan::Helipad().position));
    const Bitmap screen = engine->TakePicture().value();
    // Allows for blended edges: a pixel 10 off in each channel differs by 30 and counts, one 15
    // off in each differs by 45 and does not.
    const auto isPaint = [](Color32 pixel, Color paint) {
        const Color32 want(paint);
        return std::abs(pixel.r - want.r) + std::abs(pixel.g - want.g) + std::abs(pixel.b - want.b) < 40;
    };
    int yellow = 0, white = 0;
    // Searches a square of 25 by 25 pixels around the pad; at least nine of each colour have to
    // turn up.
    for (int y = -12; y <= 12; ++y) {
        for (int x = -12; x <= 12; ++x) {
            const Color32 pixel = screen.At(RoundToInt(pad.x) + x, RoundToInt(pad.y) + y);
            yellow += isPaint(pixel, content::palette::yellow);
            white += isPaint(pixel, Color::white);
        }
    }
    EXPECT_GT(yellow, 8) << "its ring";
    EXPECT_GT(white, 8) << "its letter";

    // The icons are drawn over the picture, round within their rectangles.
    constexpr float letterHalfSide = 4.5f;
    // The length of the picture's x axis is its scale in pixels per unit: at a scale of 2, the
    // letter reaches 9 pixels from the pad's centre.
    const float letterReach = letterHalfSide * Length(picture.xAxis);
    for (const JobIcon* icon : Map().bigMapIcons->GetAllInChildren<JobIcon>()) {
        if (!icon->image->IsEnabled()) continue;
        const UiFrame frame = icon->mainRect->Frame();
        // The circle that fits in the icon's rectangle, measured in pixels: an icon of 40 by 30
        // has a radius of 15. The pad must be further away than this and the letter's reach
        // together.
        const float radius = std::min(frame.Size().x * Length(frame.xAxis), frame.Size().y * Length(frame.yAxis)) / 2;
        EXPECT_GT(Distance(frame.ScreenCenter(), pad), radius + letterReach) << "an icon hides it";
    }
    Shot(GetParam() == Robber ? "helipad-on-the-robbers-map" : "helipad-on-the-cops-map");
}

// The last argument names each run after its team, so a failure reads Cop or Robber instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Hud, HelipadOnTheMap, testing::Values(GameManager::Cop, GameManager::Robber),
                         [](const auto& info) { return info.param == GameManager::Robber ? "Robber" : "Cop"; });

}  // namespace
}  // namespace corvadine
