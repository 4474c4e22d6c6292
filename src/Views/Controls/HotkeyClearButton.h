#pragma once

#include <QAbstractButton>

namespace tolvo {

// The small round button beside the recorder's field that removes the shortcut.
class HotkeyClearButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit HotkeyClearButton(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HotkeyClearButton)

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tolvo
