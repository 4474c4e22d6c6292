#pragma once

#include "Platform/Desktop/MouseLocation.h"

namespace tolvo {

// A pointer that stays wherever the test puts it.
class FakeMouseLocation final : public MouseLocation {
public:
    Point mouseLocation() override {
        ++reads;
        return position;
    }

    Point position;
    int reads = 0;
};

} // namespace tolvo
