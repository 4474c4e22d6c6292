#pragma once

#include <QColor>
#include <QWidget>

namespace tolvo {

// A thin horizontal bar showing `value` out of `total`, filled from the leading edge in the
// tint over a faint track. A value beyond the total shows a full bar, a negative one or a total
// that is not positive an empty bar.
class LinearProgressBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinearProgressBar)

public:
    explicit LinearProgressBar(QColor tint, QWidget* parent = nullptr);

    void setProgress(double value, double total);
    double value() const { return m_value; }
    double total() const { return m_total; }
    // The filled share of the bar, 0 to 1.
    double fraction() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void repaintFill(bool wasEmpty);

    QColor m_tint;
    double m_value = 0;
    double m_total = 1;
    // Where the fill ended when last repainted, in points from the leading edge.
    qreal m_paintedEnd = 0;
};

} // namespace tolvo
