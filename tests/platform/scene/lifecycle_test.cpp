/*
 * Checks when components are created, enabled, started, updated, disabled and destroyed, and how
 * references, messages, managers and transforms behave along the way. Probes log their callbacks
 * as name and event, and `Take` hands over the log and empties it, so an expectation covers what
 * happened since the last `Take`.
 */
#include "platform/scene/probe.h"
#include "platform/scene/singleton.h"

namespace corvadine {
namespace {

using Lifecycle = ProbeTest;

TEST_F(Lifecycle, AllAreCreatedBeforeAnyIsEnabledAndInactiveOnesWait) {
    Ref<Probe> sleeper;
    Instantiate([&]() -> Object& {
        Object& root = NewProbe("a").object();
        NewProbe("off", &root).SetEnabled(false);
        sleeper = NewProbe("asleep", &root);
        sleeper->object().SetActive(false);
        NewProbe("b", &root);
        EXPECT_EQ(FindObject("a"), nullptr) << "half-built objects are unseen";
        EXPECT_EQ(events, Events{});
        return root;
    });
    // A disabled component is created but not enabled, while one on an inactive object is not even
    // created until its object is switched on.
    EXPECT_EQ(Take(), (Events{"a.create", "off.create", "b.create", "a.enable", "b.enable"}));

    RunFrames();
    // Both starts come before the first update.
    EXPECT_EQ(Take(), (Events{"a.start", "b.start", "a.update", "b.update"}));

    sleeper->object().SetActive(true);
    EXPECT_EQ(Take(), (Events{"asleep.create", "asleep.enable"}));
}

TEST_F(Lifecycle, SwitchingAParentReachesItsChildrenAndStartRunsOnce) {
    Object& parent = NewObject("parent");
    Object& child = NewProbe("child", &parent).object();
    RunFrames();
    Take();

    parent.SetActive(false);
    RunFrames();
    EXPECT_TRUE(child.IsActiveSelf() && !child.IsActive());
    child.SetParent(nullptr);
    child.SetActive(false);
    child.SetActive(true);
    RunFrames();
    // Leaving the inactive parent enables the child at once, hence the first pair; switching it
    // off and on gives the second. No second start follows.
    EXPECT_EQ(Take(), (Events{"child.disable", "child.enable", "child.disable", "child.enable", "child.update"}));
}

TEST_F(Lifecycle, ReferencesGoEmptyAtTheEndOfTheFrameAndStayEmpty) {
    const Ref<Probe> probe = NewProbe("a");
    const Ref<Object> child = NewProbe("idle", &probe->object()).object();
    child->SetActive(false);
    probe->onUpdate = [&] {
        Destroy(probe->object());
        // Destroying from within its own update leaves the probe reachable until the frame ends.
        EXPECT_TRUE(probe);
    };
    Take();
    RunFrames();
    // The idle object was already inactive, so it is destroyed without another disable.
    EXPECT_EQ(Take(), (Events{"a.start", "a.update", "a.disable", "a.destroy", "idle.destroy"}));

    for (int i = 0; i < 10; ++i) NewProbe("takes a freed slot");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
}

TEST_F(Lifecycle, DestructionCanWait) {
    const Ref<Object> object = NewObject("a");
    Destroy(*object, 1);
    RunFor(0.9f);
    EXPECT_TRUE(object);
    RunFor(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, MessagesAreDeliveredAtOnceReentrantlyAndToTheInactive) {
    static constexpr Message<int> countDown{"CountDown"};
    Probe& probe = NewProbe("a");
    probe.object().SetActive(false);
    std::vector<int> heard;
    probe.Handle(countDown, [&](int n) {
        // Sending before noting the number makes the innermost call write first: 2 sends 1, 1
        // sends 0, giving 0, 1, 2. A queue would give 2, 1, 0. The last 0 comes from sending
        // without a number.
        if (n > 0) probe.object().Send(countDown, n - 1);
        heard.push_back(n);
    });

    probe.object().Send(countDown, 2);
    probe.object().Send(countDown);
    EXPECT_EQ(heard, (std::vector{0, 1, 2, 0}));

    probe.object().Send(Message<>{"Unheard"});
    EXPECT_THAT(warnings, ::testing::ElementsAre(::testing::HasSubstr("Unheard")));
}

TEST_F(Lifecycle, TheFirstManagerWinsEvenWhileInactive) {
    class Manager final : public Singleton<Manager> {};
    Manager& first = NewObject("first").Add<Manager>();
    first.object().SetActive(false);
    const Ref<Object> second = NewProbe("second").object();
    second->Add<Manager>();
    RunFrames();

    EXPECT_EQ(Manager::Instance(), &first);
    // The latecomer's whole object goes, with the probe on it, before that probe could start.
    EXPECT_FALSE(second);
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("second.start")));
    StartEngine();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(Lifecycle, AChildFollowsItsParentAndCanKeepItsPlaceWhenAdopted) {
    Object& parent = NewObject("parent", {10, 0, 0}, Quat::Yaw(90));
    parent.transform().SetLocalScale({2, 2, 2});
    Object& child = parent.AddChild("child", {0, 0, 1});
    // The parent's yaw turns the child's z to +x and its scale doubles it: 10 + 2 = 12.
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    parent.transform().Move({0, 5, 0});
    EXPECT_TRUE(Near(child.position(), {12, 5, 0}));

    child.SetParent(&NewObject("other", {1, 2, 3}, Quat::Euler(20, 30, 40)));
    EXPECT_TRUE(Near(child.position(), {12, 5, 0}));
    EXPECT_TRUE(Near(child.transform().Forward(), Vec3::right));
    EXPECT_TRUE(Near(child.transform().Scale(), {2, 2, 2}));
}

}  // namespace
}  // namespace corvadine
