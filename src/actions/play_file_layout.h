#pragma once

#include "platform/layout.h"

namespace tunelode::actions {

const platform::WindowLayout& PlayFileLayout();

} // namespace tunelode::actions
