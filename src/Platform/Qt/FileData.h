#pragma once

#include "Platform/Foundation/Data.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tolvo {

// Far above any file the program reads (a configuration is a few hundred bytes), and small
// enough that reading one never costs noticeable memory or time.
inline constexpr std::size_t maxReadFileSize = std::size_t{1} << 20;

// The whole regular file at `path`, if it holds at most `maxSize` bytes; none for anything else
// (missing, unreadable, too large, a folder, a FIFO, a device). Never blocks on what it opens.
std::optional<Data> readFileData(const std::string& path, std::size_t maxSize = maxReadFileSize);

// Replaces the file at `path` with `data` by writing a complete copy beside it and renaming it
// over the old one, so a failed write leaves the earlier file as it was. False on failure.
bool writeFileDataAtomically(const std::string& path, const Data& data);

} // namespace tolvo
