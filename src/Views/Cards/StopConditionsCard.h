#pragma once

#include "Toolkit/ObservingWidget.h"

#include <QString>

#include <cstdint>
#include <memory>

class QLabel;

namespace tolvo {

class CardBackground;
class LinearProgressBar;
class LiveText;
class MainActor;
class RadioButton;
class SegmentedToggle;
class TolvoStore;
template <typename T>
class NumberField;

// The second settings card: run until stopped, or stop after a number of clicks, and while a
// run that stops after a number of clicks is under way, its progress against the count now
// configured. It writes config.stopMode and config.maxClicks of the store and nothing else;
// choosing after-clicks mode fills in a missing count of 100 (after writing the mode). Nothing
// in it is disabled by the run state. The card keeps the store alive; the main actor
// must outlive it.
class StopConditionsCard final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StopConditionsCard)

public:
    StopConditionsCard(std::shared_ptr<TolvoStore> store, MainActor& mainActor,
                       QWidget* parent = nullptr);
    ~StopConditionsCard() override;

    // The count the field shows while none is configured; only shown, never written by reading.
    static constexpr std::int64_t defaultCount = 100;

    bool isManual() const;
    QString helperText() const;
    // Whether the progress rows are present: running, in after-clicks mode, with a count.
    bool showsProgress() const;

    CardBackground* card() const { return m_card; }
    SegmentedToggle* modeToggle() const { return m_toggle; }
    RadioButton* manualRadio() const { return m_manualRadio; }
    RadioButton* afterClicksRadio() const { return m_afterRadio; }
    NumberField<std::int64_t>* countField() const { return m_count; }
    QLabel* hintLabel() const { return m_hint; }
    LinearProgressBar* progressBar() const { return m_progressBar; }
    LiveText* progressLabel() const { return m_progressText; }

protected:
    void refresh() override;

private:
    std::shared_ptr<TolvoStore> m_store;
    CardBackground* m_card = nullptr;
    SegmentedToggle* m_toggle = nullptr;
    RadioButton* m_manualRadio = nullptr;
    RadioButton* m_afterRadio = nullptr;
    NumberField<std::int64_t>* m_count = nullptr;
    QLabel* m_hint = nullptr;
    LinearProgressBar* m_progressBar = nullptr;
    LiveText* m_progressText = nullptr;
};

} // namespace tolvo
