/*
 * Builds the coloured rich text of robbery notices and passes it to the HUD.
 */
#include "jobs/framework/heist_notices.h"

#include "core/game_manager.h"
#include "hud/objectives/objectives_ui.h"

namespace corvadine::heist {

std::string Green(std::string_view text) {
    // The colour is read from the game manager at each call, so that must exist by then.
    return fmt::format("<color=#{}>{}</color>", ToHex(GameManager::Instance()->robberGreen), text);
}

std::string Red(std::string_view text) {
    return fmt::format("<color=red>{}</color>", text);
}

std::string Dollars(float amount) {
    // The cast cuts towards zero, so 1999.9 is shown as $1999.
    return Green(fmt::format("${}", static_cast<std::int64_t>(amount)));
}

std::string KeepWhatYouStole(float amount) {
    return fmt::format("Escape the police to keep the {} that you stole!", Dollars(amount));
}

void Notify(const std::string& title, const std::string& text, Vec2 size, float seconds) {
    ObjectivesUI::Instance()->ShowNotification(title, text, size, seconds);
}

void NotifyStarted(const std::string& hint, float width) {
    // Only the width follows the hint; the height is 40 for every start notice.
    Notify(Green("Robbery Started!"), hint, {width, 40}, 5);
}

}  // namespace corvadine::heist
