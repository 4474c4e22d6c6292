#include "Toolkit/ObservingWidget.h"

#include <QMetaObject>
#include <QTimer>

namespace tolvo {

ObservingWidget::ObservingWidget(QWidget* parent)
    : QWidget(parent) {}

ObservingWidget::~ObservingWidget() = default;

void ObservingWidget::stopObserving() {
    m_subscriptions.clear();
}

void ObservingWidget::scheduleRefresh() {
    if (m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    if (m_minimumInterval.count() > 0 && m_sinceRefresh.isValid()) {
        const auto since = std::chrono::milliseconds(m_sinceRefresh.elapsed());
        if (since < m_minimumInterval) {
            QTimer::singleShot(m_minimumInterval - since, this, &ObservingWidget::runRefresh);
            return;
        }
    }
    QMetaObject::invokeMethod(this, &ObservingWidget::runRefresh, Qt::QueuedConnection);
}

void ObservingWidget::setMinimumRefreshInterval(std::chrono::milliseconds interval) {
    m_minimumInterval = interval;
}

void ObservingWidget::refresh() {
    update();
}

void ObservingWidget::runRefresh() {
    m_refreshPending = false;
    ++m_refreshCount;
    m_sinceRefresh.start();
    refresh();
}

} // namespace tolvo
