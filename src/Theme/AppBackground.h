#pragma once

#include <QWidget>

namespace tolvo {

// The full-window background: a top-to-bottom gradient from appBackgroundTop to
// appBackgroundBot, with a faint blue glow (accentBlue at 0.12 fading to clear between 20 and
// 520 points) added over the top-left corner with the plus-lighter blend.
class AppBackground : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppBackground)

public:
    explicit AppBackground(QWidget* parent = nullptr);

    static void paint(QPainter& painter, const QRectF& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvo
