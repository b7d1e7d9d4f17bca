/*
 * Records animation clips track by track and wraps finished clips in controllers. Keys turns its
 * poses into a function of phase for Drive to sample, while Hold stores a single frame. Once and
 * Looping copy the clip, so the builder can be used further without changing what it gave out.
 */
#include "content/kit/clip_builder.h"

namespace corvadine::content {
namespace {

constexpr float framesPerSecond = 60;

Pose PoseOf(const ClipBuilder::Key& key) {
    return {key.offset, Quat::Euler(key.turn)};
}

// Needs at least one key, and the keys in rising order of phase, since the first one later than
// `phase` ends the search.
Pose PoseBetween(const std::vector<ClipBuilder::Key>& keys, float phase) {
    const ClipBuilder::Key* before = &keys.front();
    for (const ClipBuilder::Key& key : keys) {
        if (phase < key.phase) {
            // Ahead of the first key, `before` and `key` are the same, so the blend is between two
            // equal poses.
            const float t = SmoothStep(0, 1, InverseLerp(before->phase, key.phase, phase));
            return PoseOf({phase, Lerp(before->offset, key.offset, t), Lerp(before->turn, key.turn, t)});
        }
        before = &key;
    }
    return PoseOf(*before);
}

}  // namespace

ClipBuilder& ClipBuilder::Keys(BoneIndex bone, const std::vector<Key>& keys) {
    // Capturing by reference will do, as Drive takes all its samples before it returns.
    return Drive(bone, [&keys](float phase) { return PoseBetween(keys, phase); });
}

ClipBuilder& ClipBuilder::Hold(BoneIndex bone, Vec3 offset, Vec3 turn) {
    clip.tracks.push_back({bone.value, {PoseOf({0, offset, turn})}});
    return *this;
}

ClipBuilder& ClipBuilder::Drive(BoneIndex bone, const std::function<Pose(float)>& poseAt) {
    // Rounded up, so that frames are never further apart than a sixtieth of a second: 0.51 s gives
    // 31 intervals and 32 frames, with both ends included. The duration must be above zero, as the
    // phase is divided by this.
    const int intervals = CeilToInt(clip.duration * framesPerSecond);
    AnimationClip::Track& track = clip.tracks.emplace_back(bone.value);
    for (int i = 0; i <= intervals; ++i) {
        track.frames.push_back(poseAt(static_cast<float>(i) / static_cast<float>(intervals)));
    }
    return *this;
}

ClipPtr ClipBuilder::Once() const {
    return std::make_shared<AnimationClip>(clip);
}

ClipPtr ClipBuilder::Looping() const {
    const auto looping = std::make_shared<AnimationClip>(clip);
    looping->loops = true;
    return looping;
}

ControllerPtr MakeController(std::vector<AnimationLayer> layers) {
    return std::make_shared<AnimatorController>(std::move(layers));
}

ControllerPtr AlwaysPlaying(ClipPtr clip) {
    return MakeController({{.states = {{"Playing", std::move(clip)}}}});
}

}  // namespace corvadine::content
