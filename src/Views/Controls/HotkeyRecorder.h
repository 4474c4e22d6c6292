#pragma once

#include "Models/HotkeyCombo.h"
#include "Toolkit/Binding.h"

#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;

namespace tolvo {

class HotkeyClearButton;
class HotkeyRecorderField;

// Sets the start/stop shortcut by pressing it. A click on the field starts recording; the next
// key press with command, option, control or shift held becomes the shortcut; Escape cancels.
// While recording, an application-wide key filter sees every key press first and discards it,
// so no other part of the window reacts to the keys; it is removed as soon as recording ends,
// and when the window loses the keyboard to another (which ends recording too) or leaves the
// screen.
class HotkeyRecorder final : public QWidget {
    Q_OBJECT
public:
    // Told true when the recorder starts listening to the keyboard and false when it stops, so
    // that a system-wide shortcut can step aside meanwhile and its own keys be recorded.
    using ListeningChanged = std::function<void(bool listening)>;

    explicit HotkeyRecorder(Binding<std::optional<HotkeyCombo>> combo, QWidget* parent = nullptr,
                            ListeningChanged onListeningChanged = {});
    ~HotkeyRecorder() override;
    Q_DISABLE_COPY_MOVE(HotkeyRecorder)

    bool isRecording() const { return m_isRecording; }
    bool hasKeyFilter() const { return m_filterInstalled; }
    // The text the field shows now.
    QString fieldText() const;

    HotkeyRecorderField* field() const { return m_field; }
    HotkeyClearButton* clearButton() const { return m_clear; }

    // Redraws from the binding.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void toggleRecording();
    void startMonitor();
    void stopMonitor();
    void handleKeyDown(const QKeyEvent& event);
    void endRecording();
    void clear();

    Binding<std::optional<HotkeyCombo>> m_combo;
    ListeningChanged m_onListeningChanged;
    HotkeyRecorderField* m_field = nullptr;
    HotkeyClearButton* m_clear = nullptr;
    bool m_isRecording = false;
    bool m_filterInstalled = false;
};

} // namespace tolvo
