#pragma once

#include "Toolkit/ObservingWidget.h"

#include <QColor>

#include <memory>

namespace tolvo {

class CardBackground;
class Checkbox;
class TolvoStore;

// A settings card of two check boxes: the click sound after each click, and the menu-bar flag,
// which is only kept with the configuration. It writes config.playClickSound and
// config.minimizeToTray of the store, one publication per write, and nothing else. The card keeps
// the store alive.
class AdditionalOptionsCard final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdditionalOptionsCard)

public:
    explicit AdditionalOptionsCard(std::shared_ptr<TolvoStore> store, QWidget* parent = nullptr);
    ~AdditionalOptionsCard() override;

    // The header's violet, which is no palette entry.
    static QColor headerColor();

    CardBackground* card() const { return m_card; }
    Checkbox* clickSoundCheckbox() const { return m_clickSound; }
    Checkbox* menuBarCheckbox() const { return m_menuBar; }

protected:
    void refresh() override;

private:
    CardBackground* m_card = nullptr;
    Checkbox* m_clickSound = nullptr;
    Checkbox* m_menuBar = nullptr;
};

} // namespace tolvo
