#include "Views/Controls/SegmentedToggle.h"

#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Views/Controls/SegmentedToggleSegment.h"

#include <QHBoxLayout>

#include <utility>

namespace tolvo {

namespace {

constexpr double selectSeconds = 0.18;

} // namespace

SegmentedToggle::SegmentedToggle(QString leftLabel, QString rightLabel, Binding<bool> leftSelected,
                                 QWidget* parent)
    : QWidget(parent)
    , m_leftSelected(std::move(leftSelected)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_animatedTo = m_leftSelected.get();
    m_leftLook = new AnimatedValue(
        this,
        [this] {
            m_left->update();
            m_right->update();
        },
        m_animatedTo ? 1 : 0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_left = new SegmentedToggleSegment(
        std::move(leftLabel), [this] { return leftAmount(); }, this);
    m_right = new SegmentedToggleSegment(
        std::move(rightLabel), [this] { return 1 - leftAmount(); }, this);
    row->addWidget(m_left, 1);
    row->addWidget(m_right, 1);
    connect(m_left, &QAbstractButton::clicked, this, [this] { choose(true); });
    connect(m_right, &QAbstractButton::clicked, this, [this] { choose(false); });

    refresh();
}

qreal SegmentedToggle::leftAmount() const {
    const bool left = m_leftSelected.get();
    // A flag changed elsewhere, not by a click here, shows at once.
    if (left != m_animatedTo)
        return left ? 1 : 0;
    return m_leftLook->value();
}

void SegmentedToggle::refresh() {
    const bool left = m_leftSelected.get();
    if (left != m_animatedTo) {
        m_animatedTo = left;
        m_leftLook->set(left ? 1 : 0);
    }
    m_left->setSelected(left);
    m_right->setSelected(!left);
}

void SegmentedToggle::choose(bool left) {
    m_leftSelected.set(left);
    const bool now = m_leftSelected.get();
    if (now != m_animatedTo) {
        m_animatedTo = now;
        m_leftLook->set(now ? 1 : 0, Animation::easeInOut(selectSeconds));
    }
    m_left->setSelected(now);
    m_right->setSelected(!now);
}

} // namespace tolvo
