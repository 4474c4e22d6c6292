#pragma once

#include "StoreHarness.h"

#include <gtest/gtest.h>

namespace tolvo {

// The store's tests over the shared harness: every fake and the store are members.
class StoreFixture : public ::testing::Test, public StoreHarness {};

} // namespace tolvo
