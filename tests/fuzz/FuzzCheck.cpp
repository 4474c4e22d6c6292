#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdlib.h>
#include <vector>

namespace tolvo {

void fuzzCheck(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

std::string fuzzTemporaryFolder() {
    static std::vector<std::string> folders;
    static std::once_flag cleanUpAtExit;
    std::call_once(cleanUpAtExit, [] {
        std::atexit([] {
            for (const std::string& folder : folders) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        });
    });
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tolvo-fuzz-XXXXXX";
    fuzzCheck(::mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
    folders.push_back(pattern);
    return pattern;
}

} // namespace tolvo
