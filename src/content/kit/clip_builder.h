#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace corvadine::content {

/// A bone of a clip: its index, or an enumerator that stands for it.
struct BoneIndex {
    constexpr BoneIndex(auto bone) : value(static_cast<int>(bone)) {}

    int value;
};

/// Records a clip from a few key poses or from a formula. All poses are departures from the bone's rest pose.
class ClipBuilder {
public:
    struct Key {
        /// 0..1 through the clip.
        float phase = 0;
        Vec3 offset;
        /// Euler degrees.
        Vec3 turn;
    };

    explicit ClipBuilder(float seconds) { clip.duration = seconds; }

    /// Eases from key to key, and holds before the first and after the last.
    ClipBuilder& Keys(BoneIndex bone, const std::vector<Key>& keys);
    /// One pose for the whole clip.
    ClipBuilder& Hold(BoneIndex bone, Vec3 offset, Vec3 turn);
    ClipBuilder& Turn(BoneIndex bone, Vec3 turn) { return Hold(bone, {}, turn); }
    ClipBuilder& Drive(BoneIndex bone, const std::function<Pose(float phase)>& poseAt);

    ClipPtr Once() const;
    ClipPtr Looping() const;

private:
    AnimationClip clip;
};

/// `cycles` swings between -1 and 1 in the course of a clip, starting `shift` of a swing in.
inline float Swing(float phase, float cycles = 1, float shift = 0) {
    return std::sin(2 * pi * (phase * cycles + shift));
}

ControllerPtr MakeController(std::vector<AnimationLayer> layers);
/// For a thing that only ever does one thing.
ControllerPtr AlwaysPlaying(ClipPtr clip);

}  // namespace corvadine::content
