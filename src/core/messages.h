#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ref.h"
#include "platform/scene/message.h"

namespace corvadine {

class CarAIPoliceChase;
class JobElement;
class Object;

/// What a `CustomTrigger` reports: the object of the collider that crossed it and then, when the trigger has
/// `sendInfo` on, the trigger's own object and its children in order.
using TriggerReport = std::vector<Ref<Object>>;

}  // namespace corvadine

/// Every message of the game, by sender. Most go to the object in the sender's waiter slot; "once" marks those after
/// which the sender empties that slot.
namespace corvadine::Msg {

// JobsManager, to the job objects of the player's team.
inline constexpr Message<> CreateJob{"CreateJob"};
/// Goes to the jobs of both teams.
inline constexpr Message<> RemoveJob{"RemoveJob"};
inline constexpr Message<> MakeJobAvailable{"MakeJobAvailable"};
inline constexpr Message<> MakeJobUnavailable{"MakeJobUnavailable"};
inline constexpr Message<> ForceEndJob{"ForceEndJob"};
/// A prop of the job's site has loaded. The same prop may be announced again.
inline constexpr Message<JobElement*> OnElementCreated{"OnElementCreated"};

/// From the big map's start button and the intro scene to a cop job, and from MPJobs to a site.
inline constexpr Message<> StartJob{"StartJob"};
/// From the cop job's briefing; once.
inline constexpr Message<> StartPressed{"StartPressed"};

/// From the objective sphere to its owner, and from MPJobs to a site whose crew the player is in.
inline constexpr Message<> OnObjectiveReached{"OnObjectiveReached"};
inline constexpr Message<> OnObjectiveLeave{"OnObjectiveLeave"};
/// From the objective button to its owner.
inline constexpr Message<> OnButtonPress{"OnButtonPress"};

// CustomTrigger, to its owner.
inline constexpr Message<TriggerReport> OnCustomTriggerEnter{"OnCustomTriggerEnter"};
inline constexpr Message<TriggerReport> OnCustomTriggerExit{"OnCustomTriggerExit"};

/// From Singleplayer when a robber's wanted level clears; once. True if a respawn cleared it and not an escape.
inline constexpr Message<bool> OnWantedEscape{"OnWantedEscape"};

// GameManager; once.
inline constexpr Message<> OnPlayerExitInterior{"OnPlayerExitInterior"};
inline constexpr Message<> OnPlayerRespawned{"OnPlayerRespawned"};

/// From a police car whose officers have just got out; once.
inline constexpr Message<CarAIPoliceChase*> CopsSpawned{"CopsSpawned"};
/// From AIAggressive; once.
inline constexpr Message<> OnAIDeath{"OnAIDeath"};

// The small dialog's first and second buttons; once.
inline constexpr Message<> OnDialogConfirm{"OnDialogConfirm"};
inline constexpr Message<> OnDialogCancel{"OnDialogCancel"};

/// From the floating buy button to its store.
inline constexpr Message<> OnBuyPressed{"OnBuyPressed"};

/// From MPClient, the server's answer to a purchase or a claim; once. 0 is a refusal or a time-out, 1 is granted and
/// 2 is unlocked.
inline constexpr Message<std::uint8_t> OnMPResponse{"OnMPResponse"};
/// From MPObjects to a site: the element with this id is loaded and has a status.
inline constexpr Message<int> OnJobElementUpdate{"OnJobElementUpdate"};
/// From MPJobs to a site whose cooldown is over.
inline constexpr Message<> JobEnded{"JobEnded"};

// PlayerData, to the object that its caller named. True is success.
inline constexpr Message<bool> GSSignInResponse{"GSSignInResponse"};
inline constexpr Message<bool> GSSignOutResponse{"GSSignOutResponse"};
inline constexpr Message<bool> OnMultiplayerLogin{"OnMultiplayerLogin"};

}  // namespace corvadine::Msg
