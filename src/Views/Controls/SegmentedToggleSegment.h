#pragma once

#include "Views/Controls/FocusRingButton.h"

#include <functional>

namespace tolvo {

// One half of the segmented toggle. It draws itself as selected by the amount its toggle
// reports, so the exchange of colours between the two halves animates as one.
class SegmentedToggleSegment final : public FocusRingButton {
    Q_OBJECT
public:
    SegmentedToggleSegment(QString label, std::function<qreal()> selectedAmount,
                           QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SegmentedToggleSegment)

    // Mirrors the toggle's choice for assistive technology.
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<qreal()> m_selectedAmount;
};

} // namespace tolvo
