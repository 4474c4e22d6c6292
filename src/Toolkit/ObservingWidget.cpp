#include "Toolkit/ObservingWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace tolvo {

// The frame clock that paces the refreshes of every observing view. It lives with the
// application object, so a new application starts with a new clock.
class DisplayFrameClock final : public QObject {
public:
    // The clock, made on first use; null once the application is gone.
    static DisplayFrameClock* instance() {
        static QPointer<DisplayFrameClock> clock;
        if (!clock && QCoreApplication::instance())
            clock = new DisplayFrameClock(QCoreApplication::instance());
        return clock;
    }

    void request(ObservingWidget* view) {
        m_due.push_back(view);
        if (m_timer.isActive())
            return;
        // After a quiet spell the change shows on the next turn; otherwise at the next frame.
        auto wait = std::chrono::milliseconds(0);
        if (m_sinceFrame.isValid()) {
            const auto since = std::chrono::milliseconds(m_sinceFrame.elapsed());
            if (since < ObservingWidget::displayFrame)
                wait = ObservingWidget::displayFrame - since;
        }
        m_timer.start(wait);
    }

    void withdraw(ObservingWidget* view) { std::erase(m_due, view); }

    bool anyDue() const { return !m_due.empty(); }

private:
    explicit DisplayFrameClock(QObject* parent)
        : QObject(parent) {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &DisplayFrameClock::runFrame);
    }

    void runFrame() {
        m_sinceFrame.start();
        // A refresh that asks for another one gets it in the next frame.
        std::vector<QPointer<ObservingWidget>> due;
        due.swap(m_due);
        for (const QPointer<ObservingWidget>& view : due) {
            // A view refreshed earlier in this frame may have destroyed a later one.
            if (view)
                view->runRefresh();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_sinceFrame;
    std::vector<QPointer<ObservingWidget>> m_due;
};

ObservingWidget::ObservingWidget(QWidget* parent)
    : QWidget(parent) {}

ObservingWidget::~ObservingWidget() {
    if (m_refreshPending) {
        if (DisplayFrameClock* clock = DisplayFrameClock::instance())
            clock->withdraw(this);
    }
}

void ObservingWidget::stopObserving() {
    m_subscriptions.clear();
}

void ObservingWidget::scheduleRefresh() {
    if (m_refreshPending) {
        return;
    }
    DisplayFrameClock* clock = DisplayFrameClock::instance();
    if (!clock)
        return;
    m_refreshPending = true;
    clock->request(this);
}

bool ObservingWidget::anyRefreshPending() {
    const DisplayFrameClock* clock = DisplayFrameClock::instance();
    return clock && clock->anyDue();
}

void ObservingWidget::refresh() {
    update();
}

void ObservingWidget::runRefresh() {
    m_refreshPending = false;
    ++m_refreshCount;
    refresh();
}

} // namespace tolvo
