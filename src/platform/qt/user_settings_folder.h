#pragma once

#include <string>

namespace tunelode::qt {

// The folder where QSettings keeps the settings of the organisation
// "Tunelode" for this user ($XDG_CONFIG_HOME/Tunelode, by default
// ~/.config/Tunelode), as a native path.
std::string UserSettingsFolder();

} // namespace tunelode::qt
