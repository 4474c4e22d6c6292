#pragma once

#include "StoreHarness.h"

#include <gtest/gtest.h>

namespace tolvo {

// The store over fakes, in virtual time, as a test fixture.
class StoreFixture : public ::testing::Test, protected StoreHarness {};

} // namespace tolvo
