/*
 * Each call opens QSettings afresh under the fixed organisation and the given application name,
 * with the section and key joined into one key. Values written in this run are also kept in a map
 * keyed by application, section and key, and reads look there first, so they win over disk. flush
 * writes the whole map again.
 */
#include "platform/qt/qt_settings_store.h"

#include <QSettings>

namespace tunelode::qt {

namespace {

const QString organisation = QStringLiteral("Tunelode");

QString settingKey(const std::string& section, const std::string& key)
{
    // Example: section "Window" and key "Width" give "Window/Width", which QSettings files under
    // the group "Window".
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

} // namespace

std::string QtSettingsStore::read(const std::string& application, const std::string& section,
                                  const std::string& key)
{
    const auto written = writtenThisRun_.find({application, section, key});
    if (written != writtenThisRun_.end())
        return written->second;
    QSettings settings(organisation, QString::fromStdString(application));
    // A key that was never stored gives an empty string.
    return settings.value(settingKey(section, key)).toString().toStdString();
}

void QtSettingsStore::write(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value)
{
    // The map is set before the disk write, so a later read returns this value even if the sync
    // below fails.
    writtenThisRun_[{application, section, key}] = value;
    QSettings settings(organisation, QString::fromStdString(application));
    settings.setValue(settingKey(section, key), QString::fromStdString(value));
    settings.sync(); // a failure leaves the in-memory value in force
}

void QtSettingsStore::flush()
{
    for (const auto& [place, value] : writtenThisRun_) {
        const auto& [application, section, key] = place;
        QSettings settings(organisation, QString::fromStdString(application));
        settings.setValue(settingKey(section, key), QString::fromStdString(value));
        settings.sync();
    }
}

} // namespace tunelode::qt
