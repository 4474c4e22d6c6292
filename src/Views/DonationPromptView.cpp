#include "Views/DonationPromptView.h"

#include "Services/DonationManager.h"
#include "Theme/Color.h"
#include "Theme/Spacing.h"
#include "Toolkit/AssetImage.h"
#include "Toolkit/Font.h"
#include "Views/DonationPromptButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvo {
namespace {

constexpr int padding = 24;
constexpr int imageSize = 56;

QLabel* makeText(const QString& text, qreal size, FontWeight weight, const QColor& color,
                 QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

DonationPromptView::DonationPromptView(DonationManager& manager, QWidget* parent)
    : QWidget(parent)
    , m_manager(manager) {
    setFixedWidth(promptWidth);

    // A place in the layout; the picture is drawn into it at paint time, so it stays crisp at
    // any scale.
    m_image = new QWidget(this);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setFixedSize(imageSize, imageSize);

    auto* title =
        makeText(tr("Support Tolvo"), 19, FontWeight::semibold, Color::textPrimary(), this);
    title->setObjectName(QStringLiteral("title"));
    auto* body = makeText(tr("This app is built and maintained by one developer. If it's saving "
                             "you time, a small donation keeps it going."),
                          13, FontWeight::regular, Color::textSecondary(), this);
    body->setObjectName(QStringLiteral("body"));
    // Wraps onto as many lines as the width needs; never cut short.
    body->setWordWrap(true);

    m_waitingNote =
        makeText(tr("Stripe opened in your browser. Once your donation is complete, click below."),
                 12.5, FontWeight::regular, Color::textMuted(), this);
    m_waitingNote->setObjectName(QStringLiteral("waitingNote"));
    m_waitingNote->setWordWrap(true);
    m_waitingNote->setContentsMargins(0, 4, 0, 0);

    m_primary = new DonationPromptButton(DonationPromptButton::Style::primary, this);
    m_primary->setObjectName(QStringLiteral("primaryButton"));
    m_secondary = new DonationPromptButton(DonationPromptButton::Style::secondary, this);
    m_secondary->setObjectName(QStringLiteral("secondaryButton"));
    m_tertiary = new DonationPromptButton(DonationPromptButton::Style::tertiary, this);
    m_tertiary->setObjectName(QStringLiteral("tertiaryButton"));
    connect(m_primary, &QAbstractButton::clicked, this, &DonationPromptView::primaryClicked);
    connect(m_secondary, &QAbstractButton::clicked, this, &DonationPromptView::secondaryClicked);
    connect(m_tertiary, &QAbstractButton::clicked, this, &DonationPromptView::tertiaryClicked);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(title);
    texts->addWidget(body);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_image, 0, Qt::AlignVCenter);
    // The texts take all the width beside the picture, so the body wraps there.
    header->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_primary, 0, Qt::AlignVCenter);
    buttons->addWidget(m_secondary, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(m_tertiary, 0, Qt::AlignVCenter);

    auto* stack = new QVBoxLayout(this);
    stack->setSpacing(static_cast<int>(Spacing::md));
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->addLayout(header);
    stack->addWidget(m_waitingNote);
    stack->addLayout(buttons);

    showState();
}

QSize DonationPromptView::sizeHint() const {
    return {promptWidth, heightForWidth(promptWidth)};
}

int DonationPromptView::heightForWidth(int forWidth) const {
    return layout()->totalHeightForWidth(forWidth);
}

void DonationPromptView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Color::appBackground());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    AssetImage::paint(painter, u"DragonIdle", m_image->geometry());
}

void DonationPromptView::showState() {
    if (m_awaitingConfirmation) {
        m_primary->setLabel(QStringLiteral("I completed my donation"),
                            QStringLiteral("checkmark.circle.fill"));
        m_secondary->setLabel(QStringLiteral("Open link again"));
        m_tertiary->setLabel(QStringLiteral("Cancel"));
    } else {
        m_primary->setLabel(QStringLiteral("Donate via Stripe"), QStringLiteral("heart.fill"));
        m_secondary->setLabel(QStringLiteral("I've already donated"));
        m_tertiary->setLabel(QStringLiteral("Maybe later"));
    }
    m_waitingNote->setVisible(m_awaitingConfirmation);
    updateGeometry();
}

void DonationPromptView::primaryClicked() {
    if (m_awaitingConfirmation) {
        m_manager.markDonated();
        return;
    }
    // Without a browser there is no donation to wait for: the offer stays.
    if (!m_manager.openDonationLink())
        return;
    m_awaitingConfirmation = true;
    showState();
}

void DonationPromptView::secondaryClicked() {
    if (m_awaitingConfirmation)
        m_manager.openDonationLink();
    else
        m_manager.acknowledgeAlreadyDonated();
}

void DonationPromptView::tertiaryClicked() {
    m_manager.snooze();
}

} // namespace tolvo
