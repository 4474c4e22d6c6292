#pragma once

#include "Toolkit/FontWeight.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace tolvo {

// A card's text that changes while the window is in use: the status line, the progress count.
// Drawn like a plain-text label, but a new text costs only a repaint of the text itself: the
// window's layout is asked again only when the text needs another height for its width (or,
// unwrapped, no longer fits its width). Setting the text already shown does nothing.
class LiveText final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LiveText)

public:
    LiveText(const QString& text, qreal pointSize, FontWeight weight, QColor color,
             QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Wraps at word boundaries onto as many lines as the width needs.
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_wordWrap; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int flags() const;
    QSize sizeForWidth(int width) const;
    // The height the text needs at the present width, and the narrowest width it fits in
    // (unwrapped: its whole width).
    QSize wantedSize() const;
    bool needsRelayout(QSize before) const;

    QString m_text;
    QColor m_color;
    bool m_wordWrap = false;
    // The layout's cached sizes predate the text; asked again once the width changes.
    bool m_hintsStale = false;
};

} // namespace tolvo
