#pragma once

#include <QWidget>

class QLabel;

namespace tolvo {

class DonationManager;
class DonationPromptButton;

// The content of the donation sheet: an offer, and once the payment page has been opened from
// it, the wait for the user to confirm. Every answer is one call on the manager; the view never
// closes itself, since the sheet follows the manager's flag.
class DonationPromptView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DonationPromptView)

public:
    explicit DonationPromptView(DonationManager& manager, QWidget* parent = nullptr);

    static constexpr int promptWidth = 520;

    bool awaitingConfirmation() const { return m_awaitingConfirmation; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showState();
    void primaryClicked();
    void secondaryClicked();
    void tertiaryClicked();

    DonationManager& m_manager;
    // Lives as long as this content, so every presentation of the sheet starts with the offer.
    bool m_awaitingConfirmation = false;
    QWidget* m_image;
    QLabel* m_waitingNote;
    DonationPromptButton* m_primary;
    DonationPromptButton* m_secondary;
    DonationPromptButton* m_tertiary;
};

} // namespace tolvo
