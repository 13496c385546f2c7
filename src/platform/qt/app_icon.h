#pragma once

#include <QIcon>
#include <QImage>

namespace tunelode::qt {

// The program's own icon: a silver disc with a navy note, drawn in the
// sixteen standard VGA colours plus a transparent mask colour.
QImage appIconImage(int size); // 32 or 16 pixels square, 8-bit indexed
QIcon appIcon();               // both sizes

} // namespace tunelode::qt
