#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace tolvo {

// Notes every paint and every layout request of the application's widgets while it lives:
// what a change repainted, and whether it asked a window to lay itself out again.
class PaintSpy final : public QObject {
public:
    PaintSpy() { QApplication::instance()->installEventFilter(this); }
    ~PaintSpy() override { QApplication::instance()->removeEventFilter(this); }
    PaintSpy(const PaintSpy&) = delete;
    PaintSpy& operator=(const PaintSpy&) = delete;

    void clear() {
        m_paints.clear();
        m_layoutRequests.clear();
    }

    // How many paint events `widget` received.
    int paints(const QWidget* widget) const {
        int count = 0;
        for (const Paint& paint : m_paints)
            count += paint.widget == widget ? 1 : 0;
        return count;
    }

    // How many paint events `area` and its descendants received.
    int paintsIn(const QWidget* area) const {
        int count = 0;
        for (const Paint& paint : m_paints)
            count +=
                paint.widget && (paint.widget == area || area->isAncestorOf(paint.widget)) ? 1 : 0;
        return count;
    }

    // Everything painted inside `area` (the widget and its descendants), in its coordinates.
    QRegion paintedIn(const QWidget* area) const {
        QRegion region;
        for (const Paint& paint : m_paints) {
            if (paint.widget && (paint.widget == area || area->isAncestorOf(paint.widget)))
                region += paint.region.translated(paint.widget->mapTo(area, QPoint(0, 0)));
        }
        return region;
    }

    // Everything painted anywhere in the window of `widget`, in the window's coordinates.
    QRegion paintedInWindow(const QWidget* widget) const { return paintedIn(widget->window()); }

    // How many layout requests reached `widget`.
    int layoutRequests(const QWidget* widget) const {
        int count = 0;
        for (const QPointer<QWidget>& target : m_layoutRequests)
            count += target == widget ? 1 : 0;
        return count;
    }

    // How many layout requests reached any widget.
    int layoutRequests() const { return static_cast<int>(m_layoutRequests.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint)
            m_paints.push_back({widget, static_cast<QPaintEvent*>(event)->region()});
        else if (event->type() == QEvent::LayoutRequest)
            m_layoutRequests.emplace_back(widget);
        return false;
    }

private:
    struct Paint {
        QPointer<QWidget> widget;
        QRegion region;
    };
    std::vector<Paint> m_paints;
    std::vector<QPointer<QWidget>> m_layoutRequests;
};

} // namespace tolvo
