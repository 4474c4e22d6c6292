#pragma once

#include "Toolkit/Binding.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tolvo {

// The content of the footer's save-preset sheet: a title, a line of explanation, the name field
// and the Cancel and Save buttons. Save is the default button, so Return in the field presses
// it. The sheet closes when its owner clears the flag that presents it.
class SavePresetSheet final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SavePresetSheet)

public:
    static constexpr int sheetWidth = 380;

    SavePresetSheet(Binding<QString> name, std::function<void()> confirm,
                    std::function<void()> cancel, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_field; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<QString> m_name;
    QLineEdit* m_field;
    QPushButton* m_cancel;
    QPushButton* m_save;
};

} // namespace tolvo
