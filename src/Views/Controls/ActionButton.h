#pragma once

#include "Toolkit/FontWeight.h"
#include "Toolkit/Shadow.h"

#include <QAbstractButton>

#include <functional>

namespace tolvo {

class AnimatedValue;
class DropShadow;

// What the two large action buttons share: a symbol and a title centred in the full width,
// the action run once per click, a hover look that a disabled button never switches on, the
// 45 % opacity of a disabled button, and keyboard activation with Space and Return.
class ActionButton : public QAbstractButton {
    Q_OBJECT
public:
    ~ActionButton() override;
    Q_DISABLE_COPY_MOVE(ActionButton)

    bool isHovering() const { return m_hovering; }
    bool isDisabled() const { return !isEnabled(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    struct Metrics {
        int symbolSize;
        FontWeight symbolWeight;
        int titleSize;
        int minimumHeight;
    };

    ActionButton(QString title, QString systemImage, std::function<void()> action, Metrics metrics,
                 QWidget* parent);

    // 0 to 1 while the hover look fades in over 0.15 s.
    qreal hoverProgress() const;
    qreal contentOpacity() const;
    // The opacity that `disabled` calls for.
    qreal targetOpacity() const;
    // Changes `disabled` with its opacity change animated over `seconds`; a change of
    // `disabled` alone (setEnabled, setDisabled) is not animated.
    void setDisabledAnimated(bool disabled, double seconds);

    void paintLabel(QPainter& painter, const QColor& color) const;
    void paintFocusRing(QPainter& painter) const;
    // The shadow part way (`t`) from one look to the other; the two cached shadows cross-fade,
    // so an animated hover or active change renders no blur per frame.
    void setShadowTransition(const Shadow& from, const Shadow& to, qreal t);
    // `shadow` with its colour at `opacity`, as the button's own opacity fades it.
    static Shadow faded(Shadow shadow, qreal opacity);
    // Sets the shadow from the current hover, active and opacity values.
    virtual void refreshShadow() = 0;

    void paintEvent(QPaintEvent* event) override = 0;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHovering(bool hovering);

    QString m_systemImage;
    std::function<void()> m_action;
    Metrics m_metrics;
    AnimatedValue* m_hover = nullptr;
    AnimatedValue* m_opacity = nullptr;
    DropShadow* m_shadow = nullptr;
    bool m_hovering = false;
    bool m_keyboardFocus = false;
    double m_opacitySeconds = 0;
};

} // namespace tolvo
