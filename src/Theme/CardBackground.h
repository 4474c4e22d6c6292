#pragma once

#include "Theme/Spacing.h"

#include <QWidget>

namespace tolvo {

class DropShadow;

// The chrome every card wears: its content padded by `padding`, on a continuous-corner
// rectangle (radius Radius::card) filled with cardFill, a 1-point cardStroke border inside the
// edge, and a soft black shadow (opacity 0.35, radius 18, y 12) painted on the parent widget
// beneath the card so it never changes the card's own geometry.
//
// Use it as a container: give it a layout (its contents margins are the padding), or wrap an
// existing widget with cardBackground().
class CardBackground : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CardBackground)

public:
    explicit CardBackground(qreal padding = Spacing::lg, QWidget* parent = nullptr);
    ~CardBackground() override;

    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);

    // The chrome for views that draw a card-like surface themselves (no shadow: that is
    // DropShadow's job).
    static void paintChrome(QPainter& painter, const QRectF& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_padding;
    DropShadow* m_shadow;
};

// Wraps `content` in a new CardBackground (which takes it over) and returns the card.
CardBackground* cardBackground(QWidget* content, qreal padding = Spacing::lg);

} // namespace tolvo
