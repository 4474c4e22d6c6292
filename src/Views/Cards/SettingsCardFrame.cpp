#include "Views/Cards/SettingsCardFrame.h"

#include "Theme/CardBackground.h"
#include "Theme/SectionHeader.h"

#include <QVBoxLayout>

namespace tolvo {

SettingsCardFrame settingsCardFrame(QWidget* owner, const QString& icon, const QString& title,
                                    const QColor& iconColor, int spacing) {
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new CardBackground(Spacing::lg, owner);
    outer->addWidget(card);

    auto* stack = new QVBoxLayout(card);
    stack->setSpacing(spacing);
    stack->addWidget(new SectionHeader(icon, title, iconColor, card));
    return {card, stack};
}

} // namespace tolvo
