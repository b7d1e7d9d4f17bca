/*
 * Applies the server's word on shots, health, deaths, loot and taser hits to the players' records,
 * their avatars and the HUD, and reports the local player's shots and health in return. A shot
 * message passes through OnPlayerShoots to HPUpdate, which writes accepted entries to the records,
 * then hands the local player's to ApplyOwnHealth and a dead avatar to KillAvatar. Harm carries
 * the cause and the stamp along that path. Records change even outside the city, while avatars are
 * touched only where a player has one.
 */
#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "net/client/notices.h"
#include "net/model/saturate.h"
#include "net/model/teams.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_floating_nickname.h"
#include "net/wire/combat_messages.h"
#include "platform/math/random.h"
#include "platform/ui/rich_text.h"
#include "player/character/character_info.h"
#include "player/character/ragdoll_controller.h"
#include "player/player_controller.h"

namespace corvadine {
namespace {

/// A stamp below these shares of the last one is from a clock that has started again.
constexpr float shotWrapShare = 0.9f;
constexpr float healthWrapShare = 0.95f;
/// How long an earlier stamp still means a message that was overtaken, and how long a taser hit awaits confirmation.
constexpr float trustSeconds = 5;

/// What throws a body, in newton seconds.
constexpr float blastPush = 200;
constexpr float leastShotPush = 40;
constexpr float mostShotPush = 70;

// With a last stamp of 100, 98 counts as overtaken, 90 as a restarted clock, and an equal 100
// passes. lastHPUpdate2 is our own engine time: after five seconds without an accepted entry, an
// earlier stamp no longer blocks anything.
bool IsOvertaken(const MPPlayerData& player, float stamp) {
    return stamp < player.lastHPUpdate && stamp > player.lastHPUpdate * healthWrapShare &&
           Time::Now() - player.lastHPUpdate2 < trustSeconds;
}

}  // namespace

// Takes no health from anyone: it only reports what the rays hit. Health changes when entries come
// back through HPUpdate.
void MPClient::SendShootingInfo(bool shooting, std::vector<int> hits, std::vector<Vec3> points, bool reliable) {
    const NetMsg_ShootingInfo shot{0, shooting, ToStamp(currentLocalTime), std::move(hits), std::move(points)};
    SendToServer(shot.CustomSerialize(), reliable ? NetChannel::Reliable : NetChannel::Unreliable);
}

// Fractions are cut off, not rounded: 57.9 leaves as 57, and 0.6 as 0.
void MPClient::SendHPUpdate(float currentHealth, float currentArmour, int reason) {
    const HPUpdateInfo own{0, static_cast<int>(currentHealth), static_cast<int>(currentArmour)};
    SendToServer(NetMsg_HPUpdate{ToStamp(currentLocalTime), reason, {own}}.CustomSerialize(),
                 NetChannel::ReliableInOrderStats);
}

void MPClient::OnPlayerShoots(const NetMsg_ShootingInfo& info) {
    MPPlayerData& shooter = playersList.Player(info.forPlayer);
    const float time = FromStamp(info.time);
    // After a restart of the clock new stamps would look old. With 100 stored, a stamp of 3 is
    // below 90, so the memory is cleared and the shot passes the next test.
    if (time < shooter.lastShooting * shotWrapShare) shooter.lastShooting = 0;
    // A late or duplicate start is dropped together with its health entries. A stop passes
    // whatever its stamp, or the avatar could go on firing.
    if (info.shooting && time <= shooter.lastShooting) return;
    shooter.lastShooting = time;
    if (shooter.controlledCharacter) shooter.controlledCharacter->ToggleShooting(info.shooting);
    HPUpdate(info.hpUpdate, {info.forPlayer, HPReason::Attack, time});
}

void MPClient::HPUpdate(const std::vector<HPUpdateInfo>& hpUpdate, const Harm& harm) {
    for (const HPUpdateInfo& entry : hpUpdate) {
        MPPlayerData& player = playersList.Player(entry.forPlayer);
        // Skips one entry, not the message: each player has stamps of his own.
        if (!player.connected || IsOvertaken(player, harm.time)) continue;
        player.lastHPUpdate = harm.time;
        player.lastHPUpdate2 = Time::Now();

        MPCharacterIdentity* avatar = player.controlledCharacter;
        // Must run before SetHealth replaces the old health: the step up from 0 is what marks a
        // revive.
        if (avatar && player.health == 0 && entry.newHealth > 0) avatar->characterInfo->AfterPlayerRevive();
        player.SetHealth(entry.newHealth, entry.newArmour);
        if (entry.forPlayer == myPlayerId && IsInCity()) ApplyOwnHealth(entry, harm);
        // A further entry of 0 health comes here again; the IsLive test in KillAvatar keeps it
        // from throwing the body twice.
        if (avatar) entry.newHealth > 0 ? avatar->characterInfo->ClearRagdoll() : KillAvatar(*avatar, harm);
    }
}

// Tells the game rules of a change the record already holds. An attack whose attacker has no
// avatar here still counts as damage, only without a character to name. A reason that fits no
// branch changes only the record.
void MPClient::ApplyOwnHealth(const HPUpdateInfo& entry, const Harm& harm) {
    Multiplayer& rules = *Multiplayer::Instance();
    const bool isAttack = harm.reason == HPReason::Attack && harm.damager != 0;
    const MPCharacterIdentity* attacker = playersList.Player(harm.damager).controlledCharacter;
    if (isAttack && attacker) {
        rules.OnTakeDamage(*attacker->characterInfo, entry.newHealth, entry.newArmour);
    } else if (isAttack || harm.reason >= HPReason::Damage) {
        rules.OnTakeDamage(entry.newHealth, entry.newArmour);
    } else if (harm.reason == HPReason::Silent) {
        rules.OnHPUpdate(entry.newHealth, entry.newArmour);
    }
}

void MPClient::KillAvatar(MPCharacterIdentity& avatar, const Harm& harm) {
    CharacterInfo& character = *avatar.characterInfo;
    if (avatar.IsLive()) {
        const MPCharacterIdentity* shooter = playersList.Player(harm.damager).controlledCharacter;
        // The push follows the way the shooter faces, not the ray that hit.
        const auto shotAlong = [](const Transform& from) {
            return from.Forward() * Random("bodies").Range(leastShotPush, mostShotPush);
        };
        const bool isShot = harm.reason == HPReason::Attack && harm.damager != 0;
        Vec3 force;
        if (harm.explosionPos) {
            // A blast outranks the other causes. Normalising drops the distance, so near and far
            // bodies get the same 200.
            force = Normalized(avatar.position() - *harm.explosionPos) * blastPush;
        } else if (!isShot) {
            character.ragdollController->fromFall = true;
        } else if (harm.damager == myPlayerId) {
            force = shotAlong(GameManager::Instance()->Player->transform());
        } else if (shooter) {
            // A shooter without an avatar gives no direction, and the force keeps its initial
            // value.
            force = shotAlong(shooter->transform());
        }
        character.ToggleDeath(force);
    }
    avatar.SetWeapon(0);
}

void MPClient::OnDeathMessage(const NetMsg_DeathMessage& msg) {
    if (!IsInCity()) return;
    MultiplayerUI::Instance()->AddDeathMessage(msg.killer, msg.weapon, msg.dead);
    if (msg.killer == myPlayerId) return GiveKillReward(msg.weapon);
    if (msg.dead != myPlayerId || !playersList.IsConnected(msg.killer)) return;

    const MPPlayerData& killer = playersList.Player(msg.killer);
    const MPPlayerInfo& info = killer.mpPlayerInfo;
    // Literal shows any tags in the name as plain text. The badge string must stay outside it,
    // being a sprite tag itself.
    StatsUI::Instance()->ShowMPKilledBy(fmt::format("{} {} {}", Colored(Literal(info.playerName), killer.playerColor),
                                                    LevelBadgesSprites(info.levelBadges), info.playerLevel),
                                        msg.weapon);
}

// Kills count for either team; the money and the cop score below the return are for cops alone.
void MPClient::GiveKillReward(int weapon) {
    PlayerData& profile = *PlayerData::Instance();
    profile.GivePlayerKills(1);
    profile.GiveWeaponKill(weapon);
    if (GameManager::Instance()->playerTeam != GameManager::Cop) return;
    StatsUI::Instance()->ShowKillReward(fmt::format("+${}", killReward));
    profile.GivePlayerMoney(killReward);
    const int score = profile.multiplayerStats.GiveAchievementScore(MPPlayerStats::CopKillsScore, 1);
    profile.SetAchievementScore(PlayerData::MultiplayerScores, MPPlayerStats::CopKillsScore, score);
}

void MPClient::GiveAssistReward() {
    if (GameManager::Instance()->playerTeam != GameManager::Cop) return;
    PostNotice(MultiplayerUI::ChatColors::CopBlueBr,
               fmt::format("You received +${} for participating in catching a robber!", assistReward));
    PlayerData::Instance()->GivePlayerMoney(assistReward);
}

// The amounts are indexed by connection id. The local player's is passed over because
// OnStolenTotal adds up his share in the same field.
void MPClient::OnHeistMoneyUpdate(const NetMsg_HeistMoney& msg) {
    for (int id : playersList.ConnectedIds()) {
        if (id != myPlayerId) playersList.Player(id).heistMoney = Clamp(msg.heistMoney[id], 0, mostDollars);
    }
}

void MPClient::OnWantedEscape() {
    float& loot = MyPlayerData().heistMoney;
    if (loot <= 0) return;
    // Emptied before it is paid, so a repeated order finds 0 and pays nothing.
    const int dollars = WholeDollars(std::exchange(loot, 0));
    PlayerData::Instance()->GivePlayerMoney(dollars);
    ObjectivesUI::Instance()->ShowJobComplete(GameManager::Robber, {220, 65},
                                              Colored("Robbery Complete!", GameManager::Instance()->robberGreen),
                                              "You are richer!", 0, 0, "", dollars, 5);
    StatsUI::Instance()->ClearHeistMoney();
}

void MPClient::OnPlayerTaserUpdate(int forPlayer, float tasered) {
    if (!IsInCity()) return;
    if (forPlayer == myPlayerId) {
        PlayerController& controller = *PlayerController::Instance();
        return tasered > 0 ? controller.StartTaserOnPlayer(0) : controller.StopTaserOnPlayer();
    }
    const MPPlayerData& player = playersList.Player(forPlayer);
    MPCharacterIdentity* avatar = player.controlledCharacter;
    if (!player.IsAlive(false) || !avatar || !avatar->IsLive()) return;
    CharacterInfo& character = *avatar->characterInfo;
    character.ToggleTasered(tasered > 0);
    // Aiming holds the chest still, and would hide his convulsions.
    character.ToggleAim(tasered <= 0 && character.currentWeapon);
    character.UpdateIKPos(false);
    if (tasered <= 0) return;

    avatar->ToggleShooting(false);
    const Multiplayer& rules = *Multiplayer::Instance();
    // A taser hit by the local player is credited only now that the server confirms it, and only
    // if it was on this player within the last five seconds.
    if (rules.waitingTaserKillId == forPlayer && Time::Now() - rules.waitingTaserKillTime < trustSeconds) {
        PlayerData::Instance()->GiveWeaponKill(MPWeaponsData::taser);
    }
}

void MPClient::OnPlayerDrugsStatusChanged(int connId, int status) {
    MPPlayerData& player = playersList.Player(connId);
    player.drugged = static_cast<float>(status);
    // The record keeps the status even when there is no tag to show it.
    if (MPFloatingNickname* tag = player.NameTag()) tag->SetDrugged(status > 0);
}

}  // namespace corvadine
