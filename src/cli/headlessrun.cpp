/*
 * Runs one batch of encodes from the command line and answers the engine's questions without a
 * window. exec() settles the options, searches the paths into m_queue, then hands the queue to a
 * BatchEngine and waits in m_loop until finish() ends it. The engine reports back through signals
 * and through the IBatchQuestions overrides, which often only note a reason that jobEnded() or
 * carryOn() uses a moment later. m_ended holds the queued rows whose outcome is already counted,
 * which keeps each of them to one report line and lets finish() count the rest as stopped. After a
 * failed file carryOn() starts the engine again, so one bad file does not end the batch.
 */
#include "headlessrun.h"

#include "encode/encoderpath.h"
#include "encode/mp3path.h"
#include "intake/intakecommand.h"
#include "queue/intakesearch.h"
#include "seams/encoderlauncher.h"
#include "seams/settingsstore.h"
#include "settings/storedvalues.h"
#include "shard.h"
#include "space/numbers.h"
#include "tags/attributes.h"
#include "tags/cover.h"
#include "tags/id3v2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The defaults of the Settings page as the window loads them, read only.
FileDefaults storedDefaults(ISettingsStore &s)
{
    FileDefaults d;
    d.checksums = readOnOff(s, u"CRC"_s, false);
    d.deleteSource = readOnOff(s, u"Delete"_s, false);
    d.mono = readOnOff(s, u"Mono"_s, false);
    d.privateBit = readOnOff(s, u"Private"_s, false);
    d.copyrightBit = readOnOff(s, u"Copyright"_s, false);
    d.copyBit = readOnOff(s, u"Copy"_s, false);
    d.originalBit = readOnOff(s, u"Original"_s, false);
    d.bitrate = readDefaultBitrate(s);
    d.priority = readDefaultPriority(s);
    // Only when the stored choice is to write no ID3v2 tag does the text width get this limit;
    // otherwise FileDefaults' own value stays.
    if (id3v2VersionOf(readInteger(s, u"Id3v2"_s, qint32(Id3v2Version::V24))) == Id3v2Version::None)
        d.tagTextWidth = TagTextWidth;
    return d;
}

QString fileNameOf(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole text; "/a/b.wav" has its
    // last slash at 2 and gives "b.wav".
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

HeadlessRun::HeadlessRun(HeadlessOptions options, const HeadlessSeams &seams,
                         HeadlessConsole console, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_seams(seams), m_console(std::move(console))
{
}

HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::error(const QString &text)
{
    // Both streams may show on the same terminal, so the progress line has to go before the
    // message is printed.
    clearProgress();
    std::fprintf(m_console.err, "wendrow: %s\n", text.toLocal8Bit().constData());
    std::fflush(m_console.err);
}

bool HeadlessRun::stopping() const
{
    // Without a stopRequested flag in the console the answer is always false.
    return m_console.stopRequested && m_console.stopRequested->load();
}

// Settles everything the run needs before a file is looked at: stored settings first, then the
// options over them. On false the error has been printed already and exec() returns 2 without a
// summary.
bool HeadlessRun::prepare()
{
    ISettingsStore &s = *m_seams.settings;
    m_defaults = storedDefaults(s);
    if (m_options.bitrate)
        m_defaults.bitrate = *m_options.bitrate;
    if (m_options.priority)
        m_defaults.priority = *m_options.priority;
    if (m_options.mono)
        m_defaults.mono = *m_options.mono;
    if (m_options.crc)
        m_defaults.checksums = *m_options.crc;
    if (m_options.deleteSource)
        m_defaults.deleteSource = *m_options.deleteSource;

    m_settings.encoderPath = m_options.encoder.value_or(readText(s, u"BladePath"_s, u"bladeenc"_s));
    m_settings.outputFolder = m_options.output.value_or(readText(s, u"Output"_s, QString()));
    m_settings.estimateMode = readOnOff(s, u"Selector"_s, true) ? 1 : 0;
    m_settings.filesAtOnce = m_options.filesAtOnce.value_or(0);
    // The engine always asks; the policies answer.
    m_settings.askOverwrite = true;
    m_settings.checkSpace = true;

    // Nobody may be there to undo an overwrite: without a terminal, or an option
    // that says otherwise, nothing is replaced and a short disk skips the file,
    // whatever checks the window has turned off.
    m_overwrite =
        m_options.overwrite.value_or(m_console.canAsk ? OverwriteOption::Ask : OverwriteOption::No);
    m_lowSpace =
        m_options.lowSpace.value_or(m_console.canAsk ? LowSpaceOption::Ask : LowSpaceOption::Skip);
    // A list on standard input uses up the stream that answers would come from, so questions are
    // ruled out even on a terminal. When filesFrom is empty this comparison is false.
    const bool listOnInput = m_options.filesFrom == u"-"_s;
    const bool canAsk = m_console.canAsk && !listOnInput;
    if ((m_overwrite == OverwriteOption::Ask || m_lowSpace == LowSpaceOption::Ask) && !canAsk) {
        // Only an "ask" the user typed is an error. One that came from the terminal default falls
        // back quietly: with --files-from=- on a terminal and neither policy given, both start as
        // Ask and end as No and Skip.
        if (m_options.overwrite == OverwriteOption::Ask ||
            m_options.lowSpace == LowSpaceOption::Ask) {
            error(listOnInput
                      ? QCoreApplication::translate("HeadlessRun",
                                                    "'ask' cannot read answers from standard "
                                                    "input: it holds the list of paths")
                      : QCoreApplication::translate(
                            "HeadlessRun", "'ask' needs a terminal on standard input and error"));
            return false;
        }
        if (m_overwrite == OverwriteOption::Ask)
            m_overwrite = OverwriteOption::No;
        if (m_lowSpace == LowSpaceOption::Ask)
            m_lowSpace = LowSpaceOption::Skip;
    }

    // Looked up here so that a missing encoder ends the run with one error, not with a failure for
    // each file.
    if (resolveEncoderPath(m_settings.encoderPath, m_console.programFolder).isEmpty()) {
        error(QCoreApplication::translate("HeadlessRun", "encoder not found: %1")
                  .arg(printablePath(m_settings.encoderPath)));
        return false;
    }
    if (!m_settings.outputFolder.isEmpty()) {
        // Converted before the check, so the folder that is tested is the very path the engine and
        // targetPathFor() get later.
        m_settings.outputFolder = queuePathOf(m_settings.outputFolder);
        if (!QFileInfo(m_settings.outputFolder).isDir()) {
            error(
                QCoreApplication::translate("HeadlessRun", "the target folder is not a folder: %1")
                    .arg(printablePath(m_settings.outputFolder)));
            return false;
        }
    }
    return true;
}

// Appends the paths of the --files-from list to paths. Without that option it succeeds and adds
// nothing.
bool HeadlessRun::readListed(QStringList &paths)
{
    if (!m_options.filesFrom)
        return true;
    const QString &name = *m_options.filesFrom;
    QFile file;
    // A QFile opened on a descriptor does not close it by default, so inFd stays open after this
    // function.
    const bool opened = name == u"-" ? file.open(m_console.inFd, QIODevice::ReadOnly)
                                     : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    // The second test catches a read that failed part of the way: a list cut short is refused as a
    // whole, not encoded in part.
    if (!opened || file.error() != QFileDevice::NoError) {
        //: %1 is the list's file, %2 why
        error(QCoreApplication::translate("HeadlessRun", "cannot read %1: %2")
                  .arg(printablePath(name), file.errorString()));
        return false;
    }
    const char separator = m_options.nulSeparated ? '\0' : '\n';
    // Split as bytes and decoded entry by entry, as file names need not be valid text. "a.wav", a
    // blank line and "b.wav" give two paths.
    for (const QByteArray &entry : bytes.split(separator)) {
        // Empty entries (the end of the last line, a blank line) name nothing.
        if (!entry.isEmpty())
            paths << QFile::decodeName(entry);
    }
    return true;
}

// Returns 2 when the run could not start, 128 plus the signal when it was stopped, and otherwise
// the status from exitStatusFor().
int HeadlessRun::exec()
{
    if (!prepare())
        return 2;
    QStringList listed;
    if (!readListed(listed))
        return 2;
    // Started before the search, so the time in the summary includes it.
    m_clock.start();
    // Paths as the window takes them from its command line; listed ones as they are.
    for (const QString &arg : std::as_const(m_options.paths)) {
        if (!stopping())
            gather(queuePathOf(pathFromArgument(arg)));
    }
    for (const QString &path : std::as_const(listed)) {
        if (!stopping())
            gather(queuePathOf(path));
    }
    // A stop during the search means nothing is encoded: the files queued so far are counted as
    // stopped, and signal 2 gives status 130.
    if (stopping()) {
        finish(128 + (m_console.stopSignal ? m_console.stopSignal->load() : 0));
        return m_exitCode;
    }
    // Nothing to encode, so no engine is made. The status is 1 if files were refused and 0 if none
    // were found at all.
    if (m_queue.count() == 0) {
        finish(exitStatusFor(m_counts));
        return m_exitCode;
    }

    // The engine asks its questions of this object and fetches the settings through the lambda, so
    // it sees m_settings as it is at each call.
    m_engine = new BatchEngine(
        m_queue, {m_seams.launchers, m_seams.ticks, m_seams.volumes, this},
        [this] { return m_settings; }, this);
    // The tags as the window writes them, by its stored choices.
    CompletionSteps steps;
    // The tag version and the cover choice are read once and captured by value, so every file of
    // the run gets the same treatment.
    const Id3v2Version version =
        id3v2VersionOf(readInteger(*m_seams.settings, u"Id3v2"_s, qint32(Id3v2Version::V24)));
    const bool covers = !readOnOff(*m_seams.settings, u"OffCoverArt"_s, false);
    steps.writeTag = [version, covers](const TFileData &record) {
        return writeRowTags(record.mp3Path, record, version, covers);
    };
    m_engine->setCompletionSteps(std::move(steps));
    long double source = 0;
    for (int i = 0; i < m_queue.count(); ++i)
        source += static_cast<long double>(m_queue.row(i)->data.SourceSize);
    m_engine->setBatchBytes(source, 0);
    connect(m_engine, &BatchEngine::jobStarted, this, &HeadlessRun::jobStarted);
    // Only the latest sample is kept; drawProgress() takes the time left and the speed from it.
    connect(m_engine, &BatchEngine::jobSampled, this,
            [this](QueueRow *, const TickOutput &sample) { m_lastSample = sample; });
    connect(m_engine, &BatchEngine::jobEnded, this, &HeadlessRun::jobEnded);
    connect(m_engine, &BatchEngine::runEnded, this, &HeadlessRun::runEnded);
    if (m_console.outIsTerminal) {
        m_progress = new QTimer(this);
        m_progress->setInterval(1000);
        connect(m_progress, &QTimer::timeout, this, &HeadlessRun::drawProgress);
        m_progress->start();
    }
    // Queued, not called directly, so that the engine starts inside m_loop. An exit() sent to a
    // loop that is not running yet is lost, and exec() would then wait for an end that has already
    // been.
    QTimer::singleShot(0, this, [this] { m_engine->encode(); });
    // For the same reason the loop is not entered once finish() has run; m_exitCode then holds the
    // status already.
    if (!m_finished)
        m_exitCode = m_loop.exec();
    return m_exitCode;
}

void HeadlessRun::gather(const QString &path)
{
    // Stands in for the stop flag when the console has none, as the search needs one to refer to.
    static const std::atomic<bool> never = false;
    carryOutIntakePath(
        path, [this](SearchStep &&step) { queueStep(step); },
        m_console.stopRequested ? *m_console.stopRequested : never);
}

void HeadlessRun::queueStep(const SearchStep &step)
{
    // Other kinds of step neither queue nor refuse a file, so they leave no trace in the report.
    if (step.kind != SearchStep::Kind::File && step.kind != SearchStep::Kind::Refused)
        return;
    const ProbedFile &probed = step.file;
    // The shard test comes before the refusals, so a refused or repeated file is reported only by
    // the shard it belongs to. Without a target folder the MP3 path beside the source decides.
    if (m_options.shard) {
        // By where the MP3 lands, so two sources of one MP3 meet on one machine.
        const QString mp3 = mp3PathFor(probed.path);
        const QString target = targetPathFor(m_settings.outputFolder, mp3);
        if (!inShard(*m_options.shard, target.isEmpty() ? mp3 : target))
            return;
    }
    // A file that is in the queue already, by its path or by its identity, is refused as a
    // duplicate whatever the probe said. A step that arrives as refused keeps the probe's own
    // reason.
    Refusal refusal = probed.refusal;
    if (step.kind == SearchStep::Kind::File &&
        (m_queue.findPath(probed.path) || (probed.identity && m_queue.findFile(*probed.identity))))
        refusal = Refusal::Duplicate;
    if (step.kind == SearchStep::Kind::Refused || refusal != Refusal::None) {
        report(Outcome::Refused, probed.path, {}, refusalText(refusal));
        return;
    }
    // The identity is stored with the row, so that findFile() can recognise the same file when it
    // turns up again.
    m_queue.append(newQueueRow(probed, m_defaults), probed.identity);
}

void HeadlessRun::report(Outcome outcome, const QString &source, const QString &mp3,
                         const QString &reason)
{
    // The order matters: count, take the progress line away, print, then draw it again below. The
    // flush lets a reader at the other end of a pipe see each file as it ends.
    m_counts.add(outcome);
    clearProgress();
    std::fprintf(m_console.out, "%s\n",
                 fileLine(outcome, source, mp3, reason).toLocal8Bit().constData());
    std::fflush(m_console.out);
    drawProgress();
}

void HeadlessRun::jobStarted(QueueRow *row)
{
    m_running.append(row);
    drawProgress();
}

// Turns the end of a job into one report line. The row leaves m_running first, so the progress
// line drawn by report() no longer names it.
void HeadlessRun::jobEnded(QueueRow *row, JobEnd how)
{
    m_running.removeAll(row);
    // A row reported earlier is not counted twice.
    if (m_ended.contains(row))
        return;
    const TFileData &d = row->data;
    const QString mp3 = mp3PathFor(d.Path);
    const QString target = targetPathFor(m_settings.outputFolder, mp3);
    switch (how) {
    case JobEnd::Completed:
        m_ended.insert(row);
        // Encoded, but not where it was asked to go, or without its tag: not done.
        if (row->status.startsWith(u"Completed in "_s) &&
            tagMarkOf(row->status) == TagTrouble::None)
            report(Outcome::Encoded, d.Path, d.mp3Path, row->statusNote);
        else
            report(Outcome::Failed, d.Path, d.mp3Path, row->statusNote);
        break;
    case JobEnd::Kept:
        m_ended.insert(row);
        // Names the MP3 that is really there: the one in the target folder if it exists, else the
        // one beside the source.
        report(Outcome::Kept, d.Path, !target.isEmpty() && QFileInfo::exists(target) ? target : mp3,
               QCoreApplication::translate("HeadlessRun", "its MP3 is there already"));
        break;
    case JobEnd::Skipped:
        m_ended.insert(row);
        // The reason was left by skipShortSpace() or unsafeMp3(). Taking it out with exchange
        // keeps it from being shown for a later file.
        report(Outcome::Skipped, d.Path, {}, std::exchange(m_skipReason, QString()));
        break;
    case JobEnd::Halted:
        // halted() has left the encoder's words in m_haltReason; they are used up here.
        markFailed(row, std::exchange(m_haltReason, QString()));
        break;
    // Not put into m_ended: stopOnSignal() reports the row, or finish() counts it as stopped.
    case JobEnd::Stopped:
        break;
    }
}

void HeadlessRun::markFailed(QueueRow *row, const QString &reason)
{
    // Inserted before report(), whose progress line counts the files done by the size of m_ended.
    m_ended.insert(row);
    // Out of the queue's way: the next turn takes the file after it.
    m_queue.setStatus(row, u"Failed"_s, reason);
    report(Outcome::Failed, row->data.Path, {}, reason);
}

// Either closes the run or arranges the next turn; an ending that does neither would leave exec()
// waiting in its loop.
void HeadlessRun::runEnded(RunEnd how)
{
    switch (how) {
    case RunEnd::Done:
    case RunEnd::NothingToDo:
        finish(exitStatusFor(m_counts));
        break;
    case RunEnd::CheckFailed:
    case RunEnd::Halted:
        // A window would wait for the user; here the batch goes on with the next file,
        // once the engine has put the failed one back.
        QTimer::singleShot(0, this, &HeadlessRun::carryOn);
        break;
    // stopOnSignal() calls finish() itself, with the signal's status.
    case RunEnd::Stopped:
        break;
    }
}

void HeadlessRun::carryOn()
{
    // A signal may have ended the run between the posting of this call and now.
    if (m_finished)
        return;
    // Set by notice() when a file could not be started. After a halt it is null, as jobEnded() has
    // marked that file already.
    if (QueueRow *row = std::exchange(m_failing, nullptr))
        markFailed(row, std::exchange(m_failingReason, QString()));
    // No other file can be encoded either, so each row left is failed now. The path goes in
    // unescaped because fileLine() escapes the whole reason; doing it here too would double its
    // backslashes twice.
    if (m_encoderGone) {
        for (int i = 0; i < m_queue.count(); ++i) {
            QueueRow *row = m_queue.row(i);
            if (!m_ended.contains(row))
                markFailed(row, QCoreApplication::translate("HeadlessRun", "encoder not found: %1")
                                    .arg(m_settings.encoderPath));
        }
    }
    m_engine->encode();
}

// Ends the run with 128 plus the signal, such as 143 for signal 15. Before the engine exists there
// is no encoder to stop, and finish() alone does the work.
void HeadlessRun::stopOnSignal(int signal)
{
    if (m_finished)
        return;
    if (m_engine) {
        // Copied before the abort, because jobEnded() takes rows out of m_running.
        const QList<QueueRow *> running = m_running;
        m_engine->AbortEncoder();
        for (QueueRow *row : running) {
            m_ended.insert(row);
            report(Outcome::Stopped, row->data.Path, {},
                   QCoreApplication::translate("HeadlessRun", "stopped by signal %1").arg(signal));
        }
    }
    finish(128 + signal);
}

// The one way out of a run: the first call wins and later ones do nothing. Setting m_finished at
// once also stops drawProgress(), so no progress line can follow the summary.
void HeadlessRun::finish(int code)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_progress)
        m_progress->stop();
    // What never ended was left by a stop.
    for (int i = 0; i < m_queue.count(); ++i) {
        // These rows get no line of their own, only a place in the summary: with 10 queued and 4
        // ended, 6 are added as stopped.
        if (!m_ended.contains(m_queue.row(i)))
            m_counts.add(Outcome::Stopped);
    }
    clearProgress();
    // The clock is not valid if the run ends before the search began; the time is then 0.
    std::fprintf(
        m_console.out, "%s\n",
        summaryLine(m_counts, m_clock.isValid() ? m_clock.elapsed() : 0).toLocal8Bit().constData());
    // A report lost to a full disk or a closed pipe is said, and the run did not
    // do all it was asked.
    if (std::fflush(m_console.out) != 0 || std::ferror(m_console.out)) {
        // Saved at once, as the calls that build the message may change errno.
        const int why = errno;
        //: %1 is the system's reason, such as "No space left on device"
        error(QCoreApplication::translate("HeadlessRun", "cannot write the report: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(why))));
        // Only a success is turned into 1; a status such as 130 says more and stays.
        if (code == 0)
            code = 1;
    }
    m_exitCode = code;
    // m_exitCode serves an exec() that has not entered its loop, the loop's own code one that has.
    m_loop.exit(code);
}

void HeadlessRun::drawProgress()
{
    // There is no engine during the search, so refusals printed then are not followed by a
    // progress line.
    if (!m_console.outIsTerminal || !m_engine || m_finished)
        return;
    ProgressFigures f;
    // A batch of 0 bytes shows 0 percent instead of dividing by zero.
    f.percent = m_engine->BatchSourceBytes > 0
                    ? roundTo32(m_engine->BatchEncodedBytes / m_engine->BatchSourceBytes * 100)
                    : 0;
    f.done = int(m_ended.size());
    f.all = m_queue.count();
    f.elapsedMs = m_clock.elapsed();
    f.remaining = m_lastSample.remainingText;
    f.speed = m_lastSample.speedText;
    for (const QueueRow *row : std::as_const(m_running))
        f.running << fileNameOf(row->data.Path);
    // The carriage return goes back to the start of the line and the escape sequence wipes what a
    // longer line left behind. No newline follows, so other output has to call clearProgress()
    // first.
    std::fprintf(m_console.out, "\r%s\x1b[K",
                 progressLine(f, m_console.columns()).toLocal8Bit().constData());
    std::fflush(m_console.out);
    m_progressShown = true;
}

void HeadlessRun::clearProgress()
{
    // Without a line on show nothing is written, which keeps escape sequences out of a report sent
    // to a file.
    if (!m_progressShown)
        return;
    std::fputs("\r\x1b[K", m_console.out);
    std::fflush(m_console.out);
    m_progressShown = false;
}

// Asks until it gets an answer it understands. The fallback is returned on a stop, at the end of
// the input or on a read error, so callers pass the choice that does no harm. No Qt events are
// handled while it waits.
bool HeadlessRun::askYesNo(const QString &question, bool fallback)
{
    clearProgress();
    for (;;) {
        //: The answers a terminal question takes, yes first: "[" yes "/" no "]", each
        //: what the user types; y and n are understood in every language too
        const QString answers = QCoreApplication::translate("HeadlessRun", "[y/n]");
        std::fprintf(m_console.err, "wendrow: %s %s ", question.toLocal8Bit().constData(),
                     answers.toLocal8Bit().constData());
        std::fflush(m_console.err);
        QByteArray answer;
        for (;;) {
            if (stopping())
                return fallback;
            pollfd p{m_console.inFd, POLLIN, 0};
            // Waits at most 200 ms at a time, so a stop is noticed soon even if nobody types.
            const int ready = ::poll(&p, 1, 200);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0)
                continue;
            char c = 0;
            // One byte at a time straight from the descriptor, so that nothing after the newline
            // is taken from the next answer.
            const ssize_t got = ready > 0 ? ::read(m_console.inFd, &c, 1) : -1;
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // The prompt is still open on its line; this ends it before anything else is
                // printed.
                std::fputc('\n', m_console.err);
                return fallback;
            }
            if (c == '\n')
                break;
            answer += c;
        }
        const QString text = QString::fromLocal8Bit(answer).trimmed().toLower();
        // Plain y and n are tested before the translated letters, so they mean the same in every
        // language.
        if (text == u"y" || text == u"yes")
            return true;
        if (text == u"n" || text == u"no")
            return false;
        // The letters the prompt offers in this language ("[j/n]"), and the
        // locale's own words ("ja", "oui") as the C library knows them.
        const QStringList offered = answers.mid(1, answers.size() - 2).toLower().split(u'/');
        if (offered.size() == 2 && !text.isEmpty() && offered.indexOf(text) >= 0)
            return offered.indexOf(text) == 0;
        // rpmatch() gives 1 for yes, 0 for no and -1 for neither; on -1 the question is put again.
        const int said = ::rpmatch(answer.trimmed().constData());
        if (said >= 0)
            return said == 1;
    }
}

// Asked of nobody: MP3s that are there follow the overwrite policy, file by file
// when it asks; a second source of one MP3 never writes over the first's.
std::optional<IBatchQuestions::ConflictAnswer> HeadlessRun::conflicts(const Conflicts &)
{
    ConflictAnswer answer;
    // Under Yes two sources of one MP3 are both encoded, under distinct names; under No and Ask
    // the second is skipped. AskEach leaves each existing MP3 to overwrite().
    switch (m_overwrite) {
    case OverwriteOption::Yes:
        answer.existing = Existing::ReplaceAll;
        answer.sameMp3 = SameMp3::DistinctNames;
        break;
    case OverwriteOption::No:
        answer.existing = Existing::SkipAll;
        answer.sameMp3 = SameMp3::Skip;
        break;
    case OverwriteOption::Ask:
        answer.existing = Existing::AskEach;
        answer.sameMp3 = SameMp3::Skip;
        break;
    }
    return answer;
}

// True lets the encoder replace the MP3. If the question gets no answer the result is false, and
// the old MP3 stays.
bool HeadlessRun::overwrite(const QString &name)
{
    switch (m_overwrite) {
    case OverwriteOption::Yes:
        return true;
    case OverwriteOption::No:
        return false;
    case OverwriteOption::Ask:
        break;
    }
    return askYesNo(QCoreApplication::translate("HeadlessRun",
                                                "the MP3 of %1 is there already; encode over it?")
                        .arg(printablePath(name)),
                    false);
}

// True skips the file, which is also what an unanswered question gives.
bool HeadlessRun::skipShortSpace(Volume volume, const QString &name)
{
    const QString where = volume == Volume::Source
                              ? QCoreApplication::translate("HeadlessRun", "beside the source")
                              : QCoreApplication::translate("HeadlessRun", "in the target folder");
    bool skip = true;
    switch (m_lowSpace) {
    case LowSpaceOption::Skip:
        break;
    case LowSpaceOption::Encode:
        skip = false;
        break;
    case LowSpaceOption::Ask:
        //: %1 is "beside the source" or "in the target folder", %2 the source
        skip =
            askYesNo(QCoreApplication::translate(
                         "HeadlessRun", "there may not be enough free space %1 for the MP3 of %2; "
                                        "skip it?")
                         .arg(where, printablePath(name)),
                     true);
        break;
    }
    // Kept for jobEnded(), which prints it when the skip arrives. It is not set when the file is
    // encoded after all, or it would turn up at a later skip.
    if (skip)
        m_skipReason =
            QCoreApplication::translate("HeadlessRun", "not enough free space %1").arg(where);
    return skip;
}

// Only takes notes: the engine is still in the middle of its turn, and carryOn() acts on them
// after runEnded().
void HeadlessRun::notice(Notice notice)
{
    switch (notice) {
    case Notice::NothingToDo:
        break;
    case Notice::EncoderMissing:
        // Stays set for the rest of the run, so carryOn() fails all the files that are left.
        m_encoderGone = true;
        break;
    case Notice::SourceMissing:
    case Notice::StartFailed:
        // The file being checked: the one a free job holds, still "Preparing...".
        for (int i = 0; i < m_engine->jobCount(); ++i) {
            const TNowEncoding &job = m_engine->job(i);
            // The notice does not say which file it is about, so the row is found by its state:
            // held by a job that is not active, with the status of a file being prepared.
            if (!m_engine->jobActive(job) && job.CurrentItem &&
                job.CurrentItem->status == u"Preparing...") {
                m_failing = job.CurrentItem;
                m_failingReason =
                    notice == Notice::SourceMissing
                        ? QCoreApplication::translate("HeadlessRun", "the source is gone")
                        : QCoreApplication::translate("HeadlessRun",
                                                      "the encoder could not be started");
            }
        }
        break;
    }
}

void HeadlessRun::unsafeMp3(UnsafeMp3 why, const QString &, const QString &mp3Path)
{
    // Noted for the Skipped case of jobEnded(). The path is left unescaped, as fileLine() escapes
    // the reason.
    m_skipReason =
        (why == UnsafeMp3::IsTheSource
             ? QCoreApplication::translate("HeadlessRun",
                                           "its MP3 path leads to the source itself: %1")
             : QCoreApplication::translate("HeadlessRun", "its MP3 path is not a regular file: %1"))
            .arg(mp3Path);
}

// Keeps the reason for the Halted case of jobEnded(). The lines "a.wav", "bad header" and "exit 1"
// give "bad header; exit 1"; a name alone, or no line at all, gives the general text.
void HeadlessRun::halted(const QStringList &lines)
{
    // The file's name comes first; the encoder's last word last.
    m_haltReason = lines.size() > 1
                       ? lines.mid(1).join(u"; "_s)
                       : QCoreApplication::translate("HeadlessRun", "the encoder failed");
}
