/*
 * Puts the multiplayer parts of the city together. One "Network" object carries the components for
 * positions, objects, avatars and actors. The avatars' streamer gets one template per team and
 * skin, each a function that builds an avatar, while the actors' manager gets the staff of the
 * sites built here.
 */
#include "content/online/multiplayer_scene.h"

#include "content/characters/character_builder.h"
#include "content/sites/online_sites.h"
#include "content/vehicles/vehicles.h"
#include "net/model/ids.h"
#include "net/sync/mp_actors_manager.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_characters_streamer.h"
#include "net/sync/mp_client_positions_update.h"
#include "net/sync/mp_objects.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "player/character/character_info.h"

namespace corvadine::content {
namespace {

Object& BuildAvatar(int team, int skinId) {
    // Far from the city, so that it is not shown before its player's first record has placed it.
    Object& root = NewObject("Avatar", MPCharacterIdentity::parkingPlace);
    // The avatar is returned inactive, so whoever uses the template has to switch it on.
    root.SetActive(false);
    Character character = AddAvatar(root, team, skinId);

    auto& identity = root.Add<MPCharacterIdentity>();
    identity.characterInfo = character.info;
    identity.characterHead = character.head;
    identity.weapons = std::move(character.weapons);
    identity.team = team;
    identity.skinId = skinId;
    // The link goes both ways: the identity knows the character's info, and the info knows its
    // identity.
    character.info.mpIdentity = identity;
    return root;
}

std::vector<Template> AvatarTemplates(int team, int count) {
    std::vector<Template> templates;
    for (int skinId = 0; skinId < count; ++skinId) {
        // A template's index in the list is its skin id. Both numbers are captured by value, since
        // the function outlives this loop.
        templates.emplace_back([team, skinId]() -> Object& { return BuildAvatar(team, skinId); });
    }
    return templates;
}

}  // namespace

void BuildMultiplayerScene() {
    Object& network = NewObject("Network");
    network.Add<MPClientPositionsUpdate>();
    network.Add<MPObjects>();
    auto& avatars = network.Add<MPCharactersStreamer>();
    avatars.robbersTemplates = AvatarTemplates(robbersTeam, robberAvatarCount);
    avatars.copsTemplates = AvatarTemplates(copsTeam, copAvatarCount);

    BuildRemoteVehicles();

    auto& staff = network.Add<MPActorsManager>().actorsStatic;
    // The sites have to be built before their actors can be gathered. The lists are copied once,
    // so an actor that joins a job later is not added here.
    for (const MPJob* site : BuildOnlineSites().object().GetAllInChildren<MPJob>(Search::All)) {
        staff.insert(staff.end(), site->jobActors.begin(), site->jobActors.end());
    }
}

}  // namespace corvadine::content
