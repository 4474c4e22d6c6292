#pragma once

#include "Toolkit/FontWeight.h"

#include <QColor>
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace tolvo {

// A line of text of the cards: Inter at `size` points in `color`, leading-aligned.
QLabel* cardText(const QString& text, qreal size, FontWeight weight, const QColor& color,
                 QWidget* parent = nullptr);

// A label of a settings row, in a column `width` points wide: 13.5 pt medium, textSecondary.
QLabel* rowLabel(const QString& text, int width, QWidget* parent = nullptr);

// A hint line under a control: 12 pt regular, textMuted.
QLabel* hintText(const QString& text, QWidget* parent = nullptr);

// The space a row leaves between an indent and what follows it, as stacks space their items
// by default.
inline constexpr int defaultRowSpacing = 8;

// A row of `content` after an indent of `indent` points, followed by flexible space.
QHBoxLayout* indentedRow(int indent, QWidget* content);

// The cards' divider: one point of cardStroke across the card.
QWidget* cardDivider(QWidget* parent = nullptr);

} // namespace tolvo
