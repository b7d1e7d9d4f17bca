/*
 * Checks when routines resume, how one waits for another and what ends them. Run carries a routine
 * to its first wait before it returns, so the tests see that first pass as well as the later ones.
 * The coroutines share the fixture's counter and event list, and frames run by hand move time on.
 */
#include "platform/scene/probe.h"

namespace corvadine {
namespace {

class Routines : public ProbeTest {
public:
    void SetUp() override {
        ProbeTest::SetUp();
        owner = NewObject("owner").Add<Component>();
    }

    /// Counts up, doing `action` before each wait.
    Routine Count(Wait wait, std::function<void()> action = {}) {
        while (true) {
            // `wait` and `action` are taken by value because they live on in the coroutine's
            // frame; a reference to a temporary would dangle after the first wait.
            if (action) action();
            ++count;
            co_await wait;
        }
    }

    Routine NoteAfter(float seconds, std::string text) {
        if (seconds > 0) co_await Seconds(seconds);
        events.push_back(text);
    }

    Routine Story() {
        co_await NoteAfter(0, "at once");
        co_await NoteAfter(1, "nested");
        // Waits on the handle of a routine run apart, where the line above waits on the routine
        // itself. The entries fall at 0, 1 and 2 seconds.
        co_await owner->Run(NoteAfter(1, "apart"));
        events.push_back("end");
    }

    Ref<Component> owner;
    int count = 0;
};

TEST_F(Routines, EachWaitResumesOncePerOccasion) {
    const struct {
        Wait wait;
        int resumesInASecond;
    } cases[] = {{NextFrame(), 60}, {NextStep(), 50}, {EndOfFrame(), 60}, {Seconds(0.25f), 4}, {Seconds(0), 60}};
    for (const auto& [wait, resumes] : cases) {
        // Starting at -1 leaves out the pass made inside Run: with quarter-second waits the count
        // is 0 at the start and 4 after 60 frames.
        count = -1;
        const RoutineHandle routine = owner->Run(Count(wait));
        RunFrames(60);
        EXPECT_EQ(count, resumes);
        routine.Stop();
    }
}

TEST_F(Routines, ResumeBetweenTheHandlersInTheFramesOrder) {
    struct Stages final : Component {
        void StepUpdate() override { seen.push_back("step"); }
        void Update() override { seen.push_back("update"); }
        void LateUpdate() override { seen.push_back("late"); }
        Events seen;
    };
    Events& seen = NewObject("stages").Add<Stages>().seen;
    // Started in the reverse of the expected order, so that only the kind of wait can put them
    // right.
    owner->Run(Count(EndOfFrame(), [&] { seen.push_back("end routine"); }));
    owner->Run(Count(NextFrame(), [&] { seen.push_back("frame routine"); }));
    owner->Run(Count(NextStep(), [&] { seen.push_back("step routine"); }));
    // The half step left over keeps the next frame clear of a step's edge: 0.5 + 1 holds exactly
    // one whole step.
    engine->RunFrame(1.5f * Time::step);
    seen.clear();
    engine->RunFrame(Time::step);
    EXPECT_EQ(seen, (Events{"step", "step routine", "update", "frame routine", "late", "end routine"}));
}

TEST_F(Routines, AFrameWaitBegunInAnUpdateOutlastsThatFrame) {
    Probe& probe = NewProbe("a");
    probe.onUpdate = [&] {
        probe.Run(Count(NextFrame()));
        probe.SetEnabled(false);
    };
    RunFrames();
    EXPECT_EQ(count, 1);
    RunFrames();
    EXPECT_EQ(count, 2) << "disabling a component does not end its routines";
}

TEST_F(Routines, OneWaitsForAnotherAndAHandleEmptiesAtItsEnd) {
    EXPECT_FALSE(owner->Run(NoteAfter(0, "over inside the call")));
    Take();

    const RoutineHandle story = owner->Run(Story());
    EXPECT_EQ(Take(), Events{"at once"});
    RunFor(1.5f);
    EXPECT_EQ(Take(), Events{"nested"});
    RunFor(0.6f);
    EXPECT_EQ(Take(), (Events{"apart", "end"}));
    EXPECT_FALSE(story);
}

TEST_F(Routines, OneThatEndsItselfRunsOnOnlyToItsNextWait) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->object().SetActive(false); },
    };
    for (const auto& end : endings) {
        count = 0;
        // The pass that calls `end` at a count of 2 still adds one, giving 3, and no later frame
        // resumes it.
        handle = owner->Run(Count(NextFrame(), [&] {
            if (count == 2) end();
        }));
        RunFrames(2);
        EXPECT_FALSE(handle);
        owner->object().SetActive(true);
        RunFrames(5);
        EXPECT_EQ(count, 3);
    }
}

TEST_F(Routines, NoneStartsOnAnInactiveObject) {
    owner->object().SetActive(false);
    EXPECT_FALSE(owner->Run(Count(NextFrame())));
    EXPECT_EQ(count, 0);
}

TEST_F(Routines, AHitchIsNotCaughtUpInFull) {
    owner->Run(Count(NextStep(), [] { EXPECT_EQ(Time::Delta(), Time::InStep() ? Time::step : 0); }));
    // Ten seconds would hold 500 steps at 50 a second. Fewer than 20 may run, while real time
    // still moves on by the full 10.
    engine->RunFrame(10);
    EXPECT_LT(count, 20);
    EXPECT_FLOAT_EQ(Time::Real(), 10);
}

}  // namespace
}  // namespace corvadine
