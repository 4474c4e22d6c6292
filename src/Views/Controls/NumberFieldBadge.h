#pragma once

#include <QString>

class QWidget;

namespace tolvo {

// What the number field's "Update" button and "Updated" mark have in common: whether the badge is
// shown, which it fades into and out of, and whether it is compact, when its word moves to its
// tooltip. Applied to the widget that draws the badge.
class NumberFieldBadge {
public:
    explicit NumberFieldBadge(QWidget& widget)
        : m_widget(widget) {}

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // `word` is the one the badge draws beside its symbol when it is not compact.
    void setCompact(bool compact, const QString& word);
    bool isCompact() const { return m_compact; }

private:
    QWidget& m_widget;
    bool m_shown = false;
    bool m_compact = false;
};

} // namespace tolvo
