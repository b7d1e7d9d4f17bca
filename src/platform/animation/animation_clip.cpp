/*
 * Samples a clip by blending between the two frames of each track that lie around the given time,
 * writing into the caller's poses.
 */
#include "platform/animation/animation_clip.h"

#include "platform/base/lists.h"

namespace corvadine {

void AnimationClip::Sample(float normalizedTime, std::span<Pose> bones) const {
    const float phase = loops ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime);
    for (const Track& track : tracks) {
        if (!HasIndex(bones, track.bone)) continue;
        const int last = Count(track.frames) - 1;
        // With 5 frames and a phase of 0.6 the position is 2.4, which is frame 2 blended 0.4 of
        // the way to frame 3.
        const float position = phase * static_cast<float>(last);
        const int before = static_cast<int>(position);
        // At phase 1, or with a single frame, there is no next frame to read.
        bones[track.bone] = before >= last ? track.frames.back()
                                           : Lerp(track.frames[before], track.frames[before + 1],
                                                  position - static_cast<float>(before));
    }
}

Pose Lerp(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t)};
}

}  // namespace corvadine
