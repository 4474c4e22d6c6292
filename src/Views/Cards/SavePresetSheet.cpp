#include "Views/Cards/SavePresetSheet.h"

#include "Theme/Color.h"
#include "Theme/Spacing.h"
#include "Toolkit/Font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvo {
namespace {

constexpr int padding = 24;

QLabel* makeText(const QString& text, qreal size, FontWeight weight, const QColor& color,
                 QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(tolvo::font(size, weight));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The standard controls in the dark window's colours, as a dark appearance draws them.
QPalette controlPalette(QPalette palette) {
    palette.setColor(QPalette::Window, Color::appBackground());
    palette.setColor(QPalette::Base, Color::fieldFill());
    palette.setColor(QPalette::Text, Color::textPrimary());
    palette.setColor(QPalette::PlaceholderText, Color::textMuted());
    palette.setColor(QPalette::Button, Color::cardFill());
    palette.setColor(QPalette::ButtonText, Color::textPrimary());
    palette.setColor(QPalette::Highlight, Color::accentBlue());
    palette.setColor(QPalette::HighlightedText, Color::white());
    return palette;
}

} // namespace

SavePresetSheet::SavePresetSheet(Binding<QString> name, std::function<void()> confirm,
                                 std::function<void()> cancel, QWidget* parent)
    : QWidget(parent)
    , m_name(std::move(name)) {
    setFixedWidth(sheetWidth);

    auto* title = makeText(tr("Save preset"), 17, FontWeight::semibold, Color::textPrimary(), this);
    title->setObjectName(QStringLiteral("title"));
    auto* subtitle = makeText(tr("Capture your current settings as a reusable preset."), 13,
                              FontWeight::regular, Color::textSecondary(), this);
    subtitle->setObjectName(QStringLiteral("subtitle"));

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("nameField"));
    m_field->setPlaceholderText(tr("Preset name"));
    m_field->setText(m_name.get());
    // Every keystroke goes through the binding, so the owner always holds what is typed.
    connect(m_field, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_name.set(text); });

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAutoDefault(false);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, [cancel = std::move(cancel)] { cancel(); });
    connect(m_save, &QPushButton::clicked, this, [confirm = std::move(confirm)] { confirm(); });

    for (QWidget* control : {static_cast<QWidget*>(m_field), static_cast<QWidget*>(m_cancel),
                             static_cast<QWidget*>(m_save)}) {
        control->setFont(tolvo::font(13));
        control->setPalette(controlPalette(control->palette()));
    }

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(static_cast<int>(Spacing::md));
    stack->addWidget(title);
    stack->addWidget(subtitle);
    stack->addWidget(m_field);
    stack->addLayout(buttons);
}

void SavePresetSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Color::appBackground());
}

} // namespace tolvo
