#pragma once

#include "Platform/Foundation/UserDefaults.h"

#include <QSettings>
#include <QString>

namespace tolvo {

// The user's defaults in an INI file under the XDG config directory (Tolvo/Tolvo.ini). Every
// value is written with its kind spelled out, so it reads back as the same kind in any later
// process; each change is written at once, and the file is replaced whole by renaming a
// finished copy over it, so a crash mid-save leaves the previous file intact.
class QSettingsUserDefaults final : public UserDefaults {
public:
    QSettingsUserDefaults();
    // The same store in a file of the caller's choosing.
    explicit QSettingsUserDefaults(const QString& filePath);

    Q_DISABLE_COPY_MOVE(QSettingsUserDefaults)

    std::optional<DefaultsValue> value(std::string_view key) const override;
    void set(std::string_view key, DefaultsValue value) override;
    void setTogether(DefaultsEntries entries) override;
    void remove(std::string_view key) override;

    QString fileName() const { return m_settings.fileName(); }

    // Clears what a save cut short by a crash leaves beside the file: a lock file that names no
    // live process (one left empty would otherwise hold every save up for 30 s) and the finished
    // or half-written copies that were never renamed over the file. Meant for start-up, before the
    // first save; a lock held by a live process is respected, and then nothing is removed.
    void removeLeftoversOfInterruptedSaves();

private:
    QSettings m_settings;
};

} // namespace tolvo
