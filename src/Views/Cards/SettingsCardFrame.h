#pragma once

#include "Theme/CardBackground.h"
#include "Theme/Spacing.h"

#include <QColor>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace tolvo {

// What every settings card is built on: a CardBackground filling `owner` edge to edge, and in
// it a stack spaced `spacing` apart that opens with the card's SectionHeader.
struct SettingsCardFrame {
    CardBackground* card = nullptr;
    QVBoxLayout* stack = nullptr;
};

// Builds the frame on `owner` (which must have no layout yet). An invalid iconColor means the
// header's default.
SettingsCardFrame settingsCardFrame(QWidget* owner, const QString& icon, const QString& title,
                                    const QColor& iconColor = {},
                                    int spacing = static_cast<int>(Spacing::md));

} // namespace tolvo
