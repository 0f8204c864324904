#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

#include <functional>

class QLabel;

// A status strip of sunken text panels, each wide enough for the longest text it
// is ever given, so nothing is clipped while the figures change. A panel holds its
// figure as the program computes it and may show it otherwise, as "3.4 MB" for
// "3273kb"; its tooltip says what it is.
class PanelStrip : public QFrame
{
    Q_OBJECT
public:
    struct Panel
    {
        Panel(QString idle, QStringList fits = {},
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool grows = false,
              QString about = {}, std::function<QString(const QString &)> showAs = {})
            : text(std::move(idle)), widest(std::move(fits)), alignment(align), stretch(grows),
              description(std::move(about)), shown(std::move(showAs))
        {
        }
        QString text;       // the idle text
        QStringList widest; // further texts the panel must fit
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool stretch = false; // takes the room left over
        QString description;  // read by screen readers beside the text, and the tooltip
        // How a figure is shown when setText() is given no text to show; as it is
        // without one.
        std::function<QString(const QString &)> shown;
    };

    PanelStrip(const QString &name, const QList<Panel> &panels, QWidget *parent = nullptr);

    // The figure, and what the panel shows for it.
    void setText(int panel, const QString &text);
    void setText(int panel, const QString &text, const QString &shown);
    [[nodiscard]] QString text(int panel) const;
    [[nodiscard]] QString shownText(int panel) const;
    [[nodiscard]] QLabel *panel(int index) const { return m_labels.at(index); }
    [[nodiscard]] int count() const { return int(m_labels.size()); }

private:
    QList<QLabel *> m_labels;
    QStringList m_figures;
    QList<std::function<QString(const QString &)>> m_shown;
};
