#include "Views/Controls/HotkeyClearButton.h"

#include "Toolkit/ContinuousCorners.h"
#include "Views/Controls/ClickOnReturn.h"
#include "Views/Controls/ControlPainting.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tolvo {

namespace {

constexpr qreal symbolPointSize = 16;

} // namespace

HotkeyClearButton::HotkeyClearButton(QWidget* parent)
    : QAbstractButton(parent) {
    setToolTip(tr("Clear hotkey"));
    setAccessibleName(tr("Clear hotkey"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HotkeyClearButton::sizeHint() const {
    const int side = static_cast<int>(std::ceil(SymbolImage::boxSize(symbolPointSize)));
    return {side, side};
}

void HotkeyClearButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnReturn(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void HotkeyClearButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus())
        strokeCircleInside(painter, QRectF(rect()), Color::fieldStrokeFocus(), 1.5);
    SymbolImage::paint(painter, u"xmark.circle.fill", QRectF(rect()), symbolPointSize,
                       FontWeight::regular, Color::textMuted());
}

} // namespace tolvo
