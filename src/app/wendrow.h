#pragma once

#include "queue/filedata.h"

#include <QMainWindow>
#include <QSet>
#include <QStringList>

#include <optional>

class IFileIntake;
class ISingleInstance;
class QLabel;
class QTabWidget;
class QToolButton;
class QTreeView;
class QueueModel;

// The main window: owns every control, the timers and all run-time state. Its
// handlers are defined by subsystem in the files named in the banners below.
class TWendrow : public QMainWindow
{
    Q_OBJECT
public:
    // Decides before anything else whether another copy runs; a second copy hands
    // pathList over and ends the process inside this constructor.
    TWendrow(ISingleInstance &single, QStringList pathList, QWidget *parent = nullptr);
    ~TWendrow() override;

    // ==== src/app/wendrow.cpp: creation, layout, message bar ====
public:
    void FormCreate();
    void MessagesClick();
    [[nodiscard]] QString messageText() const;
    [[nodiscard]] QueueModel *queueModel() const { return m_queue; }

    QString BaseTitle;

    QTabWidget *Main = nullptr;
    QWidget *FilesPage = nullptr;
    QWidget *Defaults = nullptr; // the "Settings" page
    QTreeView *Queue = nullptr;
    QLabel *Messages = nullptr;

    // Default attributes for newly queued files.
    QToolButton *MonoBit = nullptr;
    QToolButton *PrivateBit = nullptr;
    QToolButton *CopyrightBit = nullptr;
    QToolButton *CopyBit = nullptr;
    QToolButton *OriginalBit = nullptr;
    QToolButton *CRCBit = nullptr;
    QToolButton *DeleteBit = nullptr;
    qint32 DefaultBitrate = 128;
    qint32 DefaultPriority = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QWidget *buildFilesPage();
    QWidget *buildSettingsPage();

    // ==== src/app/wendrow_intake.cpp: hand-off and file intake service ====
public:
    // Ends the process, unless the first copy ended meanwhile and this one took over.
    void SingleAlreadyRunning();
    void wendrowfilesExecuteMacro(const QStringList &msg);
    void wendrowfilesClose();
    void AddFolder(const QString &folder);
    void AddMatching(const QString &folder, const QString &pattern);
    // The command-line paths, sent to this copy's own service.
    void sendOwnPaths();
    void restoreRequested(const QByteArray &activationToken);

private:
    ISingleInstance &Single;
    IFileIntake *m_intake = nullptr;
    QStringList m_pathList;
    quint32 m_addFlags = 0;                        // of the command being carried out
    QSet<std::pair<quint64, quint64>> m_scanChain; // folders the scan is inside

    // ==== src/queue/wendrow_queue.cpp: queueing files ====
public:
    struct QueueResult
    {
        quint32 flags = 0;
        TFileData *record = nullptr; // only when flags is 0
    };
    QueueResult QueueFile(const QString &path);
    void ReportAddResults(quint32 flags);
    void RefreshTotals();

private:
    QueueModel *m_queue = nullptr;
};
