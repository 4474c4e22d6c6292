#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace tolvo {

// Reports the pointer entering (true) and leaving (false) a widget, once per change. The
// callback decides what a hover means (a disabled control may ignore it); the tracker only
// watches. It is a child of the widget it watches.
class HoverTracker : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverTracker)

public:
    using Callback = std::function<void(bool hovering)>;

    HoverTracker(QWidget* target, Callback onHover);

    bool isHovering() const { return m_hovering; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(bool hovering);

    Callback m_onHover;
    bool m_hovering = false;
};

} // namespace tolvo
