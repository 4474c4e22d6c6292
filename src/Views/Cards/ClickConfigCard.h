#pragma once

#include "Toolkit/ObservingWidget.h"

#include <cstdint>
#include <memory>

namespace tolvo {

class CardBackground;
class MainActor;
class MouseButtonSelect;
class TolvoStore;
template <typename T>
class NumberField;

// The first settings card: the mouse button each click presses and the time between clicks.
// It writes config.mouseButton and config.clickIntervalSeconds of the store, one publication
// per write, and nothing else; a run under way keeps the configuration it started with, so no
// control is ever disabled by the run state. The card keeps the store alive; the main
// actor, which times the field's "Updated" mark, must outlive it.
class ClickConfigCard final : public ObservingWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickConfigCard)

public:
    ClickConfigCard(std::shared_ptr<TolvoStore> store, MainActor& mainActor,
                    QWidget* parent = nullptr);
    ~ClickConfigCard() override;

    CardBackground* card() const { return m_card; }
    MouseButtonSelect* mouseButtonSelect() const { return m_mouseButton; }
    NumberField<double>* intervalField() const { return m_interval; }

protected:
    void refresh() override;

private:
    CardBackground* m_card = nullptr;
    MouseButtonSelect* m_mouseButton = nullptr;
    NumberField<double>* m_interval = nullptr;
};

} // namespace tolvo
