/*
 * Builds the icon from the two built-in images, each added at its own size.
 */
#include "platform/qt/app_icon.h"

namespace tunelode::qt {

QIcon AppIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon/16.png"), QSize(16, 16));
    return icon;
}

} // namespace tunelode::qt
