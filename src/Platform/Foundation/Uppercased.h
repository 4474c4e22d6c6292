#pragma once

#include <string>
#include <string_view>

namespace tolvo {

// The text upper-cased character by character, as UTF-8. Letters of Basic Latin, Latin-1
// Supplement, Latin Extended-A, Greek and Cyrillic get their upper-case form; every other
// character is kept as it is. Each byte that is not part of well-formed UTF-8 becomes U+FFFD, so
// the result is always text that JSON can carry.
std::string uppercased(std::string_view utf8);

} // namespace tolvo
