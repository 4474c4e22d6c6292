#pragma once

#include "Views/Controls/ActionButton.h"

namespace tolvo {

// The quiet dark button beside the primary one (Stop); it turns into a red gradient while
// `active`.
class SecondaryActionButton final : public ActionButton {
    Q_OBJECT
public:
    SecondaryActionButton(QString title, QString systemImage, std::function<void()> action,
                          bool disabled = false, bool active = false, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SecondaryActionButton)

    bool isActive() const { return m_active; }
    // A change of `active` animates over 0.2 s everything that changes with it, the opacity of
    // a `disabled` changed in the same call included.
    void setState(bool disabled, bool active);
    void setActive(bool active) { setState(isDisabled(), active); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void refreshShadow() override;

private:
    AnimatedValue* m_activeProgress = nullptr;
    bool m_active = false;
    // The opacity while active, which the fading red glow keeps.
    qreal m_activeOpacity = 1;
};

} // namespace tolvo
