#include "CardFixture.h"

#include "Toolkit/ObservingWidget.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>

namespace tolvo {

CardFixture::CardFixture(const TolvoConfig& config) {
    makeStore();
    setConfig(config);
    auto* layout = new QVBoxLayout(&window);
    elsewhere = new QLineEdit(&window);
    layout->addWidget(elsewhere);
    window.resize(600, 700);
}

CardFixture::~CardFixture() {
    m_publications.cancel();
}

void CardFixture::placeWidget(QWidget* card) {
    card->setParent(&window);
    window.layout()->addWidget(card);
    window.show();
    QApplication::setActiveWindow(&window);
    settle();
}

void CardFixture::settle() {
    // The cards refresh at most once per display frame, so a second change soon after a first
    // one shows a frame later.
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([] { return !ObservingWidget::anyRefreshPending(); }))
        qWarning("the cards did not catch up with the store");
    QCoreApplication::processEvents();
}

QStringList CardFixture::texts(const QWidget* widget) {
    QStringList all;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        all << label->text();
    return all;
}

void CardFixture::recordPublications() {
    m_publications =
        store->config().sink([this](const TolvoConfig& next) { published.push_back(next); });
    published.clear();
}

void CardFixture::commit(NumberFieldBase* field, const QString& text) {
    field->lineEdit()->setText(text);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
}

void CardFixture::focusThenLeave(NumberFieldBase* field) {
    field->lineEdit()->setFocus(Qt::MouseFocusReason);
    settle();
    elsewhere->setFocus(Qt::MouseFocusReason);
    settle();
}

void CardFixture::startRun() {
    store->start();
    actor.runUntilIdle();
    settle();
}

void CardFixture::advanceSeconds(double seconds) {
    actor.advance(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds)));
}

} // namespace tolvo
