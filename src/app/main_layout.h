/*
 * Declares MainLayout, which returns the main window's layout.
 */
#pragma once

#include "platform/layout.h"

namespace tunelode::app {

const platform::WindowLayout& MainLayout();

} // namespace tunelode::app
