#pragma once

#include <QTreeView>

// The queue list: while it is empty it says how files get into it.
class QueueView : public QTreeView
{
    Q_OBJECT
public:
    explicit QueueView(QWidget *parent = nullptr);

    void setPlaceholderText(const QString &text);
    [[nodiscard]] QString placeholderText() const { return m_placeholder; }
    void setModel(QAbstractItemModel *model) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A screen reader hears the hint as the list's description.
    void describe();
    QString m_placeholder;
};
