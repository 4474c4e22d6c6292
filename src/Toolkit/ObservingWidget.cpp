#include "Toolkit/ObservingWidget.h"

#include <QMetaObject>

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
    QMetaObject::invokeMethod(this, &ObservingWidget::runRefresh, Qt::QueuedConnection);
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
