#include "dialogs/conflictdialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString countOf(qsizetype n, const QString &one, const QString &many)
{
    return n == 1 ? one : many.arg(n);
}

} // namespace

ConflictDialog::ConflictDialog(const IBatchQuestions::Conflicts &conflicts, bool targetFolder,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ConflictDialog"_s);
    setWindowTitle(u"MP3 files already there"_s);
    auto *layout = new QVBoxLayout(this);

    QStringList lines;
    if (!conflicts.existing.isEmpty())
        lines << countOf(conflicts.existing.size(), u"1 MP3 file of this batch is there already."_s,
                         u"%1 MP3 files of this batch are there already."_s);
    if (!conflicts.sameMp3.isEmpty())
        lines << countOf(conflicts.sameMp3.size(),
                         u"1 file would write the same MP3 as another file."_s,
                         u"%1 files would write the same MP3 as another file."_s);
    summary = new QLabel(lines.join(u'\n'), this);
    summary->setObjectName(u"ConflictSummary"_s);
    summary->setTextFormat(Qt::PlainText);
    layout->addWidget(summary);

    for (const QString &path : conflicts.existing)
        m_all << path;
    for (const QString &path : conflicts.sameMp3)
        m_all << path + u" (same MP3)"_s;
    paths = new QListWidget(this);
    paths->setObjectName(u"ConflictPaths"_s);
    paths->setAccessibleName(u"MP3 files in question"_s);
    summary->setBuddy(paths);
    layout->addWidget(paths);
    seeAll = new QPushButton(u"See all %1"_s.arg(m_all.size()), this);
    seeAll->setObjectName(u"SeeAll"_s);
    connect(seeAll, &QPushButton::clicked, this, [this] {
        showPaths(m_all.size());
        seeAll->hide();
        paths->setFocus();
    });
    layout->addWidget(seeAll, 0, Qt::AlignLeft);
    showPaths(firstPaths);
    seeAll->setVisible(m_all.size() > firstPaths);

    auto *same = new QGroupBox(u"Files that write the same MP3"_s, this);
    auto *sameLayout = new QVBoxLayout(same);
    distinctNames =
        new QRadioButton(u"Give each a name of its own, such as \"01 (2).mp3\""_s, same);
    skipSame = new QRadioButton(u"Skip them"_s, same);
    sameLayout->addWidget(distinctNames);
    sameLayout->addWidget(skipSame);
    if (targetFolder) {
        distinctNames->setChecked(true);
    } else {
        // The encoder writes beside the source under one fixed name.
        distinctNames->setEnabled(false);
        distinctNames->setToolTip(u"Only in a target folder"_s);
        skipSame->setChecked(true);
    }
    same->setVisible(!conflicts.sameMp3.isEmpty());
    layout->addWidget(same);

    auto *buttons = new QDialogButtonBox(this);
    const bool existing = !conflicts.existing.isEmpty();
    replaceAll =
        buttons->addButton(existing ? u"Replace all"_s : u"Encode"_s, QDialogButtonBox::AcceptRole);
    skipAll = buttons->addButton(u"Skip all"_s, QDialogButtonBox::AcceptRole);
    askEach = buttons->addButton(u"Ask for each"_s, QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QDialogButtonBox::Cancel);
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
    m_answer = IBatchQuestions::ConflictAnswer{
        existing, skipSame->isChecked() ? IBatchQuestions::SameMp3::Skip
                                        : IBatchQuestions::SameMp3::DistinctNames};
    accept();
}

void ConflictDialog::showPaths(qsizetype count)
{
    paths->clear();
    paths->addItems(m_all.mid(0, count));
}
