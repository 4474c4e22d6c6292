#pragma once

#include "Toolkit/Binding.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tolvo {

// A modal sheet over a window, presented while a bound flag is true. Every presentation gets
// fresh content from the factory, so the content's own state starts anew each time. Any
// dismissal of the sheet (Escape, the window manager's close, the content calling dismiss())
// writes false through the binding; a false flag closes the sheet at the next sync().
//
// The owner calls sync() whenever the flag may have changed (typically from its refresh()).
class Sheet : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Sheet)

public:
    using ContentFactory = std::function<QWidget*()>;

    Sheet(QWidget* host, Binding<bool> isPresented, ContentFactory makeContent);
    ~Sheet() override;

    // Opens or closes the sheet to match the flag.
    void sync();
    // Closes the sheet as a dismissal: the flag becomes false.
    void dismiss();

    bool isOpen() const;
    // The sheet's window while it is open; for tests and snapshots.
    QDialog* dialog() const { return m_dialog; }

Q_SIGNALS:
    void opened();
    void closed();

private:
    void open();
    void close();
    void dialogFinished();

    QWidget* m_host;
    Binding<bool> m_isPresented;
    ContentFactory m_makeContent;
    QPointer<QDialog> m_dialog;
    bool m_closing = false;
};

} // namespace tolvo
