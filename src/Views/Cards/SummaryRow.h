#pragma once

#include <QString>
#include <QWidget>

namespace tolvo {

// One read-only line of the summary card: a symbol in an 18-point column, then the title in
// small secondary type over the value in larger primary type.
class SummaryRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummaryRow)

public:
    SummaryRow(QString icon, QString title, QWidget* parent = nullptr);

    const QString& icon() const { return m_icon; }
    const QString& title() const { return m_title; }
    const QString& value() const { return m_value; }
    void setValue(const QString& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_title;
    QString m_value;
};

} // namespace tolvo
