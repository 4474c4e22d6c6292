#pragma once

#include <QAbstractButton>

namespace tolvo {

// One chevron of the numeric field: one step per click, no repeat while held.
class StepperButton final : public QAbstractButton {
    Q_OBJECT
public:
    StepperButton(QString systemName, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StepperButton)

    bool isHovering() const { return m_hovering; }
    // The field greys its chevrons out while it is disabled.
    void setContentOpacity(qreal opacity);

    QSize sizeHint() const override { return {16, 11}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);

    QString m_systemName;
    qreal m_contentOpacity = 1;
    bool m_hovering = false;
};

} // namespace tolvo
