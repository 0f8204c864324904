#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;

// A status strip of sunken text panels, each wide enough for the longest text it
// is ever given, so nothing is clipped while the figures change.
class PanelStrip : public QFrame
{
    Q_OBJECT
public:
    struct Panel
    {
        Panel(QString idle, QStringList fits = {},
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool grows = false,
              QString about = {})
            : text(std::move(idle)), widest(std::move(fits)), alignment(align), stretch(grows),
              description(std::move(about))
        {
        }
        QString text;       // the idle text
        QStringList widest; // further texts the panel must fit
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool stretch = false; // takes the room left over
        QString description;  // read by screen readers beside the text
    };

    PanelStrip(const QString &name, const QList<Panel> &panels, QWidget *parent = nullptr);

    void setText(int panel, const QString &text);
    [[nodiscard]] QString text(int panel) const;
    [[nodiscard]] QLabel *panel(int index) const { return m_labels.at(index); }
    [[nodiscard]] int count() const { return int(m_labels.size()); }

private:
    QList<QLabel *> m_labels;
};
