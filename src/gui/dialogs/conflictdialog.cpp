/*
 * Builds the question put before a batch and turns the button pressed into one answer. The
 * constructor lays out a summary, a shortened list of paths, the choice for files sharing an MP3
 * and the buttons, hiding what the conflicts at hand don't need. The three accepting buttons go
 * through choose(), which stores the answer and closes the dialog; Cancel rejects and leaves the
 * answer empty.
 */
#include "dialogs/conflictdialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ConflictDialog::ConflictDialog(const IBatchQuestions::Conflicts &conflicts, bool targetFolder,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ConflictDialog"_s);
    setWindowTitle(tr("MP3 files already there"));
    auto *layout = new QVBoxLayout(this);

    QStringList lines;
    if (!conflicts.existing.isEmpty())
        lines << tr("%n MP3 file(s) of this batch are there already.", nullptr,
                    int(conflicts.existing.size()));
    if (!conflicts.sameMp3.isEmpty())
        lines << tr("%n file(s) would write the same MP3 as another file.", nullptr,
                    int(conflicts.sameMp3.size()));
    summary = new QLabel(lines.join(u'\n'), this);
    summary->setObjectName(u"ConflictSummary"_s);
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);

    // Existing files come first, so they fill the short list before the shared ones: with 3
    // existing and 4 shared, the first five rows are 3 and 2, and the button reads "See all 7".
    for (const QString &path : conflicts.existing)
        m_all << path;
    for (const QString &path : conflicts.sameMp3)
        //: A path in the list of files in question; %1 is the path
        m_all << tr("%1 (same MP3)").arg(path);
    paths = new QListWidget(this);
    paths->setObjectName(u"ConflictPaths"_s);
    paths->setAccessibleName(tr("MP3 files in question"));
    summary->setBuddy(paths);
    layout->addWidget(paths);
    //: Shows the whole list; %1 is how many paths it holds
    seeAll = new QPushButton(tr("See all %1").arg(m_all.size()), this);
    seeAll->setObjectName(u"SeeAll"_s);
    connect(seeAll, &QPushButton::clicked, this, [this] {
        showPaths(m_all.size());
        seeAll->hide();
        // The button just hidden may have held the focus; giving it to the list lets the keyboard
        // scroll on from there.
        paths->setFocus();
    });
    layout->addWidget(seeAll, 0, Qt::AlignLeft);
    showPaths(firstPaths);
    seeAll->setVisible(m_all.size() > firstPaths);

    auto *same = new QGroupBox(tr("Files that write the same MP3"), this);
    auto *sameLayout = new QVBoxLayout(same);
    // Both radio buttons have the group box as parent, which makes them exclude each other.
    distinctNames =
        new QRadioButton(tr("Give each a name of its own, such as \"01 (2).mp3\""), same);
    skipSame = new QRadioButton(tr("Skip them"), same);
    sameLayout->addWidget(distinctNames);
    sameLayout->addWidget(skipSame);
    if (targetFolder) {
        distinctNames->setChecked(true);
    } else {
        // The encoder writes beside the source under one fixed name.
        distinctNames->setEnabled(false);
        distinctNames->setToolTip(tr("Only in a target folder"));
        skipSame->setChecked(true);
    }
    same->setVisible(!conflicts.sameMp3.isEmpty());
    layout->addWidget(same);

    auto *buttons = new QDialogButtonBox(this);
    const bool existing = !conflicts.existing.isEmpty();
    replaceAll =
        //: A button: encode the files of the batch
        buttons->addButton(existing ? tr("Replace all") : tr("Encode"),
                           QDialogButtonBox::AcceptRole);
    skipAll = buttons->addButton(tr("Skip all"), QDialogButtonBox::AcceptRole);
    askEach = buttons->addButton(tr("Ask for each"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Without existing files only the accept button, then labelled "Encode", and Cancel remain; it
    // still answers ReplaceAll, with nothing to replace.
    skipAll->setVisible(existing);
    askEach->setVisible(existing);
    // Enter keeps what is there: nothing is lost by a key pressed too soon.
    (existing ? skipAll : replaceAll)->setDefault(true);
    connect(replaceAll, &QPushButton::clicked, this,
            [this] { choose(IBatchQuestions::Existing::ReplaceAll); });
    connect(skipAll, &QPushButton::clicked, this,
            [this] { choose(IBatchQuestions::Existing::SkipAll); });
    connect(askEach, &QPushButton::clicked, this,
            [this] { choose(IBatchQuestions::Existing::AskEach); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ConflictDialog::choose(IBatchQuestions::Existing existing)
{
    // Stored before accept(), so the answer is there once the dialog reports its result. The radio
    // buttons are read even when their group is hidden; the default set in the constructor then
    // stands.
    m_answer = IBatchQuestions::ConflictAnswer{
        existing, skipSame->isChecked() ? IBatchQuestions::SameMp3::Skip
                                        : IBatchQuestions::SameMp3::DistinctNames};
    accept();
}

void ConflictDialog::showPaths(qsizetype count)
{
    // Cleared first because the full list repeats the rows already shown. A count beyond the end
    // of m_all just gives all of it.
    paths->clear();
    paths->addItems(m_all.mid(0, count));
}
