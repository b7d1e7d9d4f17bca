/*
 * Asks the profile anew at each call, so no answer is cached.
 */
#include "core/profile/sound_setting.h"

#include "core/profile/player_data.h"

namespace corvadine {

bool SoundIsOn() {
    return PlayerData::Instance() && PlayerData::Instance()->GetBoolSetting(PlayerData::Sound);
}

}  // namespace corvadine
