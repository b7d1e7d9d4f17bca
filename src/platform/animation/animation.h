#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/base/service.h"

namespace corvadine {

class Animator;

/// Runs the animation and IK stages of the frame.
class Animation : public Service<Animation> {
public:
    void Add(Animator& animator);
    void Advance(float seconds);

private:
    std::vector<Ref<Animator>> animators;
};

}  // namespace corvadine
