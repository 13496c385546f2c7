#pragma once

#include <QIcon>

namespace tunelode::qt {

// The program's own icon, 32 and 16 pixels square, in sixteen colours: images
// made at build time from the icon's drawing and built in as Qt resources.
QIcon AppIcon();

} // namespace tunelode::qt
