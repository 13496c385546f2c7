/*
 * Declares the accessor for the scan dialog's shared layout.
 */
#pragma once

#include "platform/layout.h"

namespace tunelode::scan {

const platform::WindowLayout& ScanDriveLayout();

} // namespace tunelode::scan
