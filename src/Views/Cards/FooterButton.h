#pragma once

#include "Toolkit/FontWeight.h"
#include "Views/Controls/FocusRingButton.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace tolvo {

// The footer's small buttons: a row of symbols and texts in one colour on field chrome
// (continuous corners, radius 10, fieldFill, a fieldStroke border), padded 12 by 8. The
// footer's actions are drawn this way, and so is the label of its presets menu; none has a
// hover look. Keyboard focus that came by Tab shows as the focused field border.
class FooterButton final : public FocusRingButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FooterButton)

public:
    struct Part {
        bool isSymbol;
        // The symbol's name, or the text shown as written.
        QString value;
        qreal size;
        FontWeight weight;
    };
    using Parts = std::vector<Part>;

    FooterButton(Parts parts, qreal spacing, QColor color, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The chrome and label, for every button drawn the footer's way.
    static QSize chipSize(const Parts& parts, qreal spacing);
    static void paintChip(QPainter& painter, const QRectF& frame, const Parts& parts, qreal spacing,
                          const QColor& color, bool focusRing);
    // The texts of the parts, run together: the button's name for assistive technology.
    static QString accessibleText(const Parts& parts);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Parts m_parts;
    qreal m_spacing;
    QColor m_color;
};

} // namespace tolvo
