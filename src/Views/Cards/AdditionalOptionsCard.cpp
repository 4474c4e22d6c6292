#include "Views/Cards/AdditionalOptionsCard.h"

#include "Models/TolvoConfig.h"
#include "State/TolvoStore.h"
#include "Theme/CardBackground.h"
#include "Theme/SectionHeader.h"
#include "Theme/Spacing.h"
#include "Views/Cards/ConfigBinding.h"
#include "Views/Controls/Checkbox.h"

#include <QVBoxLayout>

namespace tolvo {

AdditionalOptionsCard::AdditionalOptionsCard(std::shared_ptr<TolvoStore> store, QWidget* parent)
    : ObservingWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_card = new CardBackground(Spacing::lg, this);
    outer->addWidget(m_card);

    auto* stack = new QVBoxLayout(m_card);
    stack->setSpacing(static_cast<int>(Spacing::md));
    stack->addWidget(new SectionHeader(QStringLiteral("gearshape.fill"),
                                       QStringLiteral("Additional Options"), headerColor(),
                                       m_card));

    const Binding<TolvoConfig> config = configBinding(store);
    m_clickSound = new Checkbox(config.field(&TolvoConfig::playClickSound),
                                QStringLiteral("Play click sound"), m_card);
    stack->addWidget(m_clickSound);
    m_menuBar = new Checkbox(config.field(&TolvoConfig::minimizeToTray),
                             QStringLiteral("Minimize to menu bar"), m_card);
    stack->addWidget(m_menuBar);

    observe(store->config());
}

AdditionalOptionsCard::~AdditionalOptionsCard() = default;

QColor AdditionalOptionsCard::headerColor() {
    return QColor::fromRgbF(0.77f, 0.4f, 0.98f, 1.0f);
}

void AdditionalOptionsCard::refresh() {
    m_clickSound->refresh();
    m_menuBar->refresh();
    ObservingWidget::refresh();
}

} // namespace tolvo
