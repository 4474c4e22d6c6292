#include "Views/Cards/StartOptionsCard.h"

#include "Models/TolvoConfig.h"
#include "State/TolvoStore.h"
#include "Theme/Color.h"
#include "Theme/Formatting.h"
#include "Theme/Spacing.h"
#include "Views/Cards/CardText.h"
#include "Views/Cards/ConfigBinding.h"
#include "Views/Cards/HotkeyPresetMenu.h"
#include "Views/Cards/SettingsCardFrame.h"
#include "Views/Controls/Checkbox.h"
#include "Views/Controls/HotkeyRecorder.h"
#include "Views/Controls/NumberField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvo {

namespace {

constexpr int spacing = static_cast<int>(Spacing::md);
constexpr int labelColumn = 170;
// The checkbox rows' fields and hints stand under the checkbox's text.
constexpr int optionIndent = 28;
constexpr int secondsFieldMaxWidth = 110;

QVBoxLayout* section(QVBoxLayout* stack, int sectionSpacing) {
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(sectionSpacing);
    stack->addLayout(layout);
    return layout;
}

QHBoxLayout* fieldRow(QVBoxLayout* section) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // A box layout puts no spacing beside a spacer, so the indent carries it.
    row->addSpacing(optionIndent + 10);
    section->addLayout(row);
    return row;
}

NumberFieldOptions<double> secondsOptions(double step, int decimals, bool disabled) {
    NumberFieldOptions<double> options;
    options.step = step;
    // Without a locale: the decimal separator is always a full stop, and a value half-way
    // between two shown values goes to the even one (2.5 shows as 2).
    options.formatter = [decimals](double value) { return formatFixed(value, decimals); };
    options.disabled = disabled;
    return options;
}

QLabel* secondsText(QWidget* parent) {
    return cardText(QStringLiteral("seconds"), 13, FontWeight::medium, Color::textSecondary(),
                    parent);
}

} // namespace

StartOptionsCard::StartOptionsCard(std::shared_ptr<TolvoStore> store, MainActor& mainActor,
                                   QWidget* parent)
    : ObservingWidget(parent)
    , m_store(store) {
    const SettingsCardFrame frame =
        settingsCardFrame(this, QStringLiteral("keyboard.fill"),
                          QStringLiteral("Start / Stop Options"), Color::statusRunning(), spacing);
    m_card = frame.card;
    QVBoxLayout* stack = frame.stack;

    const Binding<TolvoConfig> config = configBinding(store);
    const TolvoConfig& current = store->config().get();

    // The shortcut.
    QVBoxLayout* shortcut = section(stack, 6);
    auto* shortcutRow = new QHBoxLayout;
    shortcutRow->setContentsMargins(0, 0, 0, 0);
    shortcutRow->setSpacing(spacing);
    shortcut->addLayout(shortcutRow);
    shortcutRow->addWidget(rowLabel(QStringLiteral("Start / Stop Hotkey"), labelColumn, m_card));
    // While it records, the registered shortcut steps aside so that its own keys are recorded.
    m_recorder = new HotkeyRecorder(config.field(&TolvoConfig::hotkey), m_card,
                                    [weakStore = std::weak_ptr<TolvoStore>(store)](bool listening) {
                                        if (const auto shared = weakStore.lock())
                                            shared->setHotkeySuspended(listening);
                                    });
    shortcutRow->addWidget(m_recorder, 1);
    m_presetMenu = new HotkeyPresetMenu(config.field(&TolvoConfig::hotkey), m_card);
    shortcutRow->addWidget(m_presetMenu);
    m_hotkeyHint = hintText(hotkeyHelper(), m_card);
    shortcut->addLayout(indentedRow(labelColumn + spacing, m_hotkeyHint));

    stack->addWidget(cardDivider(m_card));

    // The start delay.
    QVBoxLayout* delay = section(stack, 8);
    m_delayBox = new Checkbox(
        Binding<bool>([store] { return store->config()->startDelaySeconds > 0; },
                      [store](bool on) {
                          const double seconds = store->config()->startDelaySeconds;
                          store->config().set(&TolvoConfig::startDelaySeconds,
                                              on ? std::max(seconds, defaultDelaySeconds) : 0.0);
                      }),
        QStringLiteral("Start clicking after"), m_card);
    delay->addWidget(m_delayBox);
    QHBoxLayout* delayRow = fieldRow(delay);
    m_delay =
        new NumberField<double>(config.field(&TolvoConfig::startDelaySeconds),
                                {TolvoConfig::delayMin, TolvoConfig::delayMax}, mainActor,
                                secondsOptions(1.0, 0, current.startDelaySeconds == 0), m_card);
    m_delay->setMaximumWidth(secondsFieldMaxWidth);
    delayRow->addWidget(m_delay, 1);
    delayRow->addWidget(secondsText(m_card));
    delayRow->addStretch(0);
    delay->addLayout(indentedRow(
        optionIndent, hintText(QStringLiteral("Wait before auto clicking starts"), m_card)));

    // The stillness condition.
    QVBoxLayout* stationary = section(stack, 8);
    m_stationaryBox = new Checkbox(config.field(&TolvoConfig::requireStationaryMouse),
                                   QStringLiteral("Click only if mouse is stationary"), m_card);
    stationary->addWidget(m_stationaryBox);
    QHBoxLayout* stationaryRow = fieldRow(stationary);
    stationaryRow->addWidget(cardText(QStringLiteral("for at least"), 13, FontWeight::regular,
                                      Color::textSecondary(), m_card));
    m_stationary =
        new NumberField<double>(config.field(&TolvoConfig::stationarySeconds),
                                {TolvoConfig::stationaryMin, TolvoConfig::stationaryMax}, mainActor,
                                secondsOptions(0.1, 1, !current.requireStationaryMouse), m_card);
    m_stationary->setMaximumWidth(secondsFieldMaxWidth);
    stationaryRow->addWidget(m_stationary, 1);
    stationaryRow->addWidget(secondsText(m_card));
    stationaryRow->addStretch(0);
    stationary->addLayout(indentedRow(
        optionIndent,
        hintText(QStringLiteral("Only click when the cursor has not moved for the chosen duration"),
                 m_card)));

    observe(store->config());
    refresh();
}

StartOptionsCard::~StartOptionsCard() = default;

QString StartOptionsCard::hotkeyHelper() const {
    return m_store->config()->hotkey ? QStringLiteral("Press your hotkey anywhere to start/stop")
                                     : QStringLiteral("Press keys to record shortcut");
}

void StartOptionsCard::refresh() {
    const TolvoConfig& config = m_store->config().get();
    m_recorder->refresh();
    m_hotkeyHint->setText(hotkeyHelper());
    m_delayBox->refresh();
    // Box and field test the delay differently (positive, and not zero), so a negative stored
    // delay shows the box unticked beside an enabled field.
    m_delay->setEnabled(config.startDelaySeconds != 0);
    m_delay->refresh();
    m_stationaryBox->refresh();
    m_stationary->setEnabled(config.requireStationaryMouse);
    m_stationary->refresh();
}

} // namespace tolvo
