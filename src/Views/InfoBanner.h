#pragma once

#include <QWidget>

class QLabel;

namespace tolvo {

// The note under both columns of the window: an information symbol and one wrapping line of
// advice, on a faint card.
class InfoBanner final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InfoBanner)

public:
    explicit InfoBanner(QWidget* parent = nullptr);

    QLabel* textLabel() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_text;
};

} // namespace tolvo
