/*
 * Appends the organisation folder to the generic configuration location and encodes the result in
 * the local file-name encoding for native calls.
 */
#include "platform/qt/user_settings_folder.h"

#include <QFile>
#include <QStandardPaths>

namespace tunelode::qt {

std::string UserSettingsFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFile::encodeName(base + QStringLiteral("/Tunelode")).toStdString();
}

} // namespace tunelode::qt
