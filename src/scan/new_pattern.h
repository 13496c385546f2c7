#pragma once

#include "platform/settings_store.h"

#include <string>

namespace tunelode::scan {

// The per-user setting that hands control between the main window and the
// scan dialog: "1" when the dialog must show the main window as it closes.
std::string ReadNewPattern(platform::SettingsStore& store);
void WriteNewPattern(platform::SettingsStore& store, const std::string& value);

} // namespace tunelode::scan
