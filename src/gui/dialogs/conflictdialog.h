#pragma once

#include "seams/batchquestions.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// Asked once before a batch: which MP3s it would write over, which files would
// write the same MP3, and what to do with each kind.
class ConflictDialog : public QDialog
{
    Q_OBJECT
public:
    // Paths the list shows before "See all" is pressed.
    static constexpr int firstPaths = 5;

    ConflictDialog(const IBatchQuestions::Conflicts &conflicts, bool targetFolder,
                   QWidget *parent = nullptr);
    // None when cancelled or not yet answered.
    [[nodiscard]] std::optional<IBatchQuestions::ConflictAnswer> answer() const { return m_answer; }

    QLabel *summary = nullptr;
    QListWidget *paths = nullptr;
    QPushButton *seeAll = nullptr;
    QRadioButton *distinctNames = nullptr;
    QRadioButton *skipSame = nullptr;
    QPushButton *replaceAll = nullptr; // "Encode" when no MP3 is there yet
    QPushButton *skipAll = nullptr;
    QPushButton *askEach = nullptr;
    QPushButton *cancel = nullptr;

private:
    void choose(IBatchQuestions::Existing existing);
    void showPaths(qsizetype count);

    QStringList m_all;
    std::optional<IBatchQuestions::ConflictAnswer> m_answer;
};
