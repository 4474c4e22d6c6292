#include "Platform/Qt/FileData.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvo {
namespace {

struct ClosingDescriptor {
    int descriptor;
    ~ClosingDescriptor() { ::close(descriptor); }
};

} // namespace

std::optional<Data> readFileData(const std::string& path, std::size_t maxSize) {
    // A device is never opened at all, as opening some has effects of its own. The type of the
    // open descriptor is what decides, so a file swapped for a FIFO in between is still refused.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Non-blocking, so a FIFO without a writer cannot hold the open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    const ClosingDescriptor closer{descriptor};

    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > maxSize)
        return std::nullopt;
    // Read up to one byte past the limit, so a file that grows while it is read is refused too.
    Data data(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == data.size()) {
            if (data.size() > maxSize)
                return std::nullopt;
            data.resize(std::min(data.size() * 2, maxSize + 1));
        }
        const ssize_t count = ::read(descriptor, data.data() + filled, data.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    data.resize(filled);
    return data;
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
