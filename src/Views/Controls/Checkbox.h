#pragma once

#include "Toolkit/Binding.h"
#include "Views/Controls/FocusRingButton.h"

namespace tolvo {

class AnimatedValue;

// A square box followed by a text; a click anywhere on the row writes the negation of the
// bound flag.
class Checkbox final : public FocusRingButton {
    Q_OBJECT
public:
    Checkbox(Binding<bool> isOn, QString label, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Checkbox)

    // Redraws from the binding; a change made elsewhere shows without animation.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override;
    void checkStateSet() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<bool> m_isOn;
    AnimatedValue* m_fill = nullptr;
    bool m_animatedTo = false;
};

} // namespace tolvo
