#include "SnapshotBoard.h"

#include "Theme/Color.h"
#include "Toolkit/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace tolvo::snapshots {

SnapshotBoard::SnapshotBoard(int columns, QWidget* parent)
    : AppBackground(parent)
    , m_grid(new QGridLayout(this))
    , m_columns(columns) {
    m_grid->setContentsMargins(32, 28, 32, 40);
    m_grid->setHorizontalSpacing(40);
    m_grid->setVerticalSpacing(36);
}

QWidget* SnapshotBoard::add(const QString& caption, QWidget* specimen, QSize fixedSize) {
    auto* cell = new QWidget(this);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SnapshotCaption(caption, cell));
    specimen->setParent(cell);
    if (fixedSize.isValid()) {
        specimen->setFixedSize(fixedSize);
    }
    column->addWidget(specimen, 0, Qt::AlignLeft | Qt::AlignTop);
    column->addStretch(1);
    m_grid->addWidget(cell, m_count / m_columns, m_count % m_columns, Qt::AlignLeft | Qt::AlignTop);
    ++m_count;
    return specimen;
}

PaintedSpecimen::PaintedSpecimen(QSize size, Painter paint, QWidget* parent)
    : QWidget(parent)
    , m_paint(std::move(paint)) {
    setFixedSize(size);
}

void PaintedSpecimen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_paint(painter, QRectF(rect()));
}

SnapshotCaption::SnapshotCaption(QString text, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text)) {
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize SnapshotCaption::sizeHint() const {
    const QFontMetricsF metrics(tolvo::font(11, FontWeight::medium));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))) + 2,
            static_cast<int>(std::ceil(metrics.height()))};
}

void SnapshotCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(tolvo::font(11, FontWeight::medium));
    painter.setPen(Color::textMuted());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace tolvo::snapshots
