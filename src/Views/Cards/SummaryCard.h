#pragma once

#include "Models/TolvoConfig.h"
#include "Toolkit/ObservingWidget.h"

#include <QString>

#include <array>
#include <memory>

namespace tolvo {

class CardBackground;
class SummaryRow;
class TolvoStore;

// The current configuration restated in six read-only rows (button, interval, stop rule,
// shortcut, start delay, stillness check), so the user sees what Start will do. It follows the
// configuration alone, also during a run, and changes nothing.
class SummaryCard final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummaryCard)

public:
    explicit SummaryCard(std::shared_ptr<TolvoStore> store, QWidget* parent = nullptr);
    ~SummaryCard() override;

    static constexpr std::size_t rowCount = 6;

    CardBackground* card() const { return m_card; }
    SummaryRow* row(std::size_t index) const { return m_rows.at(index); }

protected:
    void refresh() override;

private:
    void showConfig();

    std::shared_ptr<TolvoStore> m_store;
    CardBackground* m_card;
    std::array<SummaryRow*, rowCount> m_rows{};
};

} // namespace tolvo
