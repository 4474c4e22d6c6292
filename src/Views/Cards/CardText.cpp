#include "Views/Cards/CardText.h"

#include "Theme/Color.h"
#include "Toolkit/Font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace tolvo {

QLabel* cardText(const QString& text, qreal size, FontWeight weight, const QColor& color,
                 QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(tolvo::font(size, weight));
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLabel* rowLabel(const QString& text, int width, QWidget* parent) {
    QLabel* label = cardText(text, 13.5, FontWeight::medium, Color::textSecondary(), parent);
    label->setFixedWidth(width);
    return label;
}

QLabel* hintText(const QString& text, QWidget* parent) {
    return cardText(text, 12, FontWeight::regular, Color::textMuted(), parent);
}

QHBoxLayout* indentedRow(int indent, QWidget* content) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(defaultRowSpacing);
    // A box layout puts no spacing beside a spacer, so the indent carries it.
    row->addSpacing(indent + defaultRowSpacing);
    row->addWidget(content);
    row->addStretch(1);
    return row;
}

QWidget* cardDivider(QWidget* parent) {
    auto* divider = new QWidget(parent);
    divider->setFixedHeight(1);
    divider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, Color::cardStroke());
    divider->setPalette(palette);
    return divider;
}

} // namespace tolvo
