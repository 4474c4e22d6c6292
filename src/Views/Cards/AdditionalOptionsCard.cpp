#include "Views/Cards/AdditionalOptionsCard.h"

#include "Models/TolvoConfig.h"
#include "State/TolvoStore.h"
#include "Views/Cards/ConfigBinding.h"
#include "Views/Cards/SettingsCardFrame.h"
#include "Views/Controls/Checkbox.h"

#include <QVBoxLayout>

namespace tolvo {

AdditionalOptionsCard::AdditionalOptionsCard(std::shared_ptr<TolvoStore> store, QWidget* parent)
    : ObservingWidget(parent) {
    const SettingsCardFrame frame =
        settingsCardFrame(this, QStringLiteral("gearshape.fill"),
                          QStringLiteral("Additional Options"), headerColor());
    m_card = frame.card;
    QVBoxLayout* stack = frame.stack;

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
}

} // namespace tolvo
