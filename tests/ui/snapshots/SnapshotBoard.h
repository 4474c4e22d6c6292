#pragma once

#include "Theme/AppBackground.h"

#include <QGridLayout>
#include <QString>
#include <QWidget>

#include <functional>

namespace tolvo::snapshots {

// A page of captioned specimens on the window's background, laid out in a grid with room
// around each for shadows and glows. Pages add widgets in their states:
//
//     auto board = std::make_unique<SnapshotBoard>(3);
//     board->add(QStringLiteral("hover"), button);
class SnapshotBoard : public AppBackground {
    Q_OBJECT

public:
    explicit SnapshotBoard(int columns = 3, QWidget* parent = nullptr);

    // Adds a specimen under its caption; the board takes it over. A fixed size, if given,
    // stands for the frame the window gives the widget.
    QWidget* add(const QString& caption, QWidget* specimen, QSize fixedSize = {});

private:
    QGridLayout* m_grid;
    int m_columns;
    int m_count = 0;
};

// A specimen drawn by a function, for what is a painter helper rather than a widget.
class PaintedSpecimen : public QWidget {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter& painter, const QRectF& rect)>;
    PaintedSpecimen(QSize size, Painter paint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_paint;
};

// A caption in the snapshots' own small type.
class SnapshotCaption : public QWidget {
    Q_OBJECT

public:
    explicit SnapshotCaption(QString text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace tolvo::snapshots
