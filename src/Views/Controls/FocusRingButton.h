#pragma once

#include <QAbstractButton>

namespace tolvo {

// A button that draws its focus ring only while focus that came by Tab or Backtab stays on
// it: a click that focuses it shows no ring.
class FocusRingButton : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRingButton)

protected:
    explicit FocusRingButton(QWidget* parent = nullptr);

    bool showsFocusRing() const { return hasFocus() && m_keyboardFocus; }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_keyboardFocus = false;
};

} // namespace tolvo
