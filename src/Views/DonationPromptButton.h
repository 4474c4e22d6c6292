#pragma once

#include "Views/Controls/FocusRingButton.h"

#include <QString>

namespace tolvo {

// One of the donation prompt's three plain buttons: only its label and background are drawn,
// and it is never a default button, so Return presses none of them. Only Tab gives it the
// keyboard (a click presses it without taking focus), so a key typed while the prompt comes up
// never answers it.
class DonationPromptButton final : public FocusRingButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DonationPromptButton)

public:
    // primary: symbol and title in white on a blue fill; secondary: the title on the field fill
    // with its border; tertiary: a muted title alone.
    enum class Style { primary, secondary, tertiary };

    explicit DonationPromptButton(Style style, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    // The symbol beside a primary button's title; the other styles show none.
    QString icon() const { return m_icon; }
    void setLabel(const QString& title, const QString& icon = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;
    QSizeF titleSize() const;
    qreal iconBox() const;
    QMarginsF padding() const;

    Style m_style;
    QString m_icon;
};

} // namespace tolvo
