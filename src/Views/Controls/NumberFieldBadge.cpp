#include "Views/Controls/NumberFieldBadge.h"

#include "Toolkit/Animation.h"
#include "Toolkit/OpacityTransition.h"

#include <QWidget>

namespace tolvo {

namespace {

constexpr double fadeSeconds = 0.18;

} // namespace

void NumberFieldBadge::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        OpacityTransition::show(&m_widget, Animation::easeInOut(fadeSeconds));
    else
        OpacityTransition::hide(&m_widget, Animation::easeInOut(fadeSeconds));
}

void NumberFieldBadge::setCompact(bool compact, const QString& word) {
    if (compact == m_compact)
        return;
    m_compact = compact;
    m_widget.setToolTip(compact ? word : QString());
    m_widget.updateGeometry();
    m_widget.update();
}

} // namespace tolvo
