#pragma once

#include <QElapsedTimer>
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
// values). A change notification only schedules a refresh for the next turn of the event loop:
// notifications arrive before the new value is in place, and a run clicking 100 times a second
// must not repaint 100 times a second. However many notifications come in one turn, refresh()
// runs once.
//
// A source is an object's change notification (ObjectWillChange: `subscribe(callback)`) or a
// published value (Published, Publisher: `sink(receiver)`); either returns a Cancellable,
// whose destruction ends the subscription. A published value hands its current value at once,
// which asks for one refresh.
class ObservingWidget : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ObservingWidget)

public:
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

    // Asks for one refresh on the next turn; further calls before it runs are absorbed.
    void scheduleRefresh();
    // Spaces refreshes at least `interval` apart (0, the default: none). A fast run changes
    // its state on every turn of the loop, one click a turn; a view that shows those values
    // opts in to a display frame, so it redraws at frame rate rather than once per click. The
    // first refresh after a quiet spell still runs on the next turn.
    void setMinimumRefreshInterval(std::chrono::milliseconds interval);
    bool isRefreshPending() const { return m_refreshPending; }

    // How many refreshes have run; for tests.
    int refreshCount() const { return m_refreshCount; }

protected:
    // Brings the view up to date with its source. The default repaints; views that show or hide
    // children override it (and call the base to repaint).
    virtual void refresh();

private:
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
    std::chrono::milliseconds m_minimumInterval{0};
    QElapsedTimer m_sinceRefresh;
};

} // namespace tolvo
