#include "Views/Controls/HotkeyRecorder.h"

#include "Platform/Qt/QtKeyEventTranslation.h"
#include "Views/Controls/HotkeyClearButton.h"
#include "Views/Controls/HotkeyRecorderField.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>

#include <utility>

namespace tolvo {

HotkeyRecorder::HotkeyRecorder(Binding<std::optional<HotkeyCombo>> combo, QWidget* parent,
                               ListeningChanged onListeningChanged)
    : QWidget(parent)
    , m_combo(std::move(combo))
    , m_onListeningChanged(std::move(onListeningChanged)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_field = new HotkeyRecorderField(this);
    m_clear = new HotkeyClearButton(this);
    row->addWidget(m_field, 1);
    row->addWidget(m_clear);
    connect(m_field, &QAbstractButton::clicked, this, &HotkeyRecorder::toggleRecording);
    connect(m_clear, &QAbstractButton::clicked, this, &HotkeyRecorder::clear);
    refresh();
}

HotkeyRecorder::~HotkeyRecorder() {
    stopMonitor();
}

QString HotkeyRecorder::fieldText() const {
    if (m_isRecording)
        return tr("Press keys to record\u2026");
    if (const std::optional<HotkeyCombo> combo = m_combo.get())
        return QString::fromStdString(combo->display);
    return tr("Click to record shortcut");
}

void HotkeyRecorder::refresh() {
    const bool hasCombo = m_combo.get().has_value();
    m_field->setLook(fieldText(), hasCombo && !m_isRecording, m_isRecording);
    m_clear->setVisible(hasCombo && !m_isRecording);
}

void HotkeyRecorder::toggleRecording() {
    if (m_isRecording) {
        stopMonitor();
        m_isRecording = false;
    } else {
        startMonitor();
        m_isRecording = true;
    }
    refresh();
}

void HotkeyRecorder::startMonitor() {
    // An earlier filter is replaced, so two never run at once; listening goes on meanwhile.
    const bool wasListening = m_filterInstalled;
    if (wasListening)
        qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    m_filterInstalled = true;
    if (!wasListening && m_onListeningChanged)
        m_onListeningChanged(true);
}

void HotkeyRecorder::stopMonitor() {
    if (!m_filterInstalled)
        return;
    qApp->removeEventFilter(this);
    m_filterInstalled = false;
    if (m_onListeningChanged)
        m_onListeningChanged(false);
}

void HotkeyRecorder::endRecording() {
    m_isRecording = false;
    stopMonitor();
    refresh();
}

void HotkeyRecorder::clear() {
    m_combo.set(std::nullopt);
    refresh();
}

void HotkeyRecorder::hideEvent(QHideEvent* event) {
    // Leaving the screen ends the listening, not the recording look; a window being minimised
    // is not leaving.
    if (!event->spontaneous())
        stopMonitor();
    QWidget::hideEvent(event);
}

bool HotkeyRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (!m_filterInstalled)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so no shortcut of the window fires; the key press that follows is dropped.
        event->accept();
        return true;
    case QEvent::KeyPress:
        handleKeyDown(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::WindowDeactivate:
        // The keys now go to another application, where the shortcut must work again.
        if (watched == window())
            endRecording();
        return QWidget::eventFilter(watched, event);
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void HotkeyRecorder::handleKeyDown(const QKeyEvent& event) {
    const std::optional<KeyEvent> key = keyEventFrom(event);
    // Escape, with any modifiers, only cancels; a key the translation does not know is
    // recognised as Escape by Qt's own key name.
    const bool escape = key ? key->keyCode == escapeKeyCode : event.key() == Qt::Key_Escape;
    if (escape) {
        endRecording();
        return;
    }
    if (!key)
        return;
    if (std::optional<HotkeyCombo> combo = HotkeyCombo::fromEvent(*key)) {
        m_combo.set(std::move(combo));
        endRecording();
    }
}

} // namespace tolvo
