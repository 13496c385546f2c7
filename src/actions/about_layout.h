/*
 * Declares AboutLayout, which returns a reference to a window layout.
 */
#pragma once

#include "platform/layout.h"

namespace tunelode::actions {

const platform::WindowLayout& AboutLayout();

} // namespace tunelode::actions
