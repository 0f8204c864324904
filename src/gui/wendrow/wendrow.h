#pragma once

#include "batch/batchengine.h"
#include "encode/encoderversion.h"
#include "queue/intakesearch.h"
#include "queue/probe.h"
#include "seams/batchquestions.h"
#include "seams/prompter.h"
#include "window/startingfolder.h"

#include <QCheckBox> // every topic file reads the options
#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IEncoderLauncher;
class IFileChooser;
class IConflictQuestion;
class IFolderOpener;
class ISettingsStore;
class IShellVerb;
class TIDForm;
class IFileIntake;
class INotifier;
class IPowerOff;
class ISingleInstance;
class ITaskbarProgress;
class ITickCounter;
class IVolumes;
class PanelStrip;
class QAccessibleInterface;
class QAction;
class QActionGroup;
class QButtonGroup;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QKeyEvent;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeView;
class QUrl;
struct JobRecord;
struct TagFields;
struct TagFileResult;
enum class TagTrouble;
enum class Id3v2Version : qint32;
class QueueModel;

// The operating system as the window sees it; every pointer is required.
struct WendrowSeams
{
    ISingleInstance *single = nullptr;
    IPrompter *prompter = nullptr;
    LauncherFactory launchers; // one encoder for each file running at once
    ITickCounter *ticks = nullptr;
    IPowerOff *powerOff = nullptr;
    IVolumes *volumes = nullptr;
    ISettingsStore *settings = nullptr;
    IFileChooser *chooser = nullptr;
    IShellVerb *shellVerb = nullptr;
    INotifier *notifier = nullptr;
    ITaskbarProgress *taskbar = nullptr;
    IFolderOpener *folderOpener = nullptr;
    IConflictQuestion *conflicts = nullptr;
    int processors = 0; // 0: as many as the machine has
};

// The main window: owns every control, the timers and all run-time state. Its
// handlers are defined by subsystem in the files named in the banners below.
class TWendrow : public QMainWindow, private IBatchQuestions
{
    Q_OBJECT
public:
    // Decides before anything else whether another copy runs; a second copy hands
    // pathList over and ends the process inside this constructor.
    TWendrow(const WendrowSeams &seams, QStringList pathList, QWidget *parent = nullptr);
    ~TWendrow() override;

    // ==== src/gui/wendrow/wendrow.cpp: creation and layout ====
public:
    void FormCreate();
    [[nodiscard]] QueueModel *queueModel() const { return m_queue; }
    [[nodiscard]] static QSize designSize() { return {495, 386}; }

    QTabWidget *Main = nullptr;
    QWidget *FilesPage = nullptr;
    QWidget *Defaults = nullptr; // the "Settings" page
    // Files page
    QTreeView *Queue = nullptr;
    PanelStrip *WaveBar = nullptr;
    QToolButton *Mp3BitrateButton = nullptr;
    QToolButton *Mp3PrioButton = nullptr;
    QToolButton *Mp3BitsButton = nullptr;
    QToolButton *IDButton = nullptr;
    QToolButton *DriveButton = nullptr;
    PanelStrip *TotalBar = nullptr;
    QMenu *DrivesMenu = nullptr;
    QActionGroup *m_drives = nullptr;
    QMenu *BitrateMenu = nullptr;
    QMenu *PrioMenu = nullptr;
    QMenu *BitsMenu = nullptr;
    QMenu *EstMenu = nullptr;
    // Settings page
    QToolButton *PathButton = nullptr;
    QLineEdit *BladePath = nullptr;
    QLabel *BEVersion = nullptr;
    QToolButton *OutFolderButton = nullptr;
    QLineEdit *OutputFolder = nullptr;
    QToolButton *ClearFolder = nullptr;
    QToolButton *Bitrate = nullptr;
    QToolButton *Priority = nullptr;
    QCheckBox *MonoBit = nullptr;
    QCheckBox *DeleteBit = nullptr;
    QCheckBox *CRCBit = nullptr;
    QCheckBox *PrivateBit = nullptr;
    QCheckBox *CopyrightBit = nullptr;
    QCheckBox *OriginalBit = nullptr;
    QCheckBox *CopyBit = nullptr;
    QCheckBox *OffOverWrite = nullptr;
    QCheckBox *OffSpace = nullptr;
    QCheckBox *CloseProg = nullptr;
    QCheckBox *ShutDown = nullptr;
    QCheckBox *SaveListButton = nullptr;
    QCheckBox *RegistryButton = nullptr;
    QCheckBox *KeepFolders = nullptr; // a searched folder's tree in the target folder
    QCheckBox *SkipEncoded = nullptr; // rows whose MP3 is newer than the source are done
    QToolButton *ResetButton = nullptr;
    // Tool bar and run display
    QWidget *MinPanel = nullptr;
    QWidget *SpeedBar1 = nullptr;
    QToolButton *Open = nullptr;
    QToolButton *Encode = nullptr;
    QToolButton *Stop = nullptr;
    QToolButton *Pause = nullptr;
    QToolButton *Bye = nullptr;
    QButtonGroup *m_runGroup = nullptr;
    PanelStrip *AllBar1 = nullptr;
    QToolButton *Selector = nullptr;
    PanelStrip *AllBar2 = nullptr;
    PanelStrip *AllBar3 = nullptr;
    QProgressBar *Completed = nullptr;
    // Message bar
    QWidget *Panel4 = nullptr;
    QLabel *Messages = nullptr;
    QToolButton *OpenFolder = nullptr; // beside a batch's summary: its MP3s' folder

    QTimer *Timer = nullptr;         // progress, 1000 ms: the batch engine's
    QTimer *SettingsTimer = nullptr; // restore-defaults countdown, 100 ms
    QTimer *ScrollTimer = nullptr;   // scrolling while rows are dragged, 500 ms
    QList<QIcon> Wav2mp3;            // the row pictures, in RowPicture order

    qint32 DefaultBitrate = 128;
    qint32 DefaultPriority = 2;
    quint8 EstimateMode = 1;

private:
    void buildWindow();
    QWidget *buildFilesPage();
    QWidget *buildSettingsPage();
    QWidget *buildMinPanel();
    void fitWindowSize();

    // ==== src/gui/wendrow/wendrow_window.cpp: the window's own behaviour ====
public:
    void FormPaint();
    bool FormCloseQuery();
    void FormClose();
    // The compact view (tool bar and run display) and back, at the size it left.
    void SpeedBar1DblClick();
    // The full view's size, also while the compact one shows.
    [[nodiscard]] QSize fullSize() const;
    void ByeClick();
    void MessagesClick();
    [[nodiscard]] QString messageText() const;
    // The task-bar title: the window caption while it equals BaseTitle.
    void setApplicationTitle(const QString &title);
    [[nodiscard]] QString applicationTitle() const { return m_applicationTitle; }
    // SIGTERM and SIGINT: close as the close box does, stopping a batch unasked.
    void closeOnSignal();
    void restoreRequested(const QByteArray &activationToken);
    // Files dropped from the file manager; a folder is not searched.
    void FilesDropped(const QList<QUrl> &urls);
    // The activate and deactivate hooks.
    void applicationStateChanged(Qt::ApplicationState state);

    quint8 FirstPaintPending = 0;
    QString BaseTitle;
    quint8 AppMinimized = 0;
    quint8 AppActive = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void installApplicationHooks();
    void installShortcuts();
    void announceStatus(const QModelIndex &topLeft, const QModelIndex &bottomRight);

public:
    // The status cell of a running row when a change touches it, for the screen
    // reader's announcement; none otherwise.
    [[nodiscard]] QAccessibleInterface *runningStatusCell(const QModelIndex &topLeft,
                                                          const QModelIndex &bottomRight) const;

private:
    // Questions and messages; the batch's ticks wait while one is open.
    [[nodiscard]] bool ask(const QString &text, const QString &title,
                           IPrompter::Icon icon = IPrompter::Icon::Warning);
    void tell(const QString &text, const QString &title, IPrompter::Icon icon);
    QString m_applicationTitle;
    bool m_closingOnSignal = false;
    bool m_closed = false; // the window has closed: work in progress leaves things be
    int m_fullHeight = 0;  // of the full view while the compact one shows
    QSize m_fittedSize;    // the smallest the full view may be

    // ==== src/gui/wendrow/wendrow_intake.cpp: hand-off and file intake service ====
public:
    // Ends the process, unless the first copy ended meanwhile and this one took over.
    void SingleAlreadyRunning();
    void wendrowfilesExecuteMacro(const QStringList &msg);
    void wendrowfilesClose();
    // The command-line paths, sent to this copy's own service.
    void sendOwnPaths();

    // Work that adds to the queue from outside (intake commands, drops, the Add
    // dialog, the job list) runs in arrival order, each to its end before the next
    // starts; an intake command is carried out on a worker meanwhile, so the
    // window goes on. Runs the work now when nothing is ahead of it.
    void runInTurn(std::function<void()> work);
    // For a handler that may be called at any time: true when it has been put in
    // line (again runs it in its turn) and is to return now.
    [[nodiscard]] bool waitTurn(std::function<void()> again);
    // No work runs and none waits.
    [[nodiscard]] bool intakeIdle() const;
    // Off: commands are carried out on the window's thread, which handles nothing
    // else meanwhile; for comparing the two.
    void setSearchOnWorker(bool onWorker) { m_searchOnWorker = onWorker; }

private:
    void runPendingWork();
    void startCommand(const QString &path, quint64 ticket);
    void searchStepsWaiting();
    void takeSearchSteps();
    struct StepTurn
    {
        bool done = false;    // the search has ended
        bool more = false;    // the last take was full: steps are likely left
        bool stopped = false; // apply asked to stop
    };
    // One turn of a search's steps: takes until one is not full, the search ends,
    // the turn's time is up or apply returns false. The folder search and the job
    // list's restore share it, so both keep the window answering alike.
    static StepTurn takeStepTurn(IntakeSearch &search,
                                 const std::function<bool(const SearchStep &)> &apply);
    void applySearchStep(const SearchStep &step);
    void endCommand();
    // The last row a hand-off added comes into view, unless the user scrolled lately.
    void showHandedRow();
    int m_handedRow = -1; // added by the take under way
    // Closing: the command stops, and nothing waiting runs any more.
    void stopIntakeWork();

    WendrowSeams m_seams;
    IFileIntake *m_intake = nullptr;
    QStringList m_pathList;
    quint32 m_addFlags = 0;          // of the command being carried out
    quint32 m_conversationFlags = 0; // of every command of the hand-off so far
    bool m_ownPathsWaiting = false;  // for the first paint
    bool m_jobListAfterOwnPaths = false;
    std::deque<std::function<void()>> m_pendingWork;
    bool m_workRunning = false;
    std::unique_ptr<IntakeSearch> m_search;
    QTimer *m_searchTurn = nullptr;    // the next turn of taking the search's steps
    QElapsedTimer m_searchTurnStarted; // the last turn's start
    bool m_searchOnWorker = true;
    bool m_commandRunning = false;
    quint64 m_commandTicket = 0; // the intake's hold on the running command
    bool m_folderCommand = false;
    QString m_searchFolder; // the folder being searched, for the message bar
    qint64 m_searchFound = 0;

    // ==== src/gui/wendrow/wendrow_queue.cpp: queueing files ====
public:
    struct QueueResult
    {
        quint32 flags = 0;
        TFileData *record = nullptr; // only when flags is 0
    };
    QueueResult QueueFile(const QString &path);
    // The same with the probe already made, as a search makes it off this thread.
    QueueResult QueueFile(const ProbedFile &probed);
    void ReportAddResults(quint32 flags);
    // The Add dialog, starting where files were last added.
    void OpenClick();

private:
    // The paths one action refused and why, for the message bar's tooltip.
    void noteRefused(const QString &path, Refusal refusal);
    void forgetRefused();
    QueueModel *m_queue = nullptr;
    QStringList m_refused; // "path: reason", the first screenful
    qsizetype m_refusedCount = 0;
    QString m_badName; // one name that was not UTF-8

    // ==== src/gui/wendrow/wendrow_space.cpp: totals and free space ====
public:
    void RefreshTotals();
    void DriveClick(QAction *entry);
    // Fills DrivesMenu from the mounted volumes, the first one checked.
    void fillDrivesMenu(const QStringList &mountPoints);
    [[nodiscard]] QString chosenDriveRoot() const;

private:
    // The sums of the rows up to a count, kept across appends.
    struct TotalsCache;
    std::unique_ptr<TotalsCache> m_totalsCache;

    // ==== src/gui/wendrow/wendrow_editing.cpp: removing, moving and sorting rows ====
public:
    void FilesMenuPopup();
    void RemoveFileClick();
    void RemoveCompletedClick();
    void CutGroupClick();
    void PasteGroupClick();
    void QueueMouseDown(Qt::MouseButton button, QPoint pos);
    void QueueMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void QueueMouseUp();
    void ScrollTimerTimer();
    void MoveSelection(qint32 d);
    // True when the key was one of the list's own.
    bool QueueKeyPress(QKeyEvent *event);
    void QueueColumnClick(int section);
    void SortClick(QAction *entry);
    // Negative, zero or positive like the tag's sign, by the key that |tag| names.
    [[nodiscard]] static int MenuSortCompare(const QueueRow &a, const QueueRow &b, int tag);
    // Every selected row may go: "Queued", "Skipped", "Completed..." or "Not moved".
    [[nodiscard]] bool selectionRemovable() const;

    QMenu *FilesMenu = nullptr;
    QAction *AddFile = nullptr;
    QAction *CutGroup = nullptr;
    QAction *PasteGroup = nullptr;
    QAction *RemoveFile = nullptr;
    QAction *RemoveCompleted = nullptr;
    QMenu *SortMenu = nullptr;
    qint32 DragRow = -1;
    qint32 SelFirst = 0;
    qint32 SelLast = 0;
    QPoint MenuPoint;

private:
    void buildEditingMenus();
    bool queueEvent(QObject *watched, QEvent *event);
    [[nodiscard]] std::vector<int> selectedRows() const;
    // The menu at a point of the list's viewport.
    void openFilesMenu(QPoint pos);
    bool m_forwardingPress = false; // the list handles a press before the handler
    qint32 m_scrollDirection = 0;   // ScrollTimer's: -1 up, +1 down

    // ==== src/gui/wendrow/wendrow_attributes.cpp: per-file attributes ====
public:
    // The strip under the queue and its buttons, rebuilt from the selection.
    void QueueChange();
    void Mp3MenuPopup(QMenu *menu);
    // A chosen entry of the four attribute menus; a check entry's mark has
    // already been turned over.
    void Mp3MenuClick(QAction *entry);
    // The selected rows' records, in queue order.
    [[nodiscard]] std::vector<TFileData *> selectedRecords() const;

private:
    void buildAttributeMenus();
    [[nodiscard]] bool settingsPageShowing() const;
    // The selected records a menu command may change: none the encoder has taken.
    [[nodiscard]] std::vector<TFileData *> editableRecords() const;

    // ==== src/gui/wendrow/wendrow_tags.cpp: ID3 tags of rows ====
public:
    // The tags of the record's MP3, wherever it ended up: the ID3v2 tag of the
    // setting in front, the ID3v1 block at the end; a cover left out is noted on
    // the row.
    [[nodiscard]] TagFileResult WriteTag(const TFileData &record);
    [[nodiscard]] TagFileResult RemoveTag(const TFileData &record);
    // Assign and Remove of the tag dialog for one row: the record, its state
    // picture, and a finished file's MP3 at once.
    void assignTag(QueueRow *row, const TagFields &fields);
    void removeTag(QueueRow *row);
    // The tag dialog under the selected row, when exactly one row is selected.
    void IDButtonClick();

    // What the tag dialog needs of the queue list.
    // The first selected row in queue order, -1 when none is.
    [[nodiscard]] int firstSelectedRow() const;
    [[nodiscard]] int topVisibleRow() const;
    [[nodiscard]] int fullyVisibleRows() const;
    // By whole rows, whatever their height.
    void scrollQueueLines(int lines);
    // Clears the selection, then selects the row and gives it the focus mark.
    void selectOnlyRow(int row);
    // The row across the list's width in screen coordinates; empty for no row.
    [[nodiscard]] QRect rowOnScreen(int row) const;

    TIDForm *IDForm = nullptr; // "ID3 Tag", made once with the window

    // The settings of the tags written: which ID3v2 tag, and whether with a cover.
    [[nodiscard]] Id3v2Version id3v2Version() const { return m_id3v2Version; }
    void setId3v2Version(Id3v2Version version);
    [[nodiscard]] bool coverArtOn() const;
    // What a row keeps of a long text: all of it (up to 250) with an ID3v2 tag.
    [[nodiscard]] int tagTextWidth() const;

    QToolButton *m_id3v2Button = nullptr; // "ID3v2 version", on the Settings page
    QMenu *m_id3v2Menu = nullptr;
    QCheckBox *m_coverArtButton = nullptr;

private:
    QWidget *buildTagSettings(QWidget *page);
    Id3v2Version m_id3v2Version{4};
    // A done row's status and note say whether its MP3 took the tag change.
    void showTagResult(QueueRow *row, TagTrouble trouble, const QString &why);

    // ==== src/gui/wendrow/wendrow_joblist.cpp: the saved job list ====
public:
    // At closing: the unfinished rows, or no file when there are none.
    void SaveJobList();
    // At the first paint: the saved rows queued again, probed off the window's
    // thread. The file stays until the list has been written anew.
    void LoadJobList();
    // What the list would hold has changed: it is written within a second, so a
    // crash loses little.
    void jobListChanged();
    // The saved rows are back, or there were none to bring back.
    [[nodiscard]] bool jobListRestored() const { return !m_jobListUnread; }

    QString JobListPath;
    QTimer *JobListTimer = nullptr;

private:
    void buildJobList();
    // Writes the file whole or deletes it; a write that fails leaves the old file
    // and is said.
    bool writeJobList();
    void takeJobListSteps();
    void restoreJobRow(const ProbedFile &probed, const JobRecord &record);
    void endJobListRestore();
    void stopJobListRestore();
    void clearLoadingText();
    QString m_textBeforeLoading; // the message bar's, put back after the restore
    bool m_jobListUnread = true; // the saved rows are not all back yet
    std::unique_ptr<IntakeSearch> m_jobListSearch;
    QTimer *m_jobListTurn = nullptr;
    std::shared_ptr<const std::vector<JobRecord>> m_jobListRecords; // being restored
    std::size_t m_jobListNext = 0;                                  // the next one to apply
    QString m_jobListError; // why the last write failed; empty once one succeeds

    // ==== src/gui/wendrow/wendrow_settings.cpp: settings, encoder, target folder ====
public:
    void LoadSettings();
    void SaveSettings();
    void EraseSettings();
    void ProbeEncoderVersion();
    void PathButtonClick();
    void OutFolderButtonClick();
    void ClearFolderClick();
    // The file managers' "Make mp3" entry, put in place or taken away as
    // RegistryButton stands; OffSpace and OffOverWrite run it too.
    void RegistryButtonClick();
    // A path typed or pasted into its field, judged when the field is left: a
    // target folder that is not there is offered to be made, an encoder that is not
    // one of ours is said at once.
    void targetFolderTyped();
    void encoderPathTyped();
    // "When a file fails": stop the batch, or go on with the next file.
    [[nodiscard]] FailurePolicy failurePolicy() const;
    void setFailurePolicy(FailurePolicy policy);

    QRadioButton *m_stopOnFailure = nullptr; // "Stop the batch"
    QRadioButton *m_goOnAfterFailure = nullptr;

    // How the window and its dialogs ask whether a folder is there, and which
    // version an encoder file shows. Both may hang on a dead network mount, so they
    // are asked off the window's thread; tests put in ones that hang.
    void setFileQuestions(FolderTest isFolder,
                          std::function<QString(const QString &)> encoderVersion);

private:
    // A failure goes to the message bar; what was set is tried again later.
    bool syncSettings();
    QWidget *buildFailureSettings(QWidget *page);
    void buildPathFields();
    // Shown, remembered as judged, and stored at once.
    void setTargetFolder(const QString &folder);
    // Made absolute: "~" and relative paths from home.
    [[nodiscard]] static QString typedPath(const QString &text);
    QString m_checkedTarget;          // the target folder as last judged
    QString m_checkedEncoder;         // the encoder path as last judged
    bool m_sayEncoderTrouble = false; // the next version probe says what it found
    bool m_judgingTarget = false;
    bool m_settingsReadSaid = false; // a damaged settings file was told of
    FolderTest m_isFolder = isExistingFolder;
    std::function<QString(const QString &)> m_encoderVersion = probeEncoderVersion;
    QObject *m_versionProbe = nullptr; // the probe whose answer the label takes
    QString m_probedPath;              // the text of BladePath it was asked about

    // ==== src/gui/wendrow/wendrow_reset.cpp: restore defaults, held for three seconds ====
public:
    void ResetButtonMouseDown();
    void SettingsTimerTimer();
    void ResetButtonMouseUp();
    void ResetButtonClick();

    qint32 ResetHoldTicks = 0;

private:
    bool resetButtonEvent(QEvent *event);
    // Back to rest without a reset.
    void cancelReset();

    // ==== src/gui/wendrow/wendrow_encode.cpp: starting files, the batch's questions ====
public:
    void EncodeClick();
    void ResetRunControls();
    // The batch runs here; the window shows what it does.
    [[nodiscard]] BatchEngine &batch() const { return *m_batch; }

private:
    void buildBatch();
    [[nodiscard]] BatchSettings batchSettings() const;
    void jobStarted(QueueRow *row);
    void jobEnded(QueueRow *row, JobEnd how);
    void runEnded(RunEnd how);
    bool overwrite(const QString &name) override;
    Overwrite overwriteOrAll(const QString &name) override;
    std::optional<ConflictAnswer> conflicts(const Conflicts &conflicts) override;
    bool skipShortSpace(Volume volume, const QString &name) override;
    void notice(Notice notice) override;
    void unsafeMp3(UnsafeMp3 why, const QString &name, const QString &mp3Path) override;
    void halted(const QStringList &lines) override;
    void failedGoingOn(const QStringList &lines) override;
    BatchEngine *m_batch = nullptr;
    QPointer<QWidget> m_focusBeforeRun; // given back when the run controls go idle
    // The started file's row comes into view, unless the user scrolled lately.
    void showStartedRow(int row);
    void noteUserScroll();
    static constexpr qint32 userScrollRespite = 5000; // ms
    std::optional<quint32> m_userScrolledAt;

    // ==== src/gui/wendrow/wendrow_progress.cpp: showing progress and the batch's end ====
public:
    // The timer's tick, as the engine takes it.
    void ProgressTick();
    // The folder of the last batch's MP3s in the file manager.
    void OpenFolderClick();

private:
    void showSample(const TickOutput &out);
    void showBatchSample(const QString &elapsedText, qint32 percent);
    void endOfBatch();
    // What the batch did, in the message bar, with its folder to open.
    void showBatchSummary();
    void showElapsed(bool shown);
    // Minimized or not active: what the user should hear of goes to the desktop too.
    [[nodiscard]] bool inBackground() const;
    // The task-bar entry follows the batch's percentage, told only of changes.
    void showTaskbarProgress(qint32 percent);
    void hideTaskbarProgress();
    QString m_elapsedText;        // the elapsed-time panel's text while it blinks
    qint32 m_taskbarPercent = -1; // what the task-bar entry shows; -1 hidden
    QString m_summaryFolder;      // what OpenFolder opens

    // ==== src/gui/wendrow/wendrow_shutdown.cpp: powering off after a batch ====
public:
    // The end of a batch: with "Shutdown after done" the settings are saved and a
    // minute's countdown with Cancel comes before the power-off; with "Close after
    // done" the window closes.
    void afterBatch();
    // A tick of the countdown; the power-off once the minute is up.
    void ShutdownTimerTimer();
    void cancelShutdown();
    [[nodiscard]] bool shutdownPending() const;

    QLabel *m_shutdownBadge = nullptr; // the run display's note that the option is on
    QTimer *m_shutdownTimer = nullptr; // the countdown, 1000 ms
    QDialog *m_shutdownNotice = nullptr;
    QLabel *m_shutdownText = nullptr;
    QPushButton *m_shutdownCancel = nullptr;

private:
    void buildShutdown();
    quint32 m_shutdownStart = 0; // tick of the countdown's start

    // ==== src/gui/wendrow/wendrow_pause.cpp: pause and stop ====
public:
    void PauseClick();
    void StopClick();

    // ==== src/gui/wendrow/wendrow_filesatonce.cpp: how many files run at once ====
public:
    // "Automatic" (0: one per processor) or a number up to the processors.
    qint32 m_filesAtOnce = 0;
    QToolButton *m_filesAtOnceButton = nullptr;
    QMenu *m_filesAtOnceMenu = nullptr;
    void showFilesAtOnce(qint32 files);

private:
    QToolButton *buildFilesAtOnce(QWidget *parent);
    [[nodiscard]] int processors() const;
};
