#include "Toolkit/AnimatedValue.h"

#include <utility>

namespace tolvo {

AnimatedValue::AnimatedValue(QObject* parent, std::function<void()> onChange, qreal initial)
    : QObject(parent)
    , m_onChange(std::move(onChange))
    , m_animation(this)
    , m_value(initial)
    , m_from(initial)
    , m_target(initial) {
    // The Qt animation only keeps time; the curve, repetition and reversal come from the
    // Animation, so every eased value of the window follows the same timing rules.
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &AnimatedValue::step);
}

bool AnimatedValue::isAnimating() const {
    return m_animation.state() == QAbstractAnimation::Running;
}

void AnimatedValue::set(qreal target, std::optional<Animation> animation) {
    m_animation.stop();
    m_target = target;
    if (!animation || animation->durationMs() <= 0 || target == m_value) {
        assign(target);
        return;
    }
    m_from = m_value;
    m_timing = animation;
    const int round = animation->durationMs();
    const bool swings = animation->repeats() && animation->autoreverses();
    m_animation.setDuration(swings ? 2 * round : round);
    m_animation.setLoopCount(animation->repeats() ? -1 : 1);
    m_animation.start();
}

void AnimatedValue::step(const QVariant&) {
    if (!m_timing) {
        return;
    }
    const double elapsed =
        (static_cast<double>(m_animation.currentLoop()) * m_animation.duration() +
         m_animation.currentLoopTime()) /
        1000.0;
    const bool finished =
        m_animation.state() != QAbstractAnimation::Running && !m_timing->repeats();
    const double progress = finished ? 1.0 : m_timing->progressAt(elapsed);
    assign(m_from + (m_target - m_from) * progress);
}

void AnimatedValue::assign(qreal value) {
    if (value == m_value) {
        return;
    }
    m_value = value;
    if (m_onChange) {
        m_onChange();
    }
}

} // namespace tolvo
