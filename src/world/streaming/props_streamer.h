#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class Collider;

/// A group of street props that is shown by distance, a few members each frame. Distances are in metres.
class PropsStreamer final : public Component {
public:
    /// The group's own object is shown within this.
    float ownDistance = 300;

    /// A top-level group, whose members are the groups in `props`.
    bool isMain = false;
    std::vector<Ref<PropsStreamer>> props;

    bool haveChilds = false;
    float childsDistance = 200;
    std::vector<Ref<Object>> childs;

    /// Streams `boxColliders`, unless it has `childs` to stream.
    bool disableColliders = false;
    float collidersDistance = 150;
    std::vector<Ref<Collider>> boxColliders;

    /// Carries on with its pass for at most `amount` units of work: one for each group, object or collider tested.
    /// Returns more than 0, the budget to go on with, once the pass is complete.
    int Stream(int amount);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    int StreamGroups(int amount);
    int StreamMembers(int amount, Vec3 player);

    /// The member that is next; at 0 a new pass begins with the group's own test.
    int streamIndex = 0;
};

}  // namespace corvadine
