#include "ScratchDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tolvo {

ScratchDirectory::ScratchDirectory(bool keep)
    : m_keep(keep) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch directory");
    m_path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    if (m_keep) {
        std::fprintf(stderr, "files kept in %s\n", m_path.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace tolvo
