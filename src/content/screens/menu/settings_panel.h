#pragma once

#include "content/kit/widgets.h"
#include "core/menu/tab.h"

namespace corvadine {
class MainMenu;
}

namespace corvadine::content {

/// Returns the settings' panel. Its close button leads back to `home`.
Object& BuildSettingsPanel(MainMenu& menu, Canvas& canvas, Object& home);

/// A button whose colour the game sets, with a line under it while it is chosen. The tab is given no panel.
ButtonParts AddTabButton(Tab& tab, Under parent, const Place& place, std::string caption);

}  // namespace corvadine::content
