#pragma once

namespace tolvo {

// A position on the screen in points. Only distances between two positions carry meaning to
// the callers, so the origin and the direction of the axes are the platform's.
struct Point {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace tolvo
