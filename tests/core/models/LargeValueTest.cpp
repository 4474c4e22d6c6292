#include "Models/TolvoJson.h"

#include <gtest/gtest.h>

namespace tolvo {
namespace {

// Its own suite: a sanitized build lexes a 50 MB string slowly, and this way it runs beside the
// others instead of after them.
TEST(HostileJson, FiftyMegabyteStringInAnUnknownKeyIsIgnored) {
    std::string text = encodeJson(TolvoConfig{});
    text.insert(1, "\"notes\":\"" + std::string(50U << 20, 'x') + "\",");
    EXPECT_EQ(decodeTolvoConfig(text), TolvoConfig{});
}

} // namespace
} // namespace tolvo
