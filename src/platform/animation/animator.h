#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/human_bone.h"
#include "platform/animation/layer_player.h"
#include "platform/scene/component.h"

namespace corvadine {

class IkDriver;

/// Plays a controller on a list of bones, rewriting their local positions and rotations each frame.
///
/// Disabling the component holds it where it is. Deactivating its object rewinds it and clears its parameters.
/// Parameter names are constants that outlive the animator.
class Animator final : public Component {
public:
    /// Scales time in every state that is not steady.
    float speed = 1;
    /// For a humanoid; it is asked while it is live.
    Ref<IkDriver> ikDriver;

    /// The objects that clips address by index. Their local poses at this moment are the rest pose.
    void SetBones(const std::vector<Ref<Object>>& newBones);
    /// A bone of a humanoid.
    Object& Bone(HumanBone role) const { return *bones.at(static_cast<int>(role)).object; }
    /// Starts the controller from the beginning, with no parameter set.
    void SetController(ControllerPtr newController);

    void SetBool(std::string_view name, bool value) { parameters.Set(name, value); }
    bool GetBool(std::string_view name) const { return parameters.Get(name) != 0; }
    void SetInteger(std::string_view name, int value) { parameters.Set(name, value); }
    /// It stays set until a transition consumes it or it is reset. On an inactive object nothing happens.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { parameters.Set(name, 0); }

    /// The state of the first layer; during a fade, the one being left.
    AnimationStateInfo CurrentState() const;

private:
    friend class Animation;

    struct RiggedBone {
        Ref<Object> object;
        Pose rest;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Rewind();
    void Animate(float seconds);
    void MeasureGroundSpeed(float seconds);
    void PoseBones();
    void ApplyIk();

    std::vector<RiggedBone> bones;
    ControllerPtr controller;
    AnimationParameters parameters;
    std::vector<LayerPlayer> layers;
    Vec3 lastPosition;
    Vec3 groundVelocity;
};

}  // namespace corvadine
