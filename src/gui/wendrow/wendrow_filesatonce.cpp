/*
 * Builds the drop-down that chooses how many files are encoded at the same time, and keeps button
 * text, menu ticks and m_filesAtOnce in step. Both a menu choice and the initial value pass
 * through showFilesAtOnce; 0 stands for Automatic.
 */
#include "wendrow/wendrow.h"

#include "widgets/dropdownbutton.h"

#include <QActionGroup>
#include <QMenu>
#include <QThread>
#include <QToolButton>

using namespace Qt::StringLiterals;

int TWendrow::processors() const
{
    // A count above 0 from the seams wins over the one Qt reports; the result is at least 1.
    return m_seams.processors > 0 ? m_seams.processors : std::max(1, QThread::idealThreadCount());
}

QToolButton *TWendrow::buildFilesAtOnce(QWidget *parent)
{
    m_filesAtOnceMenu = new QMenu(this);
    m_filesAtOnceMenu->setObjectName(u"FilesAtOnceMenu"_s);
    // An entry chosen through the accessibility tree leaves its menu open otherwise.
    connect(m_filesAtOnceMenu, &QMenu::triggered, m_filesAtOnceMenu, &QWidget::hide);
    auto *group = new QActionGroup(m_filesAtOnceMenu);
    // Entry 0 is Automatic, so 4 processors give five entries, 0 to 4.
    for (int files = 0; files <= processors(); ++files) {
        QAction *entry =
            m_filesAtOnceMenu->addAction(files == 0 ? tr("Automatic") : QString::number(files));
        entry->setCheckable(true);
        entry->setData(files);
        group->addAction(entry);
    }
    connect(m_filesAtOnceMenu, &QMenu::triggered, this,
            [this](QAction *entry) { showFilesAtOnce(entry->data().toInt()); });

    m_filesAtOnceButton = new DropDownButton(parent);
    m_filesAtOnceButton->setObjectName(u"FilesAtOnce"_s);
    m_filesAtOnceButton->setFocusPolicy(Qt::TabFocus);
    m_filesAtOnceButton->setMenu(m_filesAtOnceMenu);
    m_filesAtOnceButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_filesAtOnceButton->setToolTip(tr("How many files are encoded at the same time; Automatic: "
                                       "one for each processor"));
    // The menu and button must both exist by now, as this call writes to them.
    showFilesAtOnce(0);
    return m_filesAtOnceButton;
}

void TWendrow::showFilesAtOnce(qint32 files)
{
    // A value stored on a machine with more processors is kept as it was chosen.
    m_filesAtOnce = std::max(0, files);
    const QString value = m_filesAtOnce == 0 ? tr("Automatic") : QString::number(m_filesAtOnce);
    m_filesAtOnceButton->setText(value);
    // With 16 stored and only 4 processors, the button says 16 and no entry is ticked.
    for (QAction *entry : m_filesAtOnceMenu->actions())
        entry->setChecked(entry->data().toInt() == m_filesAtOnce);
}
