#pragma once

#include "Toolkit/ObservingWidget.h"

#include <QString>

#include <memory>

class QLabel;

namespace tolvo {

class CardBackground;
class Checkbox;
class HotkeyPresetMenu;
class HotkeyRecorder;
class MainActor;
class TolvoStore;
template <typename T>
class NumberField;

// The third settings card: the start/stop shortcut (recorded, picked from the ready-made ones,
// or cleared), the start delay and the stillness condition. It writes config.hotkey,
// config.startDelaySeconds, config.requireStationaryMouse and config.stationarySeconds of the
// store and nothing else; the store registers a new shortcut at once, while the other settings
// reach the next run. It reads nothing of the run state. The store and the main actor must
// outlive the card.
class StartOptionsCard final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartOptionsCard)

public:
    StartOptionsCard(std::shared_ptr<TolvoStore> store, MainActor& mainActor,
                     QWidget* parent = nullptr);
    ~StartOptionsCard() override;

    // The delay that ticking "Start clicking after" gives at least.
    static constexpr double defaultDelaySeconds = 3.0;

    QString hotkeyHelper() const;

    CardBackground* card() const { return m_card; }
    HotkeyRecorder* recorder() const { return m_recorder; }
    HotkeyPresetMenu* presetMenu() const { return m_presetMenu; }
    QLabel* hotkeyHint() const { return m_hotkeyHint; }
    Checkbox* delayCheckbox() const { return m_delayBox; }
    NumberField<double>* delayField() const { return m_delay; }
    Checkbox* stationaryCheckbox() const { return m_stationaryBox; }
    NumberField<double>* stationaryField() const { return m_stationary; }

protected:
    void refresh() override;

private:
    std::shared_ptr<TolvoStore> m_store;
    CardBackground* m_card = nullptr;
    HotkeyRecorder* m_recorder = nullptr;
    HotkeyPresetMenu* m_presetMenu = nullptr;
    QLabel* m_hotkeyHint = nullptr;
    Checkbox* m_delayBox = nullptr;
    NumberField<double>* m_delay = nullptr;
    Checkbox* m_stationaryBox = nullptr;
    NumberField<double>* m_stationary = nullptr;
};

} // namespace tolvo
