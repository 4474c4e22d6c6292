#pragma once

#include "Toolkit/Animation.h"

#include <QObject>
#include <QVariantAnimation>

#include <functional>
#include <optional>

namespace tolvo {

// A number that a view paints from and that moves to a new target with an Animation (or at
// once). The change callback runs on every step, typically calling update(). The animation runs
// only while the value changes; a repeating animation runs until the next set().
//
//     m_hover(this, [this] { update(); });
//     m_hover.set(hovering ? 1 : 0, Animation::easeInOut(0.15));
//     ... paintEvent: Color::mix(normal, hovered, m_hover.value())
class AnimatedValue : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimatedValue)

public:
    AnimatedValue(QObject* parent, std::function<void()> onChange, qreal initial = 0);

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    bool isAnimating() const;

    // Moves from the current value to `target`; without an animation, jumps there. A repeating
    // autoreversing animation swings between the current value and `target` forever.
    void set(qreal target, std::optional<Animation> animation = std::nullopt);

private:
    void step(const QVariant& progress);
    void assign(qreal value);

    std::function<void()> m_onChange;
    QVariantAnimation m_animation;
    std::optional<Animation> m_timing;
    qreal m_value;
    qreal m_from;
    qreal m_target;
};

} // namespace tolvo
