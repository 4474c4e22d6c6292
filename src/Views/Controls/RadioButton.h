#pragma once

#include "Views/Controls/FocusRingButton.h"

#include <functional>

namespace tolvo {

// A round marker followed by a text; a click anywhere on the row runs the action, also on the
// selected button. The caller decides what is selected and tells the button.
class RadioButton final : public FocusRingButton {
    Q_OBJECT
public:
    RadioButton(bool isSelected, QString label, std::function<void()> action,
                QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RadioButton)

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_action;
    bool m_isSelected = false;
};

} // namespace tolvo
