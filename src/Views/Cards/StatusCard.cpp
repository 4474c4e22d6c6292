#include "Views/Cards/StatusCard.h"

#include "State/TolvoStore.h"
#include "Theme/CardBackground.h"
#include "Theme/Color.h"
#include "Theme/Spacing.h"
#include "Toolkit/DropShadow.h"
#include "Views/Cards/CardText.h"
#include "Views/Cards/LiveText.h"
#include "Views/Cards/PermissionButton.h"
#include "Views/Cards/StatusDot.h"
#include "Views/Cards/StatusHeadline.h"
#include "Views/DragonAnimationView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace tolvo {

namespace {

constexpr int sectionSpacing = 14;
constexpr int headerSpacing = 10;
constexpr int textSpacing = 6;

QString headlineText(ClickerStatus status) {
    const std::string_view text = headline(status);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

StatusCard::StatusCard(std::shared_ptr<TolvoStore> store, QWidget* parent)
    : ObservingWidget(parent)
    , m_store(std::move(store)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const ClickerStatus status = m_store->runtime()->status;

    m_card = new CardBackground(Spacing::lg, this);
    // The dot's glow is painted on the card, over its fill.
    DropShadow::markAsSurface(m_card);

    m_dot = new StatusDot(statusColor(status), m_card);
    auto* caption =
        cardText(tr("Status"), 15, FontWeight::semibold, Color::textSecondary(), m_card);
    caption->setObjectName(QStringLiteral("caption"));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(headerSpacing);
    header->addWidget(m_dot, 0, Qt::AlignVCenter);
    header->addWidget(caption, 0, Qt::AlignVCenter);
    header->addStretch(1);

    m_mascot = new DragonAnimationView(status, m_card);
    auto* mascotRow = new QHBoxLayout;
    mascotRow->setContentsMargins(0, 0, 0, 0);
    mascotRow->addStretch(1);
    mascotRow->addWidget(m_mascot);
    mascotRow->addStretch(1);

    m_headline = new StatusHeadline(headlineText(status), m_card);
    m_headline->setObjectName(QStringLiteral("headline"));
    // Its text changes with every click of a run; a new text that keeps its height repaints
    // only the line itself.
    m_statusLine = new LiveText({}, 13, FontWeight::medium, Color::textSecondary(), m_card);
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    // Wraps onto as many lines as it needs; the card grows rather than cutting it off.
    m_statusLine->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(textSpacing);
    texts->addWidget(m_headline);
    texts->addWidget(m_statusLine);

    // The gap above the button travels with it, so a hidden button leaves no gap behind.
    m_permissionRow = new QWidget(m_card);
    m_permissionButton = new PermissionButton(m_permissionRow);
    auto* permission = new QHBoxLayout(m_permissionRow);
    permission->setContentsMargins(0, sectionSpacing, 0, 0);
    permission->addWidget(m_permissionButton);
    permission->addStretch(1);
    connect(m_permissionButton, &QAbstractButton::clicked, this,
            &StatusCard::openAccessibilitySettings);

    // The mascot's float margin stands in the gaps around it, so the stack itself is spaced
    // like every other row.
    const int mascotGap = sectionSpacing - DragonAnimationView::overhang;
    auto* stack = new QVBoxLayout(m_card);
    // The card's own margins are the padding.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addLayout(header);
    stack->addSpacing(mascotGap);
    stack->addLayout(mascotRow);
    stack->addSpacing(mascotGap);
    stack->addLayout(texts);
    stack->addWidget(m_permissionRow);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);

    showState();
    observe(m_store->runtime());
    observe(m_store->hasAccessibilityPermission());
}

StatusCard::~StatusCard() = default;

const QColor& StatusCard::statusColor(ClickerStatus status) {
    switch (status) {
    case ClickerStatus::idle:
        return Color::statusIdle();
    case ClickerStatus::arming:
        return Color::statusArming();
    case ClickerStatus::delayed:
        return Color::statusDelayed();
    case ClickerStatus::running:
        return Color::statusRunning();
    case ClickerStatus::paused:
        return Color::statusPaused();
    case ClickerStatus::completed:
        return Color::statusCompleted();
    case ClickerStatus::error:
        return Color::statusError();
    }
    return Color::statusIdle();
}

void StatusCard::refresh() {
    showState();
}

void StatusCard::showState() {
    const TolvoRuntime& runtime = m_store->runtime().get();
    m_dot->setColor(statusColor(runtime.status));
    m_mascot->setStatus(runtime.status);
    m_headline->setText(headlineText(runtime.status));
    m_statusLine->setText(QString::fromStdString(runtime.message()));
    m_permissionRow->setVisible(!m_store->hasAccessibilityPermission().get());
}

void StatusCard::openAccessibilitySettings() {
    m_store->openAccessibilitySettings();
}

} // namespace tolvo
