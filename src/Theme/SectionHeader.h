#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tolvo {

// Header row of the settings cards: a 28x28 tile (radius 8, iconColor at 0.14) holding the
// symbol `icon` (16 pt semibold, iconColor), 10 points of gap, then `title` verbatim (17 pt
// semibold, textPrimary), then flexible space.
class SectionHeader : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SectionHeader)

public:
    // An invalid iconColor means the default, Color::accentBlue().
    SectionHeader(QString icon, QString title, QColor iconColor = {}, QWidget* parent = nullptr);

    const QString& icon() const { return m_icon; }
    const QString& title() const { return m_title; }
    const QColor& iconColor() const { return m_iconColor; }
    void setIconColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_title;
    QColor m_iconColor;
};

} // namespace tolvo
