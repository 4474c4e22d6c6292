#include "Views/Cards/ClickConfigCard.h"

#include "Models/TolvoConfig.h"
#include "State/TolvoStore.h"
#include "Theme/Formatting.h"
#include "Theme/Spacing.h"
#include "Views/Cards/CardText.h"
#include "Views/Cards/ConfigBinding.h"
#include "Views/Cards/SettingsCardFrame.h"
#include "Views/Controls/MouseButtonSelect.h"
#include "Views/Controls/NumberField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolvo {

namespace {

constexpr int labelColumn = 130;
constexpr int spacing = static_cast<int>(Spacing::md);
// Where the controls of the rows begin: the label column and the row spacing.
constexpr int controlsOffset = labelColumn + spacing;

NumberFieldOptions<double> intervalOptions() {
    NumberFieldOptions<double> options;
    options.suffix = QStringLiteral("seconds");
    options.step = 0.05;
    options.formatter = [](double value) { return formatFixed(value, 2); };
    return options;
}

QHBoxLayout* row(QVBoxLayout* stack, int rowSpacing) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    stack->addLayout(layout);
    return layout;
}

} // namespace

ClickConfigCard::ClickConfigCard(std::shared_ptr<TolvoStore> store, MainActor& mainActor,
                                 QWidget* parent)
    : ObservingWidget(parent) {
    const SettingsCardFrame frame =
        settingsCardFrame(this, QStringLiteral("computermouse.fill"),
                          QStringLiteral("Click Configuration"), {}, spacing);
    m_card = frame.card;
    QVBoxLayout* stack = frame.stack;

    const Binding<TolvoConfig> config = configBinding(store);

    QHBoxLayout* buttonRow = row(stack, spacing);
    buttonRow->addWidget(rowLabel(QStringLiteral("Mouse Button"), labelColumn, m_card));
    m_mouseButton = new MouseButtonSelect(config.field(&TolvoConfig::mouseButton), m_card);
    buttonRow->addWidget(m_mouseButton);

    stack->addWidget(cardDivider(m_card));

    QHBoxLayout* intervalRow = row(stack, spacing);
    intervalRow->addWidget(rowLabel(QStringLiteral("Click Interval"), labelColumn, m_card));
    m_interval = new NumberField<double>(config.field(&TolvoConfig::clickIntervalSeconds),
                                         {TolvoConfig::intervalMin, TolvoConfig::intervalMax},
                                         mainActor, intervalOptions(), m_card);
    intervalRow->addWidget(m_interval);

    stack->addLayout(
        indentedRow(controlsOffset, hintText(QStringLiteral("Time between each click"), m_card)));

    observe(store->config());
}

ClickConfigCard::~ClickConfigCard() = default;

void ClickConfigCard::refresh() {
    m_mouseButton->refresh();
    m_interval->refresh();
}

} // namespace tolvo
