#include "Views/Controls/NumberFieldBase.h"

#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Toolkit/OpacityTransition.h"
#include "Views/Controls/ControlPainting.h"
#include "Views/Controls/NumberFieldUpdateButton.h"
#include "Views/Controls/NumberFieldUpdatedMark.h"
#include "Views/Controls/NumberText.h"
#include "Views/Controls/StepperButton.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace tolvo {

namespace {

constexpr std::chrono::nanoseconds updatedMarkDuration{1'400'000'000};
constexpr double changeSeconds = 0.18;
constexpr qreal disabledOpacity = 0.55;
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 9;
constexpr int rowSpacing = 8;
// A line edit keeps 2 pixels on either side of its text, and one for the cursor after it.
constexpr int lineEditTextMargins = 2 * 2 + 1;

} // namespace

NumberFieldBase::NumberFieldBase(MainActor& mainActor, const std::optional<QString>& suffix,
                                 const QString& placeholder, bool hasStep, QWidget* parent)
    : QWidget(parent)
    , m_actor(mainActor) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(rowSpacing);

    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(placeholder);
    m_edit->setFont(tolvo::font(15, FontWeight::medium, FontDesign::rounded));
    m_edit->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_edit->setTextMargins(0, 0, 0, 0);
    m_edit->setAccessibleName(placeholder);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    connect(m_edit, &QLineEdit::returnPressed, this, &NumberFieldBase::commitWithFlash);
    connect(m_edit, &QLineEdit::textChanged, this, &NumberFieldBase::updateAccessories);

    if (suffix) {
        m_suffix = new QLabel(*suffix, this);
        m_suffix->setFont(tolvo::font(13, FontWeight::medium));
        row->addWidget(m_suffix);
    }

    m_updateButton = new NumberFieldUpdateButton(this);
    m_updateButton->hide();
    m_updateButton->installEventFilter(this);
    row->addWidget(m_updateButton);
    connect(m_updateButton, &QAbstractButton::clicked, this, &NumberFieldBase::commitWithFlash);

    m_updatedMark = new NumberFieldUpdatedMark(this);
    m_updatedMark->hide();
    m_updatedMark->installEventFilter(this);
    row->addWidget(m_updatedMark);

    if (hasStep) {
        auto* steppers = new QVBoxLayout;
        steppers->setContentsMargins(0, 0, 0, 0);
        steppers->setSpacing(2);
        m_up = new StepperButton(QStringLiteral("chevron.up"), this);
        m_down = new StepperButton(QStringLiteral("chevron.down"), this);
        m_up->setAccessibleName(tr("Increase"));
        m_down->setAccessibleName(tr("Decrease"));
        steppers->addWidget(m_up);
        steppers->addWidget(m_down);
        row->addLayout(steppers);
        connect(m_up, &QAbstractButton::clicked, this, [this] { step(+1); });
        connect(m_down, &QAbstractButton::clicked, this, [this] { step(-1); });
    }

    m_pendingLook = new AnimatedValue(this, [this] { update(); });

    setFocusProxy(m_edit);
    applyEnabledLook();
}

NumberFieldBase::~NumberFieldBase() {
    // The clear job holds a pointer to this field; it must never run after the field is gone.
    if (m_flashTask)
        m_actor.cancel(*m_flashTask);
}

void NumberFieldBase::appear() {
    takeValueChange();
    setText(currentText());
}

void NumberFieldBase::refresh() {
    if (takeValueChange() && !m_isFocused)
        setText(currentText());
    updateAccessories();
}

QString NumberFieldBase::text() const {
    return m_edit->text();
}

bool NumberFieldBase::hasPendingChange() const {
    return trimSpacesAndTabs(m_edit->text()) != currentText();
}

bool NumberFieldBase::showsUpdateButton() const {
    return hasPendingChange() && isEnabled();
}

bool NumberFieldBase::showsUpdatedMark() const {
    return !showsUpdateButton() && m_justUpdated;
}

void NumberFieldBase::setText(const QString& text) {
    if (m_edit->text() != text) {
        m_edit->setText(text);
        // A number too long for the field shows from its first digit, not its last.
        if (!m_isFocused)
            m_edit->home(false);
    }
    updateAccessories();
}

void NumberFieldBase::commit() {
    const QString trimmed = trimSpacesAndTabs(m_edit->text());
    if (!trimmed.isEmpty())
        writeParsed(trimmed);
    // The field's own write is a change of the bound value like any other.
    takeValueChange();
    setText(currentText());
}

void NumberFieldBase::commitWithFlash() {
    const QString before = currentText();
    commit();
    const QString after = currentText();
    if (before == after)
        return;
    if (m_flashTask)
        m_actor.cancel(*m_flashTask);
    m_justUpdated = true;
    QPointer<NumberFieldBase> self(this);
    m_flashTask = m_actor.runAfter(updatedMarkDuration, [self] {
        if (!self)
            return;
        self->m_flashTask.reset();
        self->m_justUpdated = false;
        self->updateAccessories();
    });
    updateAccessories();
}

void NumberFieldBase::step(int direction) {
    if (!isEnabled())
        return;
    // A step starts from the stored value; whatever was typed is dropped.
    adjust(direction);
    takeValueChange();
    setText(currentText());
}

void NumberFieldBase::updateAccessories() {
    const bool pending = hasPendingChange();
    if (pending != m_lastPending) {
        m_lastPending = pending;
        m_pendingLook->set(pending ? 1 : 0, Animation::easeInOut(changeSeconds));
    }
    const bool showUpdate = showsUpdateButton();
    const bool showMark = showsUpdatedMark();
    m_updateButton->setShown(showUpdate);
    m_updatedMark->setShown(showMark);
    // One takes the other's place at once, so the two never share the room of one.
    if (showUpdate && !m_updatedMark->isHidden())
        OpacityTransition::setVisible(m_updatedMark, false);
    if (showMark && !m_updateButton->isHidden())
        OpacityTransition::setVisible(m_updateButton, false);
    fitAccessories();
}

// The number is always shown whole: beside it the "Update" button or the "Updated" mark takes
// its full form if there is room, its compact form otherwise, and in the narrowest fields the
// chevrons make way for it while it shows.
void NumberFieldBase::fitAccessories() {
    QWidget* accessory = nullptr;
    QSize full;
    QSize compact;
    if (!m_updateButton->isHidden()) {
        accessory = m_updateButton;
        full = NumberFieldUpdateButton::fullSize();
        compact = NumberFieldUpdateButton::compactSize();
    } else if (!m_updatedMark->isHidden()) {
        accessory = m_updatedMark;
        full = NumberFieldUpdatedMark::fullSize();
        compact = NumberFieldUpdatedMark::compactSize();
    }
    bool compactForm = false;
    bool chevronsShown = true;
    if (accessory) {
        const QFontMetricsF metrics(m_edit->font());
        const int number =
            static_cast<int>(std::lround(metrics.horizontalAdvance(m_edit->text()))) +
            lineEditTextMargins;
        int room = width() - 2 * horizontalPadding - number - rowSpacing;
        if (m_suffix)
            room -= m_suffix->sizeHint().width() + rowSpacing;
        const int chevrons = m_up ? m_up->width() + rowSpacing : 0;
        if (full.width() + chevrons > room) {
            compactForm = true;
            chevronsShown = compact.width() + chevrons <= room;
        }
    }
    m_updateButton->setCompact(compactForm);
    m_updatedMark->setCompact(compactForm);
    if (m_up) {
        m_up->setVisible(chevronsShown);
        m_down->setVisible(chevronsShown);
    }
}

void NumberFieldBase::applyEnabledLook() {
    const qreal opacity = isEnabled() ? 1.0 : disabledOpacity;
    QPalette editPalette = m_edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        editPalette.setColor(group, QPalette::Base, Color::clear());
        editPalette.setColor(group, QPalette::Text, Color::opacity(Color::textPrimary(), opacity));
        editPalette.setColor(group, QPalette::PlaceholderText,
                             Color::opacity(Color::textMuted(), opacity));
        editPalette.setColor(group, QPalette::Highlight, Color::opacity(Color::accentBlue(), 0.45));
        editPalette.setColor(group, QPalette::HighlightedText, Color::textPrimary());
    }
    m_edit->setPalette(editPalette);
    if (m_suffix) {
        QPalette suffixPalette = m_suffix->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            suffixPalette.setColor(group, QPalette::WindowText,
                                   Color::opacity(Color::textMuted(), opacity));
        m_suffix->setPalette(suffixPalette);
    }
    // The chevrons fade to 0.4 inside the field, which is itself at 0.55.
    if (m_up) {
        m_up->setContentOpacity(isEnabled() ? 1.0 : 0.4 * disabledOpacity);
        m_down->setContentOpacity(isEnabled() ? 1.0 : 0.4 * disabledOpacity);
    }
}

QSize NumberFieldBase::sizeHint() const {
    return QWidget::sizeHint().expandedTo(QSize(120, 0));
}

void NumberFieldBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : disabledOpacity);
    const QColor rest = m_isFocused ? Color::fieldStrokeFocus() : Color::fieldStroke();
    const QColor pending = Color::opacity(Color::accentBlue(), 0.6);
    paintFieldChrome(painter, QRectF(rect()), Radius::field, Color::fieldFill(),
                     Color::mix(rest, pending, m_pendingLook->value()));
}

void NumberFieldBase::showEvent(QShowEvent* event) {
    // Coming on screen shows the stored value; a window being restored is not coming on screen.
    if (!event->spontaneous()) {
        takeValueChange();
        setText(currentText());
    }
    QWidget::showEvent(event);
}

void NumberFieldBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        applyEnabledLook();
        updateAccessories();
    }
    QWidget::changeEvent(event);
}

void NumberFieldBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitAccessories();
}

bool NumberFieldBase::eventFilter(QObject* watched, QEvent* event) {
    // An accessory that has faded out gives its room back.
    if ((watched == m_updateButton || watched == m_updatedMark) &&
        (event->type() == QEvent::Hide || event->type() == QEvent::Show))
        fitAccessories();
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn) {
            m_isFocused = true;
            update();
        } else if (event->type() == QEvent::FocusOut) {
            // A context menu of the text field, or another window coming to the front, takes
            // the focus only for a while: the field keeps it within its window and editing
            // goes on.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                m_isFocused = false;
                commitWithFlash();
                update();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tolvo
