#pragma once

#include "Views/Controls/ActionButton.h"

namespace tolvo {

// The blue gradient button of the window's main action (Start).
class PrimaryActionButton final : public ActionButton {
    Q_OBJECT
public:
    PrimaryActionButton(QString title, QString systemImage, std::function<void()> action,
                        bool disabled = false, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PrimaryActionButton)

protected:
    void paintEvent(QPaintEvent* event) override;
    void refreshShadow() override;
};

} // namespace tolvo
