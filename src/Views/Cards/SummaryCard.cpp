#include "Views/Cards/SummaryCard.h"

#include "Models/MouseButton.h"
#include "Models/StopMode.h"
#include "State/TolvoStore.h"
#include "Theme/CardBackground.h"
#include "Theme/Color.h"
#include "Theme/Formatting.h"
#include "Theme/Spacing.h"
#include "Views/Cards/CardText.h"
#include "Views/Cards/SummaryRow.h"

#include <QLabel>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace tolvo {

namespace {

constexpr int stackSpacing = 12;

struct RowSpec {
    const char* icon;
    const char* title;
};

constexpr std::array<RowSpec, SummaryCard::rowCount> rowSpecs{{
    {"computermouse.fill", QT_TRANSLATE_NOOP("tolvo::SummaryCard", "Mouse Button")},
    {"clock.fill", QT_TRANSLATE_NOOP("tolvo::SummaryCard", "Click Interval")},
    {"flag.fill", QT_TRANSLATE_NOOP("tolvo::SummaryCard", "Stop After")},
    {"keyboard.fill", QT_TRANSLATE_NOOP("tolvo::SummaryCard", "Hotkey")},
    {"hourglass", QT_TRANSLATE_NOOP("tolvo::SummaryCard", "Delay")},
    {"scope", QT_TRANSLATE_NOOP("tolvo::SummaryCard", "Stationary Check")},
}};

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString seconds(const QString& number) {
    return number + QStringLiteral(" seconds");
}

QString stopValue(const TolvoConfig& config) {
    if (config.stopMode == StopMode::manual) {
        return QStringLiteral("Run until stopped");
    }
    return QString::number(config.maxClicks.value_or(0)) + QStringLiteral(" clicks");
}

QString hotkeyValue(const TolvoConfig& config) {
    if (!config.hotkey) {
        return QStringLiteral("Not set");
    }
    return QString::fromStdString(config.hotkey->display);
}

QString stationaryValue(const TolvoConfig& config) {
    if (!config.requireStationaryMouse) {
        return QStringLiteral("Off");
    }
    return seconds(formatFixed(config.stationarySeconds, 1));
}

} // namespace

SummaryCard::SummaryCard(std::shared_ptr<TolvoStore> store, QWidget* parent)
    : ObservingWidget(parent)
    , m_store(std::move(store)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_card = new CardBackground(Spacing::lg, this);
    auto* title = cardText(tr("Summary"), 16, FontWeight::semibold, Color::textPrimary(), m_card);
    title->setObjectName(QStringLiteral("title"));

    auto* stack = new QVBoxLayout(m_card);
    // The card's own margins are the padding.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(stackSpacing);
    stack->addWidget(title);
    stack->addWidget(cardDivider(m_card));
    for (std::size_t i = 0; i < rowCount; ++i) {
        m_rows[i] =
            new SummaryRow(QString::fromLatin1(rowSpecs[i].icon), tr(rowSpecs[i].title), m_card);
        stack->addWidget(m_rows[i]);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);

    showConfig();
    // The configuration only: the run state changes many times a second while clicking.
    observe(m_store->config());
}

SummaryCard::~SummaryCard() = default;

void SummaryCard::refresh() {
    showConfig();
}

void SummaryCard::showConfig() {
    const TolvoConfig& config = m_store->config().get();
    m_rows[0]->setValue(fromView(displayName(config.mouseButton)));
    m_rows[1]->setValue(seconds(formatFixed(config.clickIntervalSeconds, 2)));
    m_rows[2]->setValue(stopValue(config));
    m_rows[3]->setValue(hotkeyValue(config));
    m_rows[4]->setValue(seconds(formatSeconds(config.startDelaySeconds)));
    m_rows[5]->setValue(stationaryValue(config));
}

} // namespace tolvo
