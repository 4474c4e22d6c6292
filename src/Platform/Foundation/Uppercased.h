#pragma once

#include <string>
#include <string_view>

namespace tolvo {

// The text upper-cased character by character, as UTF-8. Letters of Basic Latin, Latin-1
// Supplement, Latin Extended-A, Greek and Cyrillic get their upper-case form; every other
// character, and any byte that is not well-formed UTF-8, is kept as it is.
std::string uppercased(std::string_view utf8);

} // namespace tolvo
