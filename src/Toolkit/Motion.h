#pragma once

#include "Toolkit/Animation.h"

#include <QElapsedTimer>

#include <optional>

namespace tolvo {

// A number moving to a target with an Animation, read off a clock rather than stepped by a
// timer: it costs nothing between looks, and whoever paints it decides how often to look.
//
//     m_bob.set(-16, Animation::easeInOut(1.3).repeatForever());
//     ... on each frame: place the picture at m_bob.value()
class Motion {
public:
    explicit Motion(qreal initial = 0);

    // The value now.
    qreal value() const;
    qreal target() const { return m_target; }
    // Whether the value still changes: until the animation ends, or for good while it repeats.
    bool isMoving() const;

    // Moves from the current value to `target`; without an animation, jumps there. A repeating
    // autoreversing animation swings between the current value and `target` forever.
    void set(qreal target, std::optional<Animation> animation = std::nullopt);

private:
    double elapsedSeconds() const;

    qreal m_from;
    qreal m_target;
    std::optional<Animation> m_timing;
    QElapsedTimer m_clock;
};

} // namespace tolvo
