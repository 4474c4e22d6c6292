#include "Views/Controls/RadioAccessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace tolvo {

namespace {

const char* const radioProperty = "tolvo.accessibleRadio";

class RadioButtonAccessible final : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && widget()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* radioFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr || !button->property(radioProperty).toBool())
        return nullptr;
    return new RadioButtonAccessible(button);
}

} // namespace

void presentAsRadioButton(QAbstractButton* button) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(radioFactory); });
    button->setProperty(radioProperty, true);
}

} // namespace tolvo
