#pragma once

#include "content/sites/premises.h"

namespace corvadine::content {

// The props that the jobs move, show and hide. All are made active, as they report to their job only when they start.

void AddCashRegisters(const Premises& premises);
/// The safe's door, its drill and its cash, with element ids from `firstId` on.
void AddSafeProps(const Premises& premises, int firstId);
void AddVaultProps(const Premises& premises);
/// The full and the emptied pile on the site's cash table, as element `cashId` and the next.
void AddCashPiles(const Premises& premises, int cashId);
void AddConsoles(const Premises& premises);

}  // namespace corvadine::content
