#include "Platform/Qt/QSettingsUserDefaults.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>
#include <QVariant>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>

namespace tolvo {
namespace {

// Each value is one line of text "kind:payload". QSettings' own variant forms are not used: a
// QVariant read back from an INI file does not say whether it was a text, a number or bytes, and
// 64-bit integers and dates do not survive it reliably.
//
//   data:<base64>   text:<base64 of UTF-8>   int:<decimal>   bool:true|false
//   double:<shortest round-trip decimal, inf, -inf or nan>   date:<ns since the Unix epoch>
//
// Texts are base64 too, so that any byte sequence comes back exactly.

QString qKey(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

template <typename Number>
QString numberText(Number number) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

template <typename Number>
std::optional<Number> parseNumber(const QByteArray& text) {
    Number number{};
    const char* end = text.constData() + text.size();
    const auto result = std::from_chars(text.constData(), end, number);
    if (result.ec != std::errc() || result.ptr != end || text.isEmpty())
        return std::nullopt;
    return number;
}

std::optional<QByteArray> fromBase64(const QByteArray& text) {
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

QString encode(const DefaultsValue& value) {
    struct Encoder {
        QString operator()(const Data& data) const {
            const QByteArray bytes(reinterpret_cast<const char*>(data.data()),
                                   static_cast<qsizetype>(data.size()));
            return QStringLiteral("data:") + QString::fromLatin1(bytes.toBase64());
        }
        QString operator()(const std::string& text) const {
            const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
            return QStringLiteral("text:") + QString::fromLatin1(bytes.toBase64());
        }
        QString operator()(std::int64_t number) const {
            return QStringLiteral("int:") + numberText(number);
        }
        QString operator()(bool flag) const {
            return flag ? QStringLiteral("bool:true") : QStringLiteral("bool:false");
        }
        QString operator()(double number) const {
            return QStringLiteral("double:") + numberText(number);
        }
        QString operator()(Date date) const {
            const auto sinceEpoch =
                std::chrono::duration_cast<std::chrono::nanoseconds>(date.time_since_epoch());
            return QStringLiteral("date:") + numberText(std::int64_t{sinceEpoch.count()});
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<DefaultsValue> decode(const QString& stored) {
    const qsizetype colon = stored.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString kind = stored.left(colon);
    const QByteArray payload = stored.mid(colon + 1).toLatin1();

    if (kind == QLatin1String("data") || kind == QLatin1String("text")) {
        const auto bytes = fromBase64(payload);
        if (!bytes)
            return std::nullopt;
        if (kind == QLatin1String("text"))
            return std::string(bytes->constData(), static_cast<std::size_t>(bytes->size()));
        const auto* first = reinterpret_cast<const std::uint8_t*>(bytes->constData());
        return Data(first, first + bytes->size());
    }
    if (kind == QLatin1String("int")) {
        if (const auto number = parseNumber<std::int64_t>(payload))
            return *number;
        return std::nullopt;
    }
    if (kind == QLatin1String("bool")) {
        if (payload == "true")
            return true;
        if (payload == "false")
            return false;
        return std::nullopt;
    }
    if (kind == QLatin1String("double")) {
        if (const auto number = parseNumber<double>(payload))
            return *number;
        return std::nullopt;
    }
    if (kind == QLatin1String("date")) {
        if (const auto nanoseconds = parseNumber<std::int64_t>(payload)) {
            return Date(
                std::chrono::duration_cast<Date::duration>(std::chrono::nanoseconds(*nanoseconds)));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Takes the lock, clearing it first when its owner is gone. QLockFile itself clears a lock
// that names a dead process, but one it cannot read - left empty or cut short by a crash in
// the moment it was made - counts as held until it is 30 s old. A live process fills its lock
// in within microseconds of making it, so one still unreadable a moment later is abandoned.
bool takeLock(QLockFile& lock) {
    if (lock.tryLock(0))
        return true;
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    for (int look = 0; look < 2; ++look) {
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock.getLockInfo(&pid, &host, &application))
            return false;
        if (look == 0)
            QThread::msleep(5);
    }
    lock.removeStaleLockFile();
    return lock.tryLock(0);
}

} // namespace

QSettingsUserDefaults::QSettingsUserDefaults()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tolvo"),
                 QStringLiteral("Tolvo")) {
    // Already QSettings' default; stated because the store relies on it: a save goes to a
    // temporary file that is renamed over the old one, never written in place.
    m_settings.setAtomicSyncRequired(true);
}

QSettingsUserDefaults::QSettingsUserDefaults(const QString& filePath)
    : m_settings(filePath, QSettings::IniFormat) {
    m_settings.setAtomicSyncRequired(true);
}

void QSettingsUserDefaults::removeLeftoversOfInterruptedSaves() {
    const QFileInfo file(m_settings.fileName());
    const QString lockName = file.fileName() + QStringLiteral(".lock");
    const QDir directory = file.dir();
    // QLockFile's own guard, taken while it clears a stale lock; a crash there leaves it too.
    QLockFile guard(directory.filePath(lockName + QStringLiteral(".rmlock")));
    if (takeLock(guard))
        guard.unlock();
    QLockFile lock(directory.filePath(lockName));
    if (!takeLock(lock))
        return;
    // With the lock held no save is under way, so every copy is one that was never finished.
    // A save writes its copy under the file's name, a dot and six random letters or digits.
    const QRegularExpression copyName(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(file.fileName())));
    const QStringList candidates = directory.entryList({file.fileName() + QStringLiteral(".*")},
                                                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        if (copyName.match(candidate).hasMatch())
            QFile::remove(directory.filePath(candidate));
    }
    lock.unlock();
}

std::optional<DefaultsValue> QSettingsUserDefaults::value(std::string_view key) const {
    const QVariant stored = m_settings.value(qKey(key));
    // A hand-edited line can read back as a list or nothing at all; only our own form counts.
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return decode(stored.toString());
}

void QSettingsUserDefaults::set(std::string_view key, DefaultsValue value) {
    m_settings.setValue(qKey(key), encode(value));
    // Written now rather than at some later event-loop turn, so that a change outlives a crash.
    m_settings.sync();
}

void QSettingsUserDefaults::setTogether(DefaultsEntries entries) {
    for (const auto& [key, value] : entries)
        m_settings.setValue(qKey(key), encode(value));
    // One sync writes them all into one new file, which replaces the old one whole.
    m_settings.sync();
}

void QSettingsUserDefaults::remove(std::string_view key) {
    m_settings.remove(qKey(key));
    m_settings.sync();
}

} // namespace tolvo
