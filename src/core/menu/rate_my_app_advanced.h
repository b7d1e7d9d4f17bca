#pragma once

#include "platform/scene/component.h"
#include "platform/services/rating_prompt.h"

namespace corvadine {

/// Lets the store show its own rating prompt whenever it likes. The game's request for a review is MainDialog's.
class RateMyAppAdvanced final : public Component {
private:
    void OnCreate() override {
        RatingPrompt::SetDelegate([] { return "My own localised message"; });
    }
};

}  // namespace corvadine
