#include "Toolkit/Sheet.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace tolvo {

Sheet::Sheet(QWidget* host, Binding<bool> isPresented, ContentFactory makeContent)
    : QObject(host)
    , m_host(host)
    , m_isPresented(std::move(isPresented))
    , m_makeContent(std::move(makeContent)) {}

Sheet::~Sheet() {
    if (m_dialog) {
        m_closing = true;
        delete m_dialog.data();
    }
}

void Sheet::sync() {
    const bool wanted = m_isPresented.get();
    if (wanted && !isOpen()) {
        open();
    } else if (!wanted && isOpen()) {
        close();
    }
}

void Sheet::dismiss() {
    if (isOpen()) {
        m_dialog->reject();
    }
}

bool Sheet::isOpen() const {
    return m_dialog && m_dialog->isVisible();
}

void Sheet::open() {
    auto* dialog = new QDialog(m_host->window());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(m_host->window()->windowTitle());
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (QWidget* content = m_makeContent ? m_makeContent() : nullptr) {
        layout->addWidget(content);
        dialog->setAccessibleName(content->accessibleName());
    }
    connect(dialog, &QDialog::finished, this, &Sheet::dialogFinished);
    m_dialog = dialog;
    dialog->open();
    Q_EMIT opened();
}

void Sheet::close() {
    m_closing = true;
    m_dialog->reject();
    m_closing = false;
}

void Sheet::dialogFinished() {
    QDialog* dialog = m_dialog;
    m_dialog = nullptr;
    if (dialog) {
        dialog->deleteLater();
    }
    // Closed by the user or the content rather than by the flag: the flag follows.
    if (!m_closing && m_isPresented.get()) {
        m_isPresented.set(false);
    }
    Q_EMIT closed();
}

} // namespace tolvo
