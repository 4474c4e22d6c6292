#pragma once

#include <QEasingCurve>

namespace tolvo {

// The timing of an animated change: ease-in-out or ease-out over a duration in seconds,
// optionally repeating forever (autoreversing: there and back, then again).
class Animation {
public:
    // Slow start and end: the cubic Bézier (0.42, 0) (0.58, 1).
    static Animation easeInOut(double seconds);
    // Fast start, slow end: the cubic Bézier (0, 0) (0.58, 1).
    static Animation easeOut(double seconds);

    Animation repeatForever(bool autoreverses = true) const;

    double duration() const { return m_duration; }
    int durationMs() const;
    const QEasingCurve& curve() const { return m_curve; }
    bool repeats() const { return m_repeats; }
    bool autoreverses() const { return m_autoreverses; }

    // The eased progress (0 to 1) at `elapsedSeconds` since the start, following repetition:
    // with autoreverse, odd rounds run backwards.
    double progressAt(double elapsedSeconds) const;

private:
    Animation(double seconds, QEasingCurve curve);

    double m_duration;
    QEasingCurve m_curve;
    bool m_repeats = false;
    bool m_autoreverses = false;
};

} // namespace tolvo
