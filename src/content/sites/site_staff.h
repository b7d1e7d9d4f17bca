#pragma once

#include "content/characters/look.h"
#include "content/plan/sites.h"

namespace corvadine::content {

/// The looks of entry `index` of a site's `staff`.
Look StaffLook(const plan::Site& site, int index);

}  // namespace corvadine::content
