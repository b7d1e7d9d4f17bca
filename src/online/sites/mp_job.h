#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "net/model/ids.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace corvadine {

class BoxCollider;
class CharacterInfo;
struct JobData;

/// The client's mirror of one heist site that the server runs, with the site's map icons and high-risk area.
class MPJob final : public Component {
public:
    static constexpr int noId = -1;

    int jobId = 0;
    std::string jobName;
    /// These three equal the server's. Times are in seconds.
    int minCrew = 0;
    int startTime = 0;
    int robberyCooldown = 0;
    /// Where a player who is still in the vault is put when it shuts again.
    Ref<Object> ejectPos;
    /// Its x scale is the area's diameter.
    Ref<Object> highRiskArea;
    Ref<BoxCollider> mainTrigger;
    SpritePtr robbersIconSprite, copsIconSprite;
    /// They take cover while a robbery runs.
    std::vector<Ref<CharacterInfo>> jobActors;

    int currentMoney = 0;
    /// A `JobData::Step`, or one of the site's own. The site's behaviour also writes it.
    int jobStep = 0;
    /// Connection ids; 0 for a free place.
    std::array<int, maxCrewMembers> crew{};
    /// The engine time of the finish while the step is `Finished`; else 0.
    float finishTime = 0;

    float stolenMoney = 0;
    /// The engine time at which the start countdown ends.
    float startTimer = 0;
    int startCrewCount = 0;
    /// Object ids by element id.
    std::span<const int> jobElements;
    int highRiskAreaId = noId;
    int robbersIconId = noId, copsIconId = noId;

    /// Enters the registry and the map. The icons stand at `place`.
    void Setup(const Transform& place);
    bool IsMember(int player) const;
    bool LocalPlayerIsMember() const;
    int CrewCount() const;
    /// Takes the server's record, and tells the site's behaviour what it means.
    void Apply(const JobData& data);
    /// Shows the icon of the player's team; only a robber can set off the entry trigger.
    void SyncWithTeam();
    void ShowJobInfoDialog();

private:
    void Validate(Wiring& wiring) const override;

    void DeserializeJobData(const JobData& data);
    void FlashCopsIcon(bool flashing) const;
    void HideIcons() const;
};

}  // namespace corvadine
