/*
 * Finds, before a batch starts, which queued rows would meet an MP3 on disk or write the same one,
 * and turns the user's answer into a treatment for each row. checkBatch sorts the rows by final
 * path in queue order, conflicts() reduces its lists to paths for the question, and policyFor
 * joins the same check with the answer. Check and policy both point at queue rows, so they hold
 * only while those rows exist.
 */
#include "batch/batchplan.h"

#include "encode/mp3path.h"
#include "queue/queuemodel.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString rowTargetPath(const TFileData &file, const QString &outputFolder, bool keepFolders)
{
    return targetPathFor(outputFolder, mp3PathFor(file.Path),
                         keepFolders ? file.relativeFolder : QString());
}

QString rowFinalPath(const TFileData &file, const QString &outputFolder, bool keepFolders)
{
    const QString target = rowTargetPath(file, outputFolder, keepFolders);
    return target.isEmpty() ? mp3PathFor(file.Path) : target;
}

bool encodedAlready(const QString &sourcePath, const QString &mp3Path)
{
    const QFileInfo mp3(mp3Path);
    const QFileInfo source(sourcePath);
    // Equal times say nothing of which came first.
    return mp3.isFile() && source.exists() && mp3.lastModified() > source.lastModified();
}

IBatchQuestions::Conflicts BatchCheck::conflicts() const
{
    IBatchQuestions::Conflicts c;
    for (const Row &r : existing)
        c.existing << r.path;
    for (const Row &r : sameMp3)
        c.sameMp3 << r.path;
    return c;
}

BatchCheck checkBatch(const QueueModel &queue, const QString &outputFolder, bool keepFolders,
                      bool askOverwrite, bool skipEncoded)
{
    BatchCheck check;
    QSet<QString> &written = check.written;
    for (int i = 0; i < queue.count(); ++i) {
        QueueRow *row = queue.row(i);
        if (row->status != u"Queued")
            continue;
        const TFileData &file = row->data;
        const QString final = rowFinalPath(file, outputFolder, keepFolders);
        // The first row to claim a path owns it. If rows A and B both end at /out/a.mp3, A goes on
        // to the disk checks, while B can only land in sameMp3.
        if (written.contains(final)) {
            if (askOverwrite)
                check.sameMp3.append({row, final});
            continue;
        }
        // Claimed before the checks below, so a row that is encoded already still blocks a later
        // row from its path.
        written.insert(final);
        if (skipEncoded && encodedAlready(file.Path, final)) {
            check.encoded.append({row, final});
            continue;
        }
        if (!askOverwrite)
            continue;
        // With a target folder, an MP3 beside the source counts too; the one at the final path is
        // reported first.
        const QString beside = mp3PathFor(file.Path);
        if (QFileInfo::exists(final))
            check.existing.append({row, final});
        else if (QFileInfo::exists(beside))
            check.existing.append({row, beside});
    }
    return check;
}

OverwritePolicy policyFor(const BatchCheck &check, const IBatchQuestions::ConflictAnswer &answer,
                          const QString &outputFolder)
{
    OverwritePolicy policy;
    policy.existing = answer.existing;
    for (const BatchCheck::Row &r : check.encoded)
        policy.encoded.insert(r.row, r.path);
    if (outputFolder.isEmpty() || answer.sameMp3 == IBatchQuestions::SameMp3::Skip) {
        for (const BatchCheck::Row &r : check.sameMp3)
            policy.skipped.insert(r.row);
        return policy;
    }
    // A distinct name is neither on disk nor any other row's MP3.
    QSet<QString> taken = check.written;
    for (const BatchCheck::Row &r : check.sameMp3) {
        const QString path = distinctPath(r.path, [&taken](const QString &candidate) {
            return taken.contains(candidate) || QFileInfo::exists(candidate);
        });
        // Taken at once, so a third row sharing the path gets yet another name.
        taken.insert(path);
        policy.renamed.insert(r.row, path.mid(path.lastIndexOf(u'/') + 1));
    }
    return policy;
}
