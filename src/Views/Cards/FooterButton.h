#pragma once

#include "Toolkit/FontWeight.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <vector>

namespace tolvo {

// The footer's small buttons: a row of symbols and texts in one colour on field chrome
// (continuous corners, radius 10, fieldFill, a fieldStroke border), padded 12 by 8. The
// footer's actions and the label of its presets menu are all drawn this way; none has a hover
// look.
class FooterButton final : public QAbstractButton {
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

    FooterButton(std::vector<Part> parts, qreal spacing, QColor color, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF partSize(const Part& part) const;

    std::vector<Part> m_parts;
    qreal m_spacing;
    QColor m_color;
};

} // namespace tolvo
