#include "wendrow/wendrow.h"

#include "intake/handoff.h"
#include "intake/intakecommand.h"
#include "queue/intakesearch.h"
#include "queue/queuemodel.h"
#include "seams/fileintake.h"
#include "seams/singleinstance.h"
#include "seams/tickcounter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Rows are made in turns this long at most, so the window is drawn and answers
// between them however fast the worker finds files.
constexpr qint64 stepTurnMs = 8;
constexpr std::size_t stepsPerTake = 256;
// Steps that trickle in wait until this long after the last turn began, so each new
// lot of rows is laid out and drawn once a frame rather than once every few rows.
constexpr qint64 searchFrameMs = 20;

} // namespace

void TWendrow::SingleAlreadyRunning()
{
    const std::optional<int> code =
        handOffToRunningCopy(*m_seams.single, m_pathList, QDir::currentPath());
    if (!code)
        return;
    std::fflush(nullptr);
    ::_exit(*code);
}

void TWendrow::sendOwnPaths()
{
    if (m_pathList.isEmpty() || !m_intake)
        return;
    // The window is drawn first, so the user sees the folders go by in the message
    // bar rather than a black window.
    if (FirstPaintPending) {
        m_ownPathsWaiting = true;
        return;
    }
    m_ownPathsWaiting = false;
    const QString here = QDir::currentPath();
    QStringList commands;
    for (const QString &path : std::as_const(m_pathList))
        commands << intakeCommand(absolutePathFor(path, here));
    m_intake->postOwnCommands(commands);
    m_pathList.clear();
}

void TWendrow::wendrowfilesExecuteMacro(const QStringList &msg)
{
    const std::optional<QString> parsed = intakePathOf(msg);
    if (!parsed)
        return;
    // The client hears of the command only once it is carried out, and its next
    // command is read only then.
    const quint64 ticket = m_intake ? m_intake->holdCommand() : 0;
    // The working folder of now, not of the command's turn.
    runInTurn([this, path = queuePathOf(*parsed), ticket] { startCommand(path, ticket); });
}

void TWendrow::wendrowfilesClose()
{
    if (waitTurn([this] { wendrowfilesClose(); }))
        return;
    m_conversationFlags = 0;
    forgetRefused();
    RefreshTotals();
    if (m_jobListAfterOwnPaths) {
        m_jobListAfterOwnPaths = false;
        LoadJobList();
    }
}

void TWendrow::runInTurn(std::function<void()> work)
{
    if (m_closed)
        return;
    m_pendingWork.push_back(std::move(work));
    runPendingWork();
}

bool TWendrow::waitTurn(std::function<void()> again)
{
    if (m_workRunning)
        return false;
    runInTurn(std::move(again));
    return true;
}

bool TWendrow::intakeIdle() const
{
    return !m_workRunning && !m_commandRunning && m_pendingWork.empty();
}

void TWendrow::runPendingWork()
{
    while (!m_workRunning && !m_commandRunning && !m_closed && !m_pendingWork.empty()) {
        const std::function<void()> work = std::move(m_pendingWork.front());
        m_pendingWork.pop_front();
        // Work that runs an event loop of its own (the job list does) holds the
        // line until it is done.
        const QScopedValueRollback running(m_workRunning, true);
        work();
    }
}

void TWendrow::startCommand(const QString &path, quint64 ticket)
{
    m_commandRunning = true;
    m_commandTicket = ticket;
    m_addFlags = 0;
    m_folderCommand = false;
    m_searchFolder.clear();
    m_searchFound = 0;
    m_searchTurnStarted.invalidate();
    if (!m_searchOnWorker) {
        const std::atomic<bool> never = false;
        carryOutIntakePath(
            path, [this](SearchStep &&step) { applySearchStep(step); }, never);
        showHandedRow();
        endCommand();
        return;
    }
    if (!m_search) {
        m_search = std::make_unique<IntakeSearch>();
        // Every turn goes through a zero timer, so the event loop's timers and
        // paints run between turns.
        m_searchTurn = new QTimer(this);
        m_searchTurn->setSingleShot(true);
        m_searchTurn->setInterval(0);
        connect(m_searchTurn, &QTimer::timeout, this, &TWendrow::takeSearchSteps);
        connect(m_search.get(), &IntakeSearch::stepsWaiting, this, &TWendrow::searchStepsWaiting);
    }
    m_search->start(path);
}

void TWendrow::searchStepsWaiting()
{
    // The end is taken at once: nothing more will come to wait for.
    qint64 wait = 0;
    if (m_searchTurnStarted.isValid() && !m_search->hasEnded())
        wait = std::max<qint64>(0, searchFrameMs - m_searchTurnStarted.elapsed());
    if (!m_searchTurn->isActive() || m_searchTurn->remainingTime() > wait)
        m_searchTurn->start(int(wait));
}

void TWendrow::takeSearchSteps()
{
    if (m_closed || !m_commandRunning)
        return;
    m_searchTurnStarted.start();
    const StepTurn turn = takeStepTurn(*m_search, [this](const SearchStep &step) {
        applySearchStep(step);
        return true;
    });
    showHandedRow();
    if (turn.done) {
        endCommand();
        // What waited for this command may add rows: its turn comes next.
        QMetaObject::invokeMethod(this, &TWendrow::runPendingWork, Qt::QueuedConnection);
    } else {
        // Otherwise the search says when it has more.
        if (turn.more)
            m_searchTurn->start(0);
        if (!m_searchFolder.isEmpty())
            //: While folders are searched: %1 is the folder, %2 how many files were found so far
            Messages->setText(
                tr("%1 (%2 found)").arg(m_searchFolder, QString::number(m_searchFound)));
    }
}

TWendrow::StepTurn TWendrow::takeStepTurn(IntakeSearch &search,
                                          const std::function<bool(const SearchStep &)> &apply)
{
    QElapsedTimer clock;
    clock.start();
    StepTurn turn;
    do {
        const std::vector<SearchStep> steps = search.take(stepsPerTake, &turn.done);
        for (const SearchStep &step : steps) {
            if (!apply(step)) {
                turn.stopped = true;
                return turn;
            }
        }
        turn.more = steps.size() == stepsPerTake;
    } while (turn.more && !turn.done && clock.elapsed() < stepTurnMs);
    return turn;
}

void TWendrow::applySearchStep(const SearchStep &step)
{
    switch (step.kind) {
    case SearchStep::Kind::FolderCommand:
        m_folderCommand = true;
        break;
    case SearchStep::Kind::Folder:
        m_searchFolder = step.file.path;
        if (!m_searchOnWorker) {
            Messages->setText(m_searchFolder);
            Messages->repaint();
        }
        break;
    case SearchStep::Kind::Refused:
        m_addFlags |= step.file.flags;
        noteRefused(step.file.path, step.file.refusal);
        break;
    case SearchStep::Kind::File: {
        ++m_searchFound;
        const QueueResult added = QueueFile(step.file);
        m_addFlags |= added.flags;
        if (added.record)
            m_handedRow = m_queue->count() - 1;
        break;
    }
    }
}

void TWendrow::showHandedRow()
{
    // Once a take: scrolling lays the list out, which for each row would cost
    // time growing with the queue.
    const int row = std::exchange(m_handedRow, -1);
    if (row < 0)
        return;
    // The user who has just scrolled the list is reading something else.
    if (m_userScrolledAt &&
        tickDifference(m_seams.ticks->now(), *m_userScrolledAt) < userScrollRespite)
        return;
    Queue->scrollTo(m_queue->index(row, 0), QAbstractItemView::EnsureVisible);
}

void TWendrow::endCommand()
{
    if (m_folderCommand)
        Messages->clear();
    // The summary is of the whole hand-off, so a folder command after a refused
    // file does not wipe it.
    m_conversationFlags |= m_addFlags;
    ReportAddResults(m_conversationFlags);
    m_commandRunning = false;
    if (m_intake && m_commandTicket != 0)
        m_intake->releaseCommand(std::exchange(m_commandTicket, 0));
}

void TWendrow::stopIntakeWork()
{
    m_pendingWork.clear();
    if (m_search)
        m_search->stop();
    // The commands of other copies stay unacknowledged: they were not carried out,
    // and a copy that sees this one end takes them over.
    m_commandRunning = false;
    m_commandTicket = 0;
}
