#include "Platform/Qt/FileData.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace tolvo {

std::optional<Data> readFileData(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return Data(bytes.begin(), bytes.end());
}

bool writeFileDataAtomically(const std::string& path, const Data& data) {
    QSaveFile file(QString::fromStdString(path));
    // Never fall back to writing the target in place: that is what would lose the old file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(data.size());
    if (file.write(reinterpret_cast<const char*>(data.data()), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tolvo
