#pragma once

#include "Platform/Tasks/MainActor.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace tolvo {

class AnimatedValue;
class NumberFieldUpdateButton;
class NumberFieldUpdatedMark;
class StepperButton;

// The behaviour and look of the numeric field that do not depend on the number type: the
// editing text, the commit triggers, the "Update" button, the "Updated" mark and its timer, the
// chevrons and the field chrome. `NumberField<T>` supplies parsing, clamping and the binding.
class NumberFieldBase : public QWidget {
    Q_OBJECT
public:
    ~NumberFieldBase() override;

    // Re-reads the bound value; a value changed elsewhere shows at once unless the user is
    // editing. Callers that observe the store call this on each redraw.
    void refresh();

    // Commits the typed text as Return, loss of focus and "Update" do.
    void commitWithFlash();

    QString text() const;
    bool isFocused() const { return m_isFocused; }
    bool hasPendingChange() const;
    bool justUpdated() const { return m_justUpdated; }
    bool showsUpdateButton() const;
    bool showsUpdatedMark() const;

    QLineEdit* lineEdit() const { return m_edit; }
    StepperButton* upButton() const { return m_up; }
    StepperButton* downButton() const { return m_down; }
    NumberFieldUpdateButton* updateButton() const { return m_updateButton; }
    NumberFieldUpdatedMark* updatedMark() const { return m_updatedMark; }

    QSize sizeHint() const override;

protected:
    NumberFieldBase(MainActor& mainActor, const std::optional<QString>& suffix,
                    const QString& placeholder, bool hasStep, QWidget* parent);

    // The display text of the bound value.
    virtual QString currentText() const = 0;
    // Parses the trimmed, non-empty text and, when it gives a usable number, writes it clamped.
    virtual void writeParsed(const QString& trimmed) = 0;
    // Writes the clamp of the stored value plus one step up (+1) or down (-1).
    virtual void adjust(int direction) = 0;
    // True once when the bound value differs from the one seen last.
    virtual bool takeValueChange() = 0;

    // Call at the end of the derived constructor, once currentText() works.
    void appear();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();
    void step(int direction);
    void setText(const QString& text);
    void updateAccessories();
    void fitAccessories();
    void applyEnabledLook();

    MainActor& m_actor;
    QLineEdit* m_edit = nullptr;
    QLabel* m_suffix = nullptr;
    NumberFieldUpdateButton* m_updateButton = nullptr;
    NumberFieldUpdatedMark* m_updatedMark = nullptr;
    StepperButton* m_up = nullptr;
    StepperButton* m_down = nullptr;
    AnimatedValue* m_pendingLook = nullptr;
    bool m_isFocused = false;
    bool m_justUpdated = false;
    bool m_lastPending = false;
    std::optional<MainActor::TimerId> m_flashTask;
};

} // namespace tolvo
