#pragma once

#include "content/sites/premises.h"
#include "jobs/framework/display_cases.h"

namespace corvadine::content {

/// The panes of all of a shop's display cases as one mesh, and the pieces in them as another.
struct ShowCaseModels {
    MeshPtr glass, pieces;
    /// The runs and values; the objects are left out.
    std::vector<GlassData> cases;
};

/// About the shop's street door. Any thread may ask.
ShowCaseModels ModelShowCases(const plan::Site& site);

/// The glass, the pieces and the shattering, with element ids from `firstId` on.
void AddShowCaseProps(const Premises& premises, const ShowCaseModels& models, int firstId);

/// Describes the cases to a job and gives it their triggers. Returns the object that holds those, switched off.
Object& AddCaseTriggers(Object& job, const plan::Site& site, DisplayCases& cases);

}  // namespace corvadine::content
