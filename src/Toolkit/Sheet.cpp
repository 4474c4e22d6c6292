#include "Toolkit/Sheet.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QWidget>

namespace tolvo {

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
    if (presented && !m_dialog)
        open();
    else if (!presented && m_dialog)
        close();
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
