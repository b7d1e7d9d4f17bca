#pragma once

#include <optional>
#include <vector>

#include "content/plan/sites.h"
#include "server/game/objects.h"

namespace corvadine::server {

/// One thing that a crew has to do, or to wait for.
struct Stage {
    enum class Kind {
        Work,  ///< Somebody stays at the place, with the tool if one is named.
        Wait,
        Loot,  ///< Money comes in for as long as somebody stays at the place.
    };

    Kind kind;
    float seconds;
    plan::Volume place{};
    /// For work, a `HeistTask`.
    int task = 0;
    std::optional<SpecialItem> tool{};
    std::vector<ElementChange> atStart{};
    std::vector<ElementChange> atEnd{};
    /// The site's step that announces its end, if any.
    std::optional<int> step{};
};

/// How a site is robbed.
struct RobberyScript {
    /// The two elements that hold the masks of a shop's display cases.
    struct CaseElements {
        int glass;
        int pieces;
    };

    /// The stages of one track follow each other; the tracks may be taken in any order.
    std::vector<std::vector<Stage>> tracks{};
    /// The elements that idle at 1. All other props idle at 0.
    std::vector<int> cashElements{};
    std::optional<CaseElements> cases{};
};

RobberyScript ScriptFor(const plan::Site& site);

}  // namespace corvadine::server
