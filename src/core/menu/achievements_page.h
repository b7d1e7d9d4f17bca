#pragma once

#include <array>
#include <vector>

#include "core/menu/achievement_menu_boxes.h"

namespace corvadine {

/// The main menu's two lists of achievements, the robbers' and the cops'. Rows are made once and used again.
class AchievementsPage {
public:
    static constexpr float rowPitch = 57.5f;
    static constexpr float weaponPitch = 23;
    /// Rows hang from the top left corner of their list. This is where the middle of the first one lies.
    static constexpr Vec2 firstRowCenter{108, 26.2f - rowPitch};

    std::array<Ref<UiRect>, 2> achievementsParents;
    std::array<Ref<Label>, 2> achievementsTitles;
    Template jobAchievementPrefab;
    Template scoreAchievementPrefab;
    Template weaponMasterAchievementPrefab;

    void Validate(Wiring& wiring) const;
    void Rebuild();

private:
    /// One team's list as far as it has been built.
    struct List {
        int team;
        float height = 0;
        int achieved = 0;
        int total = 0;
    };

    template <class Box>
    Box& AddRow(List& list, std::vector<Ref<Box>>& cache, const Template& prefab);
    void AddJobs(List& list);
    void AddScores(List& list, int kind);
    void AddWeaponMaster(List& list);

    std::vector<Ref<StarJobAchievementMenuBox>> jobAchievementsCache;
    std::vector<Ref<ScoreAchievementMenuBox>> scoreAchievementsCache;
    std::array<Ref<WeaponMasterAchievementMenuBox>, 2> weaponMasterAchievementBox;
};

}  // namespace corvadine
