#pragma once

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

/// What every row of the achievements page has.
class AchievementMenuBox : public Component {
public:
    Ref<UiRect> achievementBoxRect;
    Ref<Image> thumbnail;
    Ref<Label> title;
    Ref<Label> description;
    /// It is part of the page as last built, and not spare.
    bool used = false;
};

class StarJobAchievementMenuBox final : public AchievementMenuBox {
public:
    /// Strips of three stars, filled as far as there are stars to earn and stars earned.
    Ref<Image> starsClear;
    Ref<Image> starsFull;
};

class ScoreAchievementMenuBox final : public AchievementMenuBox {
public:
    Ref<Label> score;
};

class WeaponMasterAchievementMenuBox final : public AchievementMenuBox {
public:
    /// Two columns with a line for each weapon.
    Ref<Label> starsAndWeapons;
    Ref<Label> killsCount;
};

}  // namespace corvadine
