#include "Toolkit/Animation.h"

#include <QPointF>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

QEasingCurve cubicBezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

} // namespace

Animation::Animation(double seconds, QEasingCurve curve)
    : m_duration(seconds > 0 ? seconds : 0)
    , m_curve(std::move(curve)) {}

Animation Animation::easeInOut(double seconds) {
    return Animation(seconds, cubicBezier({0.42, 0}, {0.58, 1}));
}

Animation Animation::easeOut(double seconds) {
    return Animation(seconds, cubicBezier({0, 0}, {0.58, 1}));
}

Animation Animation::repeatForever(bool autoreverses) const {
    Animation repeating = *this;
    repeating.m_repeats = true;
    repeating.m_autoreverses = autoreverses;
    return repeating;
}

int Animation::durationMs() const {
    return static_cast<int>(std::lround(m_duration * 1000.0));
}

double Animation::progressAt(double elapsedSeconds) const {
    if (m_duration <= 0) {
        return 1;
    }
    double rounds = elapsedSeconds / m_duration;
    if (rounds <= 0) {
        return 0;
    }
    if (!m_repeats) {
        return rounds >= 1 ? 1 : m_curve.valueForProgress(rounds);
    }
    const double whole = std::floor(rounds);
    double within = rounds - whole;
    if (m_autoreverses && static_cast<long long>(whole) % 2 == 1) {
        within = 1 - within;
    }
    return m_curve.valueForProgress(within);
}

} // namespace tolvo
