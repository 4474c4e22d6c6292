#include "Views/Cards/PresetsMenuButton.h"

#include "Theme/Color.h"
#include "Toolkit/Font.h"

#include <QMenu>
#include <QPainter>

namespace tolvo {
namespace {

constexpr qreal spacing = 8;

} // namespace

PresetsMenuButton::PresetsMenuButton(QWidget* parent)
    : MenuButton(parent)
    , m_parts{{true, QStringLiteral("line.3.horizontal"), 14, FontWeight::semibold},
              {false, tr("Presets"), 13.5, FontWeight::semibold},
              {true, QStringLiteral("chevron.down"), 10, FontWeight::bold}} {
    const QString name = FooterButton::accessibleText(m_parts);
    setText(name);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    menu()->setFont(tolvo::font(13));
}

QSize PresetsMenuButton::sizeHint() const {
    return FooterButton::chipSize(m_parts, spacing);
}

void PresetsMenuButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FooterButton::paintChip(painter, QRectF(rect()), m_parts, spacing, Color::textPrimary(),
                            showsFocusRing());
}

} // namespace tolvo
