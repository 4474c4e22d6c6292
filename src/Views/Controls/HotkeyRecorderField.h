#pragma once

#include "Views/Controls/FocusRingButton.h"

namespace tolvo {

// The recorder's field: the shortcut or a prompt, with a blue border while recording.
class HotkeyRecorderField final : public FocusRingButton {
    Q_OBJECT
public:
    explicit HotkeyRecorderField(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HotkeyRecorderField)

    // `isShortcut`: the text is a shortcut, drawn bolder and brighter than the prompts.
    void setLook(const QString& text, bool isShortcut, bool recording);
    bool isRecordingLook() const { return m_recording; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont textFont() const;

    bool m_isShortcut = false;
    bool m_recording = false;
};

} // namespace tolvo
