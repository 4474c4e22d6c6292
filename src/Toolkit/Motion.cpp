#include "Toolkit/Motion.h"

namespace tolvo {

Motion::Motion(qreal initial)
    : m_from(initial)
    , m_target(initial) {}

double Motion::elapsedSeconds() const {
    return static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
}

bool Motion::isMoving() const {
    return m_timing && (m_timing->repeats() || elapsedSeconds() < m_timing->duration());
}

qreal Motion::value() const {
    if (!isMoving()) {
        return m_target;
    }
    return m_from + (m_target - m_from) * m_timing->progressAt(elapsedSeconds());
}

void Motion::set(qreal target, std::optional<Animation> animation) {
    const qreal now = value();
    m_target = target;
    if (!animation || animation->durationMs() <= 0 || target == now) {
        m_timing.reset();
        return;
    }
    m_from = now;
    m_timing = animation;
    m_clock.start();
}

} // namespace tolvo
