#include "Views/ContentView.h"

#include "Services/DonationManager.h"
#include "State/TolvoStore.h"
#include "Theme/AppBackground.h"
#include "Theme/Spacing.h"
#include "Toolkit/ScrollIndicator.h"
#include "Toolkit/Sheet.h"
#include "Views/Cards/ClickConfigCard.h"
#include "Views/Cards/StartOptionsCard.h"
#include "Views/Cards/StatusCard.h"
#include "Views/Cards/StopConditionsCard.h"
#include "Views/Cards/SummaryCard.h"
#include "Views/Controls/PrimaryActionButton.h"
#include "Views/Controls/SecondaryActionButton.h"
#include "Views/DonationPromptView.h"
#include "Views/InfoBanner.h"
#include "Views/TitleBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tolvo {
namespace {

constexpr auto gap = static_cast<int>(Spacing::md);

QVBoxLayout* columnLayout(QWidget* column) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    return layout;
}

} // namespace

ContentView::ContentView(MainActor& mainActor, const StoreFactory& makeStore,
                         const DonationsFactory& makeDonations, QWidget* parent)
    : ObservingWidget(parent)
    , m_mainActor(mainActor)
    , m_store(makeStore())
    , m_donations(makeDonations()) {
    setMinimumSize(minimumWidth, minimumHeight);

    m_titleBar = new TitleBar(this);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // It draws no focus mark, so it is no Tab stop; the wheel and the indicator scroll it.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBar(new ScrollIndicator);
    // The window's background shows through everything under the title bar.
    m_scrollArea->setAutoFillBackground(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrollContent"));
    auto* stack = new QVBoxLayout(content);
    // No top padding: the first cards start right under the title bar.
    stack->setContentsMargins(contentPadding, 0, contentPadding, contentPadding);
    stack->setSpacing(gap);

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(gap);
    m_leftColumn = makeLeftColumn();
    m_rightColumn = makeRightColumn();
    m_rightColumn->setFixedWidth(rightColumnWidth);
    // The left column takes all the width the right one leaves.
    m_leftColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    columns->addWidget(m_leftColumn, 1, Qt::AlignTop);
    columns->addWidget(m_rightColumn, 0, Qt::AlignTop);
    stack->addLayout(columns);

    m_infoBanner = new InfoBanner(content);
    stack->addWidget(m_infoBanner);
    stack->addStretch(1);
    m_scrollArea->setWidget(content);
    // setWidget() makes the content opaque; the background must show through it.
    content->setAutoFillBackground(false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(m_titleBar);
    root->addWidget(m_scrollArea, 1);

    m_donationSheet = new Sheet(
        this,
        Binding<bool>([this] { return m_donations->isPromptVisible.get(); },
                      [this](bool visible) { m_donations->isPromptVisible.set(visible); }),
        [this] { return new DonationPromptView(*m_donations); });

    observe(m_store->objectWillChange());
    observe(m_donations->objectWillChange);
    updateButtons();
}

ContentView::~ContentView() {
    // The cards and the prompt refer to the store and the schedule: they go first.
    stopObserving();
    delete m_donationSheet;
    delete m_scrollArea;
}

bool ContentView::isRunningState(ClickerStatus status) {
    switch (status) {
    case ClickerStatus::arming:
    case ClickerStatus::delayed:
    case ClickerStatus::running:
    case ClickerStatus::paused:
        return true;
    case ClickerStatus::idle:
    case ClickerStatus::completed:
    case ClickerStatus::error:
        return false;
    }
    return false;
}

bool ContentView::isStartEnabled(const TolvoConfig& config, ClickerStatus status,
                                 bool clicksSettling) {
    return config.isValid() && status != ClickerStatus::running &&
           status != ClickerStatus::delayed && !clicksSettling;
}

QWidget* ContentView::makeLeftColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("leftColumn"));
    auto* layout = columnLayout(column);
    layout->addWidget(new ClickConfigCard(m_store, m_mainActor));
    layout->addWidget(new StopConditionsCard(m_store, m_mainActor));
    layout->addWidget(new StartOptionsCard(m_store, m_mainActor));
    return column;
}

QWidget* ContentView::makeRightColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("rightColumn"));
    auto* layout = columnLayout(column);
    m_start = new PrimaryActionButton(tr("Start"), QStringLiteral("play.fill"),
                                      [this] { m_store->start(); });
    m_start->setObjectName(QStringLiteral("startButton"));
    m_stop = new SecondaryActionButton(tr("Stop"), QStringLiteral("stop.fill"),
                                       [this] { m_store->stop(); });
    m_stop->setObjectName(QStringLiteral("stopButton"));
    layout->addWidget(new StatusCard(m_store));
    layout->addWidget(m_start);
    layout->addWidget(m_stop);
    layout->addWidget(new SummaryCard(m_store));
    return column;
}

void ContentView::updateButtons() {
    const ClickerStatus status = m_store->runtime()->status;
    // Stop first: when Start, focused from the keyboard, starts a run and disables itself, its
    // focus moves on to the Stop button that is now enabled.
    const bool running = isRunningState(status);
    m_stop->setState(!running, running);
    m_start->setEnabled(
        isStartEnabled(m_store->config().get(), status, m_store->clicksSettling().get()));
}

void ContentView::refresh() {
    // Only the buttons and the sheet follow the store; the background never needs a repaint.
    updateButtons();
    m_donationSheet->update();
}

void ContentView::showEvent(QShowEvent* event) {
    ObservingWidget::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    // The permission prompt comes before the reminder, which may open a sheet over the window.
    m_store->refreshPermission();
    m_donations->evaluate();
}

void ContentView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    AppBackground::paint(painter, QRectF(rect()));
}

} // namespace tolvo
