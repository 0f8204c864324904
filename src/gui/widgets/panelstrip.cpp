/*
 * Lays out a row of labels and keeps, for each, the figure it was given apart from the text it
 * shows. Three lists share the panel's index, so they must grow together, and an index must be
 * below count().
 */
#include "widgets/panelstrip.h"

#include <QHBoxLayout>
#include <QLabel>

PanelStrip::PanelStrip(const QString &name, const QList<Panel> &panels, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const Panel &p : panels) {
        auto *label = new QLabel(p.shown ? p.shown(p.text) : p.text, this);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(p.alignment);
        label->setMargin(1);
        if (!p.description.isEmpty()) {
            label->setAccessibleDescription(p.description);
            label->setToolTip(p.description);
        }
        // The widest of the idle text and the sample texts is measured in the form it will be
        // shown. A text of 50 pixels with a frame and a margin of 1 gives 50 + 4 + 6 = 60.
        int width = label->fontMetrics().horizontalAdvance(label->text());
        for (const QString &t : p.widest)
            width = qMax(width, label->fontMetrics().horizontalAdvance(p.shown ? p.shown(t) : t));
        label->setMinimumWidth(width + 2 * (label->frameWidth() + label->margin()) + 6);
        layout->addWidget(label, p.stretch ? 1 : 0);
        m_labels << label;
        m_figures << p.text;
        m_shown << p.shown;
    }
}

void PanelStrip::setText(int panel, const QString &text)
{
    // An empty function means the figure is shown unchanged.
    const auto &shown = m_shown.at(panel);
    setText(panel, text, shown ? shown(text) : text);
}

void PanelStrip::setText(int panel, const QString &text, const QString &shown)
{
    m_figures[panel] = text;
    m_labels.at(panel)->setText(shown);
}

QString PanelStrip::text(int panel) const
{
    return m_figures.at(panel);
}

QString PanelStrip::shownText(int panel) const
{
    return m_labels.at(panel)->text();
}
