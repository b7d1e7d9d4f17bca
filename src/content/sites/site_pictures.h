#pragma once

#include "content/plan/sites.h"
#include "platform/ui/sprite.h"

namespace corvadine::content {

/// The badge that marks a site on the map, for a robber (team 0) or a cop (team 1).
SpritePtr SiteIcon(plan::SiteId id, int team);

/// The site seen from across its street, 16 by 9.
SpritePtr SitePreview(plan::SiteId id);

}  // namespace corvadine::content
