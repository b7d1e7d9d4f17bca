#pragma once

#include "platform/math/random.h"
#include "support/play_online.h"

namespace corvadine {

/// Plays without rhyme or reason, while things happen to him. He finds crashes, logged errors and screens that cannot
/// be left. CORVADINE_MONKEY=SEED,MINUTES sets another seed and a longer game time.
class Monkey : public PlayOnline {
protected:
    Monkey();

    /// `happen` is called every so often while he is in the city, and `rejoin` when he has idled in the menu.
    void RunAmok(const std::function<void()>& happen, const std::function<void()>& rejoin);

    /// Things that can happen in either mode.
    void DropNearSomethingOfInterest();
    void DropFromTheSky();

    RandomSource dice{1};

private:
    void Act();
    std::optional<Vec2> PickTarget();
    void Touch(Vec2 pixel);
    void TypeRubbish();
    static bool IsInPlay();

    float minutes = 2;
    /// Fingers that stay down while he does other things.
    std::vector<Finger> resting;
};

}  // namespace corvadine
