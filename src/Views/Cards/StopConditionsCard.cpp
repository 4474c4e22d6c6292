#include "Views/Cards/StopConditionsCard.h"

#include "Models/ClickerStatus.h"
#include "Models/StopMode.h"
#include "Models/TolvoConfig.h"
#include "State/TolvoStore.h"
#include "Theme/Color.h"
#include "Theme/Spacing.h"
#include "Toolkit/LinearProgressBar.h"
#include "Views/Cards/CardText.h"
#include "Views/Cards/LiveText.h"
#include "Views/Cards/SettingsCardFrame.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/RadioButton.h"
#include "Views/Controls/SegmentedToggle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolvo {

namespace {

constexpr int spacing = static_cast<int>(Spacing::md);
constexpr int radioColumn = 120;
constexpr int countFieldMaxWidth = 160;

NumberFieldOptions<std::int64_t> countOptions() {
    NumberFieldOptions<std::int64_t> options;
    options.step = 10;
    options.formatter = [](std::int64_t value) { return QString::number(value); };
    return options;
}

void selectManual(TolvoStore& store) {
    store.config().set(&TolvoConfig::stopMode, StopMode::manual);
}

void selectAfterClicks(TolvoStore& store) {
    // The mode first, then, as a second publication, a count for a configuration without one.
    store.config().set(&TolvoConfig::stopMode, StopMode::afterClicks);
    if (!store.config()->maxClicks)
        store.config().set(&TolvoConfig::maxClicks,
                           std::optional(StopConditionsCard::defaultCount));
}

} // namespace

StopConditionsCard::StopConditionsCard(std::shared_ptr<TolvoStore> store, MainActor& mainActor,
                                       QWidget* parent)
    : ObservingWidget(parent)
    , m_store(store) {
    const SettingsCardFrame frame =
        settingsCardFrame(this, QStringLiteral("stop.circle.fill"),
                          QStringLiteral("Stop Conditions"), Color::accentBlue(), spacing);
    m_card = frame.card;
    QVBoxLayout* stack = frame.stack;

    m_toggle = new SegmentedToggle(
        QStringLiteral("Run Until Stopped"), QStringLiteral("Stop After"),
        Binding<bool>([store] { return store->config()->stopMode == StopMode::manual; },
                      [store](bool manual) {
                          if (manual)
                              selectManual(*store);
                          else
                              selectAfterClicks(*store);
                      }),
        m_card);
    stack->addWidget(m_toggle);

    auto* choices = new QVBoxLayout;
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(14);
    stack->addLayout(choices);
    m_manualRadio = new RadioButton(
        isManual(), QStringLiteral("Run until manually stopped"), [store] { selectManual(*store); },
        m_card);
    choices->addWidget(m_manualRadio);

    auto* afterRow = new QHBoxLayout;
    afterRow->setContentsMargins(0, 0, 0, 0);
    afterRow->setSpacing(10);
    choices->addLayout(afterRow);
    m_afterRadio = new RadioButton(
        !isManual(), QStringLiteral("Stop after"), [store] { selectAfterClicks(*store); }, m_card);
    m_afterRadio->setFixedWidth(radioColumn);
    afterRow->addWidget(m_afterRadio);
    NumberFieldOptions<std::int64_t> options = countOptions();
    options.disabled = isManual();
    m_count = new NumberField<std::int64_t>(
        Binding<std::int64_t>([store] { return store->config()->maxClicks.value_or(defaultCount); },
                              [store](std::int64_t count) {
                                  store->config().set(&TolvoConfig::maxClicks,
                                                      std::optional(count));
                              }),
        {TolvoConfig::clicksMin, TolvoConfig::clicksMax}, mainActor, std::move(options), m_card);
    m_count->setMaximumWidth(countFieldMaxWidth);
    afterRow->addWidget(m_count, 1);
    afterRow->addWidget(
        cardText(QStringLiteral("clicks"), 13, FontWeight::medium, Color::textSecondary(), m_card));
    // The row keeps its natural width from the leading edge when the card is wider.
    afterRow->addStretch(0);

    m_hint = hintText(helperText(), m_card);
    stack->addWidget(m_hint);

    m_progressBar = new LinearProgressBar(Color::accentBlue(), m_card);
    stack->addWidget(m_progressBar);
    m_progressText =
        new LiveText(QString(), 12, FontWeight::medium, Color::textSecondary(), m_card);
    stack->addWidget(m_progressText);

    observe(store->config());
    observe(store->runtime());
    refresh();
}

StopConditionsCard::~StopConditionsCard() = default;

bool StopConditionsCard::isManual() const {
    return m_store->config()->stopMode == StopMode::manual;
}

QString StopConditionsCard::helperText() const {
    return isManual() ? QStringLiteral("Clicking continues until you press Stop or the hotkey.")
                      : QStringLiteral("Total number of clicks before automatically stopping.");
}

bool StopConditionsCard::showsProgress() const {
    const TolvoConfig& config = m_store->config().get();
    return m_store->runtime()->status == ClickerStatus::running &&
           config.stopMode == StopMode::afterClicks && config.maxClicks.has_value();
}

// Each child repaints itself when its shown value changes: while clicking, only the progress
// rows do.
void StopConditionsCard::refresh() {
    const bool manual = isManual();
    m_toggle->refresh();
    m_manualRadio->setSelected(manual);
    m_afterRadio->setSelected(!manual);
    m_count->setEnabled(!manual);
    m_count->refresh();
    m_hint->setText(helperText());

    const bool progress = showsProgress();
    if (progress) {
        const std::int64_t completed = m_store->runtime()->clicksCompleted;
        const std::int64_t total = *m_store->config()->maxClicks;
        m_progressBar->setProgress(static_cast<double>(completed), static_cast<double>(total));
        m_progressText->setText(QStringLiteral("%1 / %2 clicks completed")
                                    .arg(QString::number(completed), QString::number(total)));
    }
    m_progressBar->setVisible(progress);
    m_progressText->setVisible(progress);
}

} // namespace tolvo
