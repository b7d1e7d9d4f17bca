#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// A door or prop of a job site, which comes and goes with the streamed city. In single-player it reports itself to
/// the job registry, and in multiplayer to the table of networked objects.
class JobElement final : public Component {
public:
    static constexpr int noJob = -1;

    int jobId = noJob;
    /// Its role at its site: see site_elements.h.
    int elementId = 0;
    /// Its row in the table of networked objects.
    int objectId = 0;

private:
    void Start() override;
    void OnDestroy() override;
};

/// Switches a streamed prop on or off, if it is loaded.
inline void ShowProp(Object* prop, bool shown) {
    if (prop) prop->SetActive(shown);
}

}  // namespace corvadine
