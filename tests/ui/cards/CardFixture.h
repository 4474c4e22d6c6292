#pragma once

#include "Models/TolvoConfig.h"
#include "Platform/Reactive/Cancellable.h"
#include "StoreHarness.h"
#include "Views/Controls/NumberField.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace tolvo {

// A real store over fakes with the configuration a test starts from, a shown window for the
// card under test and a record of every configuration the store publishes. The window is
// declared after the store's parts, so the card goes first.
class CardFixture : public StoreHarness {
public:
    explicit CardFixture(const TolvoConfig& config = {});
    ~CardFixture();

    // Places the card in the window, shows it and lets its first refresh run.
    template <typename Card>
    Card* place(Card* card) {
        placeWidget(card);
        return card;
    }

    // The texts of every label inside `widget`, in creation order.
    static QStringList texts(const QWidget* widget);
    // Lets the cards' pending refreshes run.
    static void settle();
    // From now on, note every configuration published (the current one is not noted).
    void recordPublications();
    const TolvoConfig& config() const { return store->config().get(); }

    // Types `text` and presses Return, as a user commits a number.
    static void commit(NumberFieldBase* field, const QString& text);
    // Gives the field the keyboard focus, then takes it away to another control.
    void focusThenLeave(NumberFieldBase* field);

    // Starts a run, lets the store take its first turn and the cards refresh after it.
    void startRun();
    // Moves virtual time on by `seconds`, running the store's clicking on the way.
    void advanceSeconds(double seconds);

    QWidget window;
    QLineEdit* elsewhere = nullptr;
    std::vector<TolvoConfig> published;

private:
    void placeWidget(QWidget* card);

    Cancellable m_publications;
};

} // namespace tolvo
