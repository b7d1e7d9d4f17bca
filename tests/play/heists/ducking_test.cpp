#include "play/heists/heist.h"
#include "player/player_position.h"

namespace corvadine {

namespace {

/// A safe, a vault door or a console, and what a robber needs to work at it.
struct Workplace {
    plan::SiteId site;
    /// Shows for as long as he is at work.
    const char* label;
    std::optional<SpecialItem> tool;
    int tools = 0;
};

void PrintTo(const Workplace& workplace, std::ostream* out) {
    *out << plan::SiteOf(workplace.site).name;
}

const Workplace workplaces[] = {
    {plan::SiteId::BetCenter, "MOUNTING DRILL", SpecialItem::Drill, 1},
    {plan::SiteId::JewelryStore, "MOUNTING DRILL", SpecialItem::Drill, 1},
    {plan::SiteId::CentralBank, "PLANTING C4 BOMB", SpecialItem::C4, 2},
    {plan::SiteId::Casino, "PLANTING C4 BOMB", SpecialItem::C4, 2},
    {plan::SiteId::BlueCorp, "HACKING", std::nullopt},
};

class Ducking : public Heist, public ::testing::WithParamInterface<Workplace> {
protected:
    /// Puts him there at once, upright, and lets the game see him there.
    void StandAt(Vec3 onTheFloor) {
        Game().playerPosition->SetPlayerPosition(onTheFloor + Vec3::up * (PlayerPosition::centreHeight + 0.05f),
                                                 {0, plan::north, 0}, false, false);
        RunFrames(4);
    }

    bool Works() { return Shows(GetParam().label); }

    /// The farthest from the work point along a line at which he works standing, to a centimetre.
    float StandingReach(Vec3 point, Vec3 away) {
        float in = 0, out = 1.8f;
        while (out - in > 0.01f) {
            const float between = (in + out) / 2;
            StandAt(point + away * between);
            (Works() ? in : out) = between;
        }
        return in;
    }
};

// A robber walks up to his work until it starts, which is at the edge of its reach, and ducks there when the police
// shoot in. The work goes on, as far off as it does for him standing.
TEST_P(Ducking, ARobberWhoDucksWhereHeWorksGoesOnWorking) {
    const Workplace& workplace = GetParam();
    StartAt(workplace.site);
    if (workplace.tool) GiveItem(*workplace.tool, workplace.tools);
    // The staff of a shop take no notice of an unarmed visitor.
    GiveWeapon(pistol, 30);
    DrawWeapon(pistol);
    EnterSite(site);
    DefeatAttackers();
    WalkToWork(site);
    WaitForText(workplace.label, 1.1f);

    // The safe, the vault door or the console stands to the north of where he works.
    const Vec3 point = plan::SiteOf(site).heist.workPoints.front().WithY(plan::SiteOf(site).FloorLevel());
    for (const Vec3 away : {Vec3::back, Vec3::left, Vec3::right}) {
        SCOPED_TRACE(testing::Message() << "from " << testing::PrintToString(away));
        const float reach = StandingReach(point, away);
        ASSERT_GT(reach, 0.5f) << "he works within arm's length of it";
        StandAt(point + away * (reach - 0.03f));
        ASSERT_TRUE(Works()) << "standing";
        Tap("Crouch");
        RunFor(0.5f);
        EXPECT_TRUE(Works()) << "crouching";
        if (away == Vec3::back) Shot(fmt::format("ducking-at-work-{}", static_cast<int>(site)));
        Tap("Crouch");
        RunFor(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heists, Ducking, ::testing::ValuesIn(workplaces), [](const auto& info) {
    std::string name{plan::SiteOf(info.param.site).name};
    std::erase(name, ' ');
    return name;
});

}  // namespace

}  // namespace corvadine
