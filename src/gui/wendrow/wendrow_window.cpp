/*
 * Handles the main window's life and its events: the first paint, closing, dropped files,
 * snapping, the compact view, shortcuts and the title. The first paint queues the loading of the
 * job list or of the command-line paths, so the window appears before that work. Every close
 * request goes through closeEvent(), which may ask about a running batch before it stops intake
 * and saves the settings. The event filter sends clicks on child widgets to the matching methods,
 * and status changes of running rows are announced to screen readers.
 */
#include "wendrow/wendrow.h"

#include "queue/probe.h"
#include "queue/queuemodel.h"
#include "seams/prompter.h"
#include "window/snapping.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

using namespace Qt::StringLiterals;

bool TWendrow::ask(const QString &text, const QString &title, IPrompter::Icon icon)
{
    // Must be a named object: it lives until the answer has been taken, so the batch engine's
    // guard covers the whole time the question is open.
    const BatchEngine::QuestionOpen open(m_batch);
    return m_seams.prompter->ask(text, title, icon, IPrompter::Buttons::YesNo) ==
           IPrompter::Answer::Yes;
}

void TWendrow::tell(const QString &text, const QString &title, IPrompter::Icon icon)
{
    const BatchEngine::QuestionOpen open(m_batch);
    m_seams.prompter->ask(text, title, icon, IPrompter::Buttons::Ok);
}

void TWendrow::FormPaint()
{
    // Several paints may each queue a call before the first one runs. Clearing the flag before the
    // work makes the later calls do nothing.
    if (FirstPaintPending == 1) {
        FirstPaintPending = 0;
        // The command-line paths were sent before the job list is read.
        if (m_ownPathsWaiting) {
            // The job list is not loaded in this branch; the flag records that it is still due
            // after the paths.
            m_jobListAfterOwnPaths = true;
            sendOwnPaths();
        } else {
            LoadJobList();
        }
    }
}

void TWendrow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (FirstPaintPending == 1) // after this paint is done, so the window is drawn first
        QMetaObject::invokeMethod(this, &TWendrow::FormPaint, Qt::QueuedConnection);
}

bool TWendrow::FormCloseQuery()
{
    if (!m_batch->running())
        return true;
    // A close on a signal skips the question through the short circuit. Otherwise a "no" checks
    // the Encode button again and refuses the close, and the batch is not aborted.
    if (!m_closingOnSignal && !m_batch->confirmWhileHeld([this] {
            return ask(tr("Encoding is not completed.\rAre you sure to lose changes?"),
                       tr("Warning"), IPrompter::Icon::Question);
        })) {
        Encode->setChecked(true);
        return false;
    }
    m_batch->AbortEncoder();
    hideTaskbarProgress(); // a close during the batch ends the run here
    return true;
}

void TWendrow::FormClose()
{
    // Marked closed before the intake work is stopped; the settings are saved last.
    m_closed = true;
    stopIntakeWork();
    SaveSettings();
}

void TWendrow::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        m_closingOnSignal = false;
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TWendrow::closeOnSignal()
{
    // Set before close(), which runs closeEvent() before it returns, and there FormCloseQuery()
    // reads the flag.
    m_closingOnSignal = true;
    close();
}

void TWendrow::ByeClick()
{
    // Goes through closeEvent() too, so a running batch brings up the same question.
    close();
}

QString TWendrow::messageText() const
{
    return Messages->text();
}

void TWendrow::MessagesClick()
{
    // The tool tip and the folder button belong to the message and go with it.
    Messages->clear();
    Messages->setToolTip(QString());
    OpenFolder->hide();
}

void TWendrow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // A Wayland client cannot place its window; elsewhere the window manager has
    // moved it and we pull it onto a nearby edge.
    if (QGuiApplication::platformName() == u"wayland" || !isVisible() || !screen())
        return;
    const QRect frame = frameGeometry();
    const QPoint snapped = snapToWorkArea(frame, screen()->availableGeometry());
    // move() brings another moveEvent(). A position that snaps to itself ends the chain.
    if (snapped != frame.topLeft())
        move(snapped);
}

void TWendrow::dragEnterEvent(QDragEnterEvent *event)
{
    // Without acceptance here Qt delivers no drop event, so drags without URLs never reach
    // dropEvent().
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TWendrow::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    FilesDropped(event->mimeData()->urls());
}

void TWendrow::FilesDropped(const QList<QUrl> &urls)
{
    // If the drop has to wait, the lambda keeps its own copy of the URLs and starts this method
    // anew later.
    if (waitTurn([this, urls] { FilesDropped(urls); }))
        return;
    // Cleared before and after, so the report names only what this drop had refused.
    forgetRefused();
    // The flags of all URLs are joined, so a drop of many files ends in a single report.
    quint32 flags = 0;
    for (const QUrl &url : urls) {
        // Only local files can be encoded; anything else counts as unsupported.
        if (url.isLocalFile()) {
            flags |= QueueFile(url.toLocalFile()).flags;
        } else {
            flags |= AddUnsupported;
            noteRefused(url.toDisplayString(), Refusal::NotLocal);
        }
    }
    ReportAddResults(flags);
    forgetRefused();
}

void TWendrow::SpeedBar1DblClick()
{
    // Back to normal size first, as the heights and the frame read below must be those of a normal
    // window.
    if (isMaximized() || isFullScreen())
        showNormal();
    const QRect frame = frameGeometry();
    // QRect::bottom() is one less than top plus height, hence the 1 added. In a work area from 0
    // to 1080, a frame at 480 and 600 high is on the edge. If the window then shrinks by 400, it
    // is moved to 880 and still ends at 1080.
    const int bottom = screen() ? screen()->availableGeometry().bottom() + 1 : -1;
    const bool onBottomEdge = frame.top() + frame.height() == bottom;
    const bool hide = Main->isVisible();
    const int before = height();
    int after = 0;
    if (hide) {
        // The tool bar and the run display alone, at the height they need; the size
        // the user gave the full window comes back with it.
        m_fullHeight = before;
        after = before - Main->height();
        Main->setVisible(false);
        setMinimumHeight(after);
        setMaximumHeight(after);
    } else {
        Main->setVisible(true);
        // The compact view pinned both limits to one height. They are released before resize(),
        // which would otherwise be held there.
        setMaximumHeight(QWIDGETSIZE_MAX);
        setMinimumHeight(m_fittedSize.height());
        after = std::max(m_fullHeight, m_fittedSize.height());
    }
    resize(width(), after);
    // On the bottom edge the window grows and shrinks upwards.
    if (onBottomEdge)
        move(frame.left(), frame.top() + before - after);
}

QSize TWendrow::fullSize() const
{
    // A maximized or full-screen window answers with the size it would return to. In the compact
    // view the width is current but the height is the one remembered on hiding. isVisibleTo()
    // tells the compact view apart even while the window itself is hidden.
    const QSize normal = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    return Main->isVisibleTo(this) ? normal : QSize(normal.width(), m_fullHeight);
}

bool TWendrow::eventFilter(QObject *watched, QEvent *event)
{
    // Tested for null first, as the queue's handler must not run before the list exists. It sees
    // every event ahead of the other handlers, and returning true keeps the event from the widget.
    if (Queue && queueEvent(watched, event))
        return true;
    if (watched == ResetButton && resetButtonEvent(event))
        return true;
    if (watched == Messages && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        MessagesClick();
        return true;
    }
    if (watched == SpeedBar1 && event->type() == QEvent::MouseButtonDblClick) {
        SpeedBar1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TWendrow::installApplicationHooks()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &TWendrow::applicationStateChanged);
}

QAccessibleInterface *TWendrow::runningStatusCell(const QModelIndex &topLeft,
                                                  const QModelIndex &bottomRight) const
{
    // A change that ends left of the status column cannot have touched it.
    if (bottomRight.column() < QueueModel::StatusColumn)
        return nullptr;
    int row = -1;
    // The first running row within the changed range is taken: with rows 3 and 7 running and rows
    // 5 to 9 changed, that is 7.
    for (const QueueRow *running : m_batch->runningRows()) {
        if (running->data.Position >= topLeft.row() &&
            running->data.Position <= bottomRight.row()) {
            row = running->data.Position;
            break;
        }
    }
    if (row < 0)
        return nullptr;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Queue);
    // Either interface may be missing, in which case nothing is announced.
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(row, QueueModel::StatusColumn) : nullptr;
}

void TWendrow::announceStatus(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Only the running row: a screen reader hears its progress wherever the focus is.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *cell = runningStatusCell(topLeft, bottomRight)) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TWendrow::installShortcuts()
{
    // Each does what its button does; a disabled button does nothing.
    const auto press = [](QToolButton *button) { return [button] { button->click(); }; };
    // Each shortcut is a child of the window, works wherever the focus is within it and is deleted
    // with it.
    const auto add = [this](const QKeySequence &keys, auto action) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_O), press(Open));
    add(QKeySequence(Qt::CTRL | Qt::Key_E), press(Encode));
    add(QKeySequence(Qt::Key_F5), press(Encode));
    // The close box's way, with its question during a batch.
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    // A text box with the focus keeps Ctrl+A for its own text.
    add(QKeySequence(Qt::CTRL | Qt::Key_A), [this] { Queue->selectAll(); });
    add(QKeySequence(Qt::Key_F9), [this] { SpeedBar1DblClick(); });
    // The sort menu, which the mouse opens from the Name header.
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
        // The menu belongs to a header on the files page, so the key does nothing in the compact
        // view or on another page.
        if (!Main->isHidden() && Main->currentWidget() == FilesPage)
            QueueColumnClick(QueueModel::NameColumn);
    });
    // These texts name the keys bound above and must be changed together with them.
    Open->setToolTip(tr("Add files to the queue (Ctrl+O)"));
    Encode->setToolTip(tr("Encode the queued files (Ctrl+E, F5)"));
    Stop->setToolTip(tr("Stop the batch"));
    Pause->setToolTip(tr("Pause the encoder, or let it go on"));
    Bye->setToolTip(tr("Close Wendrow (Ctrl+Q)"));
    SpeedBar1->setToolTip(
        tr("Double-click or press F9 for the compact view, and again for the full one"));
}

void TWendrow::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        AppActive = 1;
        // Coming to the front puts the base title back, whatever was shown meanwhile.
        setApplicationTitle(BaseTitle);
    } else {
        AppActive = 0;
    }
}

void TWendrow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The flag remembers the minimized state, so the title is reset on coming back from it, and
    // not when the window is merely maximized.
    if (isMinimized()) {
        AppMinimized = 1;
    } else if (AppMinimized) {
        AppMinimized = 0;
        setApplicationTitle(BaseTitle);
    }
}

void TWendrow::setApplicationTitle(const QString &title)
{
    m_applicationTitle = title;
    // The base title is shown with the version; any other title appears as given.
    setWindowTitle(title == BaseTitle ? u"Wendrow 2.92"_s : title);
}

void TWendrow::restoreRequested(const QByteArray &activationToken)
{
    // Must be in the environment before activateWindow(), where Qt's Wayland platform reads it to
    // be allowed the focus.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
