#pragma once

#include "Views/Controls/FocusRingButton.h"

namespace tolvo {

// "Grant Accessibility Permission" under the status card's texts: a plain button whose label
// is a shield symbol and the text, both in statusError. The card decides what a click does.
class PermissionButton final : public FocusRingButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PermissionButton)

public:
    explicit PermissionButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tolvo
