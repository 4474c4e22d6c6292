#include "Toolkit/Sheet.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace tolvo {
namespace {

// The first widget of `content` in focus order that takes typed text and Tab.
QWidget* firstTextInput(QWidget& content) {
    QWidget* widget = &content;
    do {
        const bool takesText = widget->testAttribute(Qt::WA_InputMethodEnabled) &&
                               (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                               widget->isVisibleTo(&content);
        if (takesText && (widget == &content || content.isAncestorOf(widget)))
            return widget;
        widget = widget->nextInFocusChain();
    } while (widget != &content);
    return nullptr;
}

} // namespace

Sheet::Sheet(QWidget* host, Binding<bool> isPresented, ContentFactory makeContent)
    : QObject(host)
    , m_host(host)
    , m_isPresented(std::move(isPresented))
    , m_makeContent(std::move(makeContent)) {}

Sheet::~Sheet() {
    close();
}

void Sheet::update() {
    const bool presented = m_isPresented.get();
    if (presented && !m_dialog) {
        if (hostIsOnScreen())
            open();
        else
            waitForHost();
    } else if (!presented && m_dialog) {
        close();
    }
}

// The sheet is centred over its window as it opens, and until the window is on screen the
// window manager may not have placed it yet: a sheet due at launch would open over the spot
// the window was created at.
bool Sheet::hostIsOnScreen() const {
    const QWindow* window = m_host->window()->windowHandle();
    return window && window->isExposed();
}

void Sheet::waitForHost() {
    QWidget* window = m_host->window();
    // A window not shown yet has no handle to watch; making one shows nothing.
    window->winId();
    window->windowHandle()->installEventFilter(this);
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && hostIsOnScreen()) {
        watched->removeEventFilter(this);
        // After the exposure is handled, and only if the flag still asks for the sheet.
        QMetaObject::invokeMethod(this, &Sheet::update, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void Sheet::open() {
    auto* dialog = new QDialog(m_host);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The content decides the size; the window follows it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_content = m_makeContent();
    layout->addWidget(m_content);
    m_dialog = dialog;
    // Escape and the close button both end in finished(); closing from the flag disconnects
    // first, so only the user's own dismissal writes the flag.
    connect(dialog, &QDialog::finished, this, &Sheet::dismissedByUser);
    // The keyboard starts in a text field, if the content has one; otherwise on the sheet
    // itself, where no key but Escape does anything. The sheet may open on its own while the
    // user is typing in the window, and a stray Space or Return must not press a button that
    // Qt would have focused first.
    if (QWidget* field = firstTextInput(*m_content))
        field->setFocus(Qt::OtherFocusReason);
    else
        dialog->setFocus(Qt::OtherFocusReason);
    dialog->open();
}

void Sheet::close() {
    if (!m_dialog)
        return;
    QDialog* dialog = m_dialog;
    m_dialog = nullptr;
    m_content = nullptr;
    disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    dialog->deleteLater();
}

void Sheet::dismissedByUser() {
    close();
    if (m_isPresented.get())
        m_isPresented.set(false);
}

} // namespace tolvo
