#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace tolvo {

class AnimatedValue;

// The status card's headline: one line of large text that cross-fades (ease-in-out, 0.15 s)
// from the old text to the new one when the status changes.
class StatusHeadline final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusHeadline)

public:
    explicit StatusHeadline(QString text, QWidget* parent = nullptr);
    ~StatusHeadline() override;

    const QString& text() const { return m_text; }
    // Animated once the headline is on screen; before that the text is simply replaced.
    void setText(const QString& text);
    bool isAnimating() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_previous;
    // 0 shows the previous text, 1 the current one.
    AnimatedValue* m_progress;
};

} // namespace tolvo
