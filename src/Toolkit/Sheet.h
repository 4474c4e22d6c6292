#pragma once

#include "Toolkit/Binding.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tolvo {

// A modal child window shown while a bound flag is true. Its content is made anew at every
// presentation, so nothing a presentation changed in it survives to the next one. Closing it by
// any means of its own (Escape, the window's close button) writes false to the flag; a button
// in the content closes it by clearing the flag itself. The keyboard starts in the content's
// first text field or, with none, on the sheet itself: a key pressed as the sheet opens reaches
// none of its buttons.
class Sheet final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Sheet)

public:
    using ContentFactory = std::function<QWidget*()>;

    Sheet(QWidget* host, Binding<bool> isPresented, ContentFactory makeContent);
    ~Sheet() override;

    // Opens or closes the sheet to match the flag. The owner calls it whenever the flag may
    // have changed; calling it again without a change does nothing.
    void update();

    // Open: its dialog exists. A sheet asked for before its window is on screen opens once
    // the window is.
    bool isOpen() const { return m_dialog != nullptr; }
    QDialog* dialog() const { return m_dialog; }
    QWidget* content() const { return m_content; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool hostIsOnScreen() const;
    void waitForHost();
    void open();
    void close();
    void dismissedByUser();

    QWidget* m_host;
    Binding<bool> m_isPresented;
    ContentFactory m_makeContent;
    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_content;
};

} // namespace tolvo
