#pragma once

#include <QWidget>

namespace tolvo {

// The bar across the top of the window, above the scrolling area: the idle mascot and the
// program's name on a translucent strip with a hairline under it.
class TitleBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleBar)

public:
    explicit TitleBar(QWidget* parent = nullptr);

    static constexpr int barHeight = 64;
    static constexpr int horizontalPadding = 20;
    static constexpr int imageSize = 52;
    static constexpr int spacing = 10;

    // Where the mascot and the name are drawn, in the bar's coordinates.
    QRect imageRect() const;
    QRectF titleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvo
