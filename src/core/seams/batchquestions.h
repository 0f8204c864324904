#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the batch engine needs answered or said while it runs: the window asks with
// message boxes, a run without a window answers by its policy.
class IBatchQuestions
{
public:
    virtual ~IBatchQuestions() = default;

    enum class Notice
    {
        NothingToDo,
        EncoderMissing,
        SourceMissing,
        StartFailed,
    };
    enum class Volume
    {
        Source, // where the encoder writes the MP3, beside the source
        Target, // the target folder
    };
    enum class UnsafeMp3
    {
        IsTheSource,     // the MP3 path leads to the source itself
        NotARegularFile, // a pipe, a folder, a dangling link...
    };

    // The MP3 of the file named is there already: true writes over it.
    [[nodiscard]] virtual bool overwrite(const QString &name) = 0;
    // The same, with answers for the rest of the batch too.
    enum class Overwrite
    {
        Yes,
        No,
        YesToAll,
        NoToAll,
    };
    [[nodiscard]] virtual Overwrite overwriteOrAll(const QString &name)
    {
        return overwrite(name) ? Overwrite::Yes : Overwrite::No;
    }

    // What a batch would write over, found before its first file starts: MP3s that
    // are there (their paths), and files whose MP3 another row writes too (the MP3's
    // path, once for each file after the first).
    struct Conflicts
    {
        QStringList existing;
        QStringList sameMp3;
        [[nodiscard]] bool isEmpty() const { return existing.isEmpty() && sameMp3.isEmpty(); }
    };
    enum class Existing
    {
        ReplaceAll,
        SkipAll,
        AskEach, // the question above, file by file
    };
    enum class SameMp3
    {
        DistinctNames, // "01 (2).mp3" in the target folder
        Skip,
    };
    struct ConflictAnswer
    {
        Existing existing = Existing::AskEach;
        SameMp3 sameMp3 = SameMp3::DistinctNames;
    };
    // Asked once, at the start; none cancels the batch. Without an answer of its
    // own a front end asks file by file, as before.
    [[nodiscard]] virtual std::optional<ConflictAnswer> conflicts(const Conflicts &)
    {
        return ConflictAnswer{};
    }
    // The volume may be too full for the file named: true skips the file.
    [[nodiscard]] virtual bool skipShortSpace(Volume volume, const QString &name) = 0;
    virtual void notice(Notice notice) = 0;
    // The file named is skipped, as its MP3 cannot be written at mp3Path.
    virtual void unsafeMp3(UnsafeMp3 why, const QString &name, const QString &mp3Path) = 0;
    // The encoder ended without success: the file's name first, then why.
    virtual void halted(const QStringList &lines) = 0;
    // The same, while the batch goes on with the next file; said as a halt unless
    // told otherwise.
    virtual void failedGoingOn(const QStringList &lines) { halted(lines); }
};
