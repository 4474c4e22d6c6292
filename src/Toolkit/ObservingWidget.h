#pragma once

#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tolvo {

// An object's change notification, as opposed to a published value.
template <typename Source>
concept ChangeNotification = requires(Source& source, std::function<void()> callback) {
    source.subscribe(callback);
};

// Base of the views that follow an observable source (the store or one of its published
// values). A change notification only schedules a refresh: notifications arrive before the new
// value is in place, and a run clicking 100 times a second must not redraw 100 times a second.
//
// All observing views share one display frame clock. A refresh asked for after a quiet spell
// runs on the next turn of the event loop; while changes keep coming, the views refresh
// together at most once per display frame, so the window paints once per frame with everything
// that changed in it. However many notifications come within a frame, refresh() runs once, with
// the last values.
//
// A source is an object's change notification (ObjectWillChange: `subscribe(callback)`) or a
// published value (Published, Publisher: `sink(receiver)`); either returns a Cancellable,
// whose destruction ends the subscription. A published value hands its current value at once,
// which asks for one refresh.
class ObservingWidget : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ObservingWidget)

public:
    // The shortest time between two refreshes: one frame of a 60 Hz display.
    static constexpr std::chrono::milliseconds displayFrame{16};

    explicit ObservingWidget(QWidget* parent = nullptr);
    ~ObservingWidget() override;

    template <typename Source>
    void observe(Source& source) {
        if constexpr (ChangeNotification<Source>) {
            keep(source.subscribe([this] { scheduleRefresh(); }));
        } else {
            keep(source.sink([this](const auto&) { scheduleRefresh(); }));
        }
    }
    // Ends every subscription.
    void stopObserving();

    // Asks for one refresh in the next display frame; further calls before it runs are
    // absorbed.
    void scheduleRefresh();
    bool isRefreshPending() const { return m_refreshPending; }
    // Whether any observing view still has a refresh to run; for tests that wait for the
    // views to catch up.
    static bool anyRefreshPending();

    // How many refreshes have run; for tests.
    int refreshCount() const { return m_refreshCount; }

protected:
    // Brings the view up to date with its source. The default repaints the view, for one that
    // paints its source itself; views made of children override it and hand each child its
    // value, so that only what changed repaints.
    virtual void refresh();

private:
    friend class DisplayFrameClock;

    struct AnySubscription {
        virtual ~AnySubscription() = default;
    };
    template <typename Token>
    struct Subscription final : AnySubscription {
        explicit Subscription(Token t)
            : token(std::move(t)) {}
        Token token;
    };

    template <typename Token>
    void keep(Token token) {
        m_subscriptions.push_back(std::make_unique<Subscription<Token>>(std::move(token)));
    }
    void runRefresh();

    std::vector<std::unique_ptr<AnySubscription>> m_subscriptions;
    bool m_refreshPending = false;
    int m_refreshCount = 0;
};

} // namespace tolvo
