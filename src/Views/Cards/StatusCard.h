#pragma once

#include "Models/ClickerStatus.h"
#include "Toolkit/ObservingWidget.h"

#include <QColor>

#include <memory>

namespace tolvo {

class CardBackground;
class DragonAnimationView;
class LiveText;
class PermissionButton;
class StatusDot;
class StatusHeadline;
class TolvoStore;

// What the clicking core is doing: a dot in the status colour with the caption "Status", the
// mascot, the status headline and the run state's status line, and, only while the process
// may not post input, a button that opens the page on granting that permission. It follows the
// run state and the permission flag (at most once per display frame, and only what changed
// repaints) and
// writes nothing; its one action is the store's openAccessibilitySettings().
class StatusCard final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusCard)

public:
    explicit StatusCard(std::shared_ptr<TolvoStore> store, QWidget* parent = nullptr);
    ~StatusCard() override;

    // The palette colour of each status's dot.
    static const QColor& statusColor(ClickerStatus status);

    CardBackground* card() const { return m_card; }
    StatusDot* dot() const { return m_dot; }
    DragonAnimationView* mascot() const { return m_mascot; }
    StatusHeadline* headline() const { return m_headline; }
    LiveText* statusLine() const { return m_statusLine; }
    PermissionButton* permissionButton() const { return m_permissionButton; }

protected:
    void refresh() override;

private:
    void showState();
    void openAccessibilitySettings();

    std::shared_ptr<TolvoStore> m_store;
    CardBackground* m_card;
    StatusDot* m_dot;
    DragonAnimationView* m_mascot;
    StatusHeadline* m_headline;
    LiveText* m_statusLine;
    QWidget* m_permissionRow;
    PermissionButton* m_permissionButton;
};

} // namespace tolvo
