#pragma once

#include "Platform/Foundation/Data.h"

#include <optional>
#include <string>

namespace tolvo {

// The whole file at `path`; none when it cannot be read.
std::optional<Data> readFileData(const std::string& path);

// Replaces the file at `path` with `data` by writing a complete copy beside it and renaming it
// over the old one, so a failed write leaves the earlier file as it was. False on failure.
bool writeFileDataAtomically(const std::string& path, const Data& data);

} // namespace tolvo
