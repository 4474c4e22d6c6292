#include "Views/InfoBanner.h"

#include "Theme/Color.h"
#include "Theme/Spacing.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace tolvo {
namespace {

constexpr qreal symbolSize = 14;
constexpr qreal cornerRadius = 14;
constexpr int verticalPadding = 12;

// The symbol's place in the row; it is drawn at paint time.
class InfoSymbol final : public QWidget {
public:
    explicit InfoSymbol(QWidget* parent)
        : QWidget(parent) {
        const int box = static_cast<int>(std::ceil(SymbolImage::boxSize(symbolSize)));
        setFixedSize(box, box);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(painter, u"info.circle.fill", QRectF(rect()), symbolSize,
                           FontWeight::regular, Color::accentBlue());
    }
};

} // namespace

InfoBanner::InfoBanner(QWidget* parent)
    : QWidget(parent) {
    auto* symbol = new InfoSymbol(this);
    m_text = new QLabel(tr("Tolvo will automatically click based on your settings. Use "
                           "responsibly and respect other applications."),
                        this);
    m_text->setObjectName(QStringLiteral("infoText"));
    m_text->setFont(tolvo::font(12.5));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, Color::textSecondary());
    m_text->setPalette(palette);

    auto* row = new QHBoxLayout(this);
    const auto horizontal = static_cast<int>(Spacing::md);
    row->setContentsMargins(horizontal, verticalPadding, horizontal, verticalPadding);
    row->setSpacing(10);
    row->addWidget(symbol, 0, Qt::AlignTop);
    // The text takes what the symbol leaves, so the banner is as wide as the row above it.
    row->addWidget(m_text, 1, Qt::AlignTop);
}

void InfoBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(rect());
    fillContinuous(painter, shape, cornerRadius, Color::opacity(Color::cardFill(), 0.55));
    strokeInside(painter, shape, cornerRadius, Color::cardStroke());
}

} // namespace tolvo
