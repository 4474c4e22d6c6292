#pragma once

#include "Views/Cards/FooterButton.h"
#include "Views/Controls/MenuButton.h"

namespace tolvo {

// The footer's "Presets" menu: its label drawn like the footer's buttons, in the primary text
// colour with a chevron, and no menu indicator of the toolkit's. The footer bar fills the menu
// each time it opens.
class PresetsMenuButton final : public MenuButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PresetsMenuButton)

public:
    explicit PresetsMenuButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FooterButton::Parts m_parts;
};

} // namespace tolvo
