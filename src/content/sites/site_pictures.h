#pragma once

#include "content/plan/sites.h"

#include <memory>

namespace corvadine {
struct Sprite;
}

namespace corvadine::content {

/// The site seen from across its street, 16 by 9.
std::shared_ptr<const Sprite> SitePreview(plan::SiteId id);

}  // namespace corvadine::content
