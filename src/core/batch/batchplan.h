#pragma once

#include "seams/batchquestions.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QueueModel;
class TFileData;
struct QueueRow;

// Where a row's MP3 goes in the target folder, below the row's own folders when
// the tree is kept; empty without a target folder.
[[nodiscard]] QString rowTargetPath(const TFileData &file, const QString &outputFolder,
                                    bool keepFolders);
// Where the finished MP3 ends up: the target, or beside the source without one.
[[nodiscard]] QString rowFinalPath(const TFileData &file, const QString &outputFolder,
                                   bool keepFolders);

// The MP3 is there and newer than its source, which has not changed since.
[[nodiscard]] bool encodedAlready(const QString &sourcePath, const QString &mp3Path);

// What the queued rows of a batch would meet, found before its first file starts.
struct BatchCheck
{
    struct Row
    {
        QueueRow *row = nullptr;
        QString path; // the MP3 that is there, or that the row shares
    };
    QList<Row> existing;   // an MP3 of the row is there already
    QList<Row> sameMp3;    // an earlier row writes the same MP3
    QList<Row> encoded;    // its MP3 is newer than its source: nothing to do
    QSet<QString> written; // every MP3 the queued rows write
    [[nodiscard]] IBatchQuestions::Conflicts conflicts() const;
};
// askOverwrite off finds no conflicts; skipEncoded off finds nothing encoded.
[[nodiscard]] BatchCheck checkBatch(const QueueModel &queue, const QString &outputFolder,
                                    bool keepFolders, bool askOverwrite, bool skipEncoded);

// How the rows of one batch are treated where their MP3 is there or shared.
struct OverwritePolicy
{
    IBatchQuestions::Existing existing = IBatchQuestions::Existing::AskEach;
    QHash<const QueueRow *, QString> renamed; // the file name it gets in the target folder
    QSet<const QueueRow *> skipped;           // it would write another row's MP3
    QHash<const QueueRow *, QString> encoded; // done already, its MP3 there
};
// Distinct names apply to the target folder only: without one, the encoder's MP3
// beside the source is the last word, and a later row writing it is skipped.
[[nodiscard]] OverwritePolicy policyFor(const BatchCheck &check,
                                        const IBatchQuestions::ConflictAnswer &answer,
                                        const QString &outputFolder);
