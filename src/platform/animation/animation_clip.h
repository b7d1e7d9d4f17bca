#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/quat.h"

namespace corvadine {

/// A recorded movement of some bones, each given as its departure from the bone's rest pose.
struct AnimationClip {
    struct Track {
        /// An index into the animator's bones.
        int bone = 0;
        /// Evenly spaced from the clip's start to its end; never empty.
        std::vector<Pose> frames;
    };

    /// Seconds; above 0.
    float duration = 1;
    bool loops = false;
    std::vector<Track> tracks;

    /// Writes the bones that the clip moves and leaves the others. Time 1 is the clip's end.
    void Sample(float normalizedTime, std::span<Pose> bones) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Part of the way from one pose to another.
Pose Lerp(const Pose& from, const Pose& to, float t);

}  // namespace corvadine
