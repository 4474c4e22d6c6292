#pragma once

#include "Toolkit/Binding.h"

#include <QWidget>

namespace tolvo {

class AnimatedValue;

class SegmentedToggleSegment;

// A two-way switch drawn as two adjoining rounded buttons, bound to one flag that is true
// while the left choice is selected. A click writes its segment's value, also when that
// segment is already selected.
class SegmentedToggle final : public QWidget {
    Q_OBJECT
public:
    SegmentedToggle(QString leftLabel, QString rightLabel, Binding<bool> leftSelected,
                    QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SegmentedToggle)

    // Redraws from the binding; a change made elsewhere shows without animation.
    void refresh();

    SegmentedToggleSegment* leftSegment() const { return m_left; }
    SegmentedToggleSegment* rightSegment() const { return m_right; }

    // How selected the left segment looks, 0 to 1 (1: fully selected).
    qreal leftAmount() const;

private:
    void choose(bool left);

    Binding<bool> m_leftSelected;
    SegmentedToggleSegment* m_left = nullptr;
    SegmentedToggleSegment* m_right = nullptr;
    AnimatedValue* m_leftLook = nullptr;
    bool m_animatedTo = false;
};

} // namespace tolvo
