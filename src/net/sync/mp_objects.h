#pragma once

#include <array>

#include "net/model/object_table.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class JobElement;

/// A door or job prop whose status the server owns.
struct MpObject : MpObjectInfo {
    /// Whether the status has only just arrived, and so deserves its effect. An older one is a replay for a part that
    /// has streamed in.
    bool IsFresh() const;

    /// Its part in the scene, while that is loaded.
    Ref<JobElement> jobElement;
    /// A site may overwrite this with the end state after playing a one-off effect.
    int status = 0;
    bool statusEverUpdated = false;
    /// The engine time at which the status arrived.
    float lastUpdated = 0;
};

/// Keeps the server's last word on every networked object, and applies it whenever the object's part is loaded. Doors
/// are driven from here; a prop's site is sent OnJobElementUpdate.
class MPObjects final : public Singleton<MPObjects> {
public:
    MPObjects();

    void ObjectStatusChanged(int objectId, int status);
    void ObjectLoaded(JobElement& elm);
    void ObjectUnloaded(const JobElement& elm);

    /// By object id.
    std::array<MpObject, networkObjectCount> mpObjects;

private:
    void ObjectStatusSync(int objectId, bool fromLoading);
};

}  // namespace corvadine
