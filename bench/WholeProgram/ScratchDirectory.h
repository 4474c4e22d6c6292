#pragma once

#include <filesystem>

namespace tolvo {

// A new directory under the system's temporary directory, removed with all it holds when this
// goes, unless asked to keep it.
class ScratchDirectory {
public:
    // Throws std::runtime_error when it cannot be made.
    explicit ScratchDirectory(bool keep);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_keep = false;
};

} // namespace tolvo
