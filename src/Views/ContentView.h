#pragma once

#include "Models/ClickerStatus.h"
#include "Toolkit/ObservingWidget.h"

#include <functional>
#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace tolvo {

class DonationManager;
class InfoBanner;
class MainActor;
class PrimaryActionButton;
class SecondaryActionButton;
class Sheet;
class TitleBar;
class TolvoStore;
struct TolvoConfig;

// The window's root view. It owns the window's two long-lived objects, the store and the
// donation schedule, made once by the factories it is given; lays out the title bar, the
// scrolling columns of cards and the information banner; runs the start-up checks the first
// time it is shown; and presents the donation prompt while the schedule asks for it.
class ContentView final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentView)

public:
    using StoreFactory = std::function<std::shared_ptr<TolvoStore>()>;
    using DonationsFactory = std::function<std::unique_ptr<DonationManager>()>;

    static constexpr int minimumWidth = 920;
    static constexpr int minimumHeight = 760;
    static constexpr int rightColumnWidth = 280;
    static constexpr int contentPadding = 20;

    // The cards time their own transient looks on `mainActor`, the store's.
    ContentView(MainActor& mainActor, const StoreFactory& makeStore,
                const DonationsFactory& makeDonations, QWidget* parent = nullptr);
    ~ContentView() override;

    // True while a run is under way in any form: what the Stop button follows.
    static bool isRunningState(ClickerStatus status);
    // Start needs a valid configuration, no run that is already clicking or counting down, and
    // no click of the last run still on its way: one landing on Start would start a new run.
    static bool isStartEnabled(const TolvoConfig& config, ClickerStatus status,
                               bool clicksSettling = false);

    TolvoStore& store() const { return *m_store; }
    DonationManager& donations() const { return *m_donations; }

    TitleBar* titleBar() const { return m_titleBar; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QWidget* leftColumn() const { return m_leftColumn; }
    QWidget* rightColumn() const { return m_rightColumn; }
    InfoBanner* infoBanner() const { return m_infoBanner; }
    PrimaryActionButton* startButton() const { return m_start; }
    SecondaryActionButton* stopButton() const { return m_stop; }
    Sheet* donationSheet() const { return m_donationSheet; }

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeLeftColumn();
    QWidget* makeRightColumn();
    void updateButtons();

    MainActor& m_mainActor;
    std::shared_ptr<TolvoStore> m_store;
    std::unique_ptr<DonationManager> m_donations;
    bool m_appeared = false;
    TitleBar* m_titleBar = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_leftColumn = nullptr;
    QWidget* m_rightColumn = nullptr;
    InfoBanner* m_infoBanner = nullptr;
    PrimaryActionButton* m_start = nullptr;
    SecondaryActionButton* m_stop = nullptr;
    Sheet* m_donationSheet = nullptr;
};

} // namespace tolvo
