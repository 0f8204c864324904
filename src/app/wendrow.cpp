/*
 * Builds the main window and joins it to the queue model and the intake service. The constructor
 * settles first which copy this is, then creates the widgets, and only then connects the intake,
 * so its handlers find the controls in place. The Files page shows the queue, the Settings page
 * holds the default attributes as toggles, and the message bar below both is cleared by a click.
 */
#include "app/wendrow.h"

#include "platform/fileintake.h"
#include "platform/singleinstance.h"
#include "queue/queuedelegate.h"
#include "queue/queuemodel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

TWendrow::TWendrow(ISingleInstance &single, QStringList pathList, QWidget *parent)
    : QMainWindow(parent), Single(single), m_pathList(std::move(pathList))
{
    // When this returns, the copy has taken over from one that ended, and construction goes on as
    // for a first copy.
    if (!Single.isFirstCopy())
        SingleAlreadyRunning();

    setWindowTitle(QStringLiteral("Wendrow 2.92"));
    buildWindow();

    m_intake = Single.intake();
    // The service may be null; the window then opens without listening for handed-over paths.
    if (m_intake) {
        connect(m_intake, &IFileIntake::executeMacro, this, &TWendrow::wendrowfilesExecuteMacro);
        connect(m_intake, &IFileIntake::conversationClosed, this, &TWendrow::wendrowfilesClose);
        connect(m_intake, &IFileIntake::restoreRequested, this, &TWendrow::restoreRequested);
    }
    FormCreate();
}

TWendrow::~TWendrow() = default;

void TWendrow::FormCreate()
{
    // Qt falls back to the executable's name here, so the application name must be set before the
    // window is constructed.
    BaseTitle = QCoreApplication::applicationName();
}

void TWendrow::buildWindow()
{
    // Must come before buildFilesPage, which gives this model to the view.
    m_queue = new QueueModel(this);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Main = new QTabWidget(central);
    Main->setObjectName(QStringLiteral("Main"));
    FilesPage = buildFilesPage();
    Defaults = buildSettingsPage();
    Main->addTab(FilesPage, QStringLiteral("Files"));
    Main->addTab(Defaults, QStringLiteral("Settings"));
    layout->addWidget(Main, 1);

    Messages = new QLabel(central);
    Messages->setObjectName(QStringLiteral("Messages"));
    Messages->setFrameShape(QFrame::StyledPanel);
    Messages->setFrameShadow(QFrame::Sunken);
    // Shows characters such as < and & as they stand; automatic detection could take a message for
    // markup.
    Messages->setTextFormat(Qt::PlainText);
    // QLabel has no clicked signal, so eventFilter watches for the mouse release.
    Messages->installEventFilter(this);
    layout->addWidget(Messages);

    setCentralWidget(central);
    Queue->setFocus();
}

QWidget *TWendrow::buildFilesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    Queue = new QTreeView(page);
    Queue->setObjectName(QStringLiteral("Queue"));
    Queue->setAccessibleName(QStringLiteral("Queue"));
    Queue->setRootIsDecorated(false);
    // The view measures one row and uses that height for the others, so the delegate must not vary
    // it.
    Queue->setUniformRowHeights(true);
    Queue->setAllColumnsShowFocus(true);
    Queue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Queue->setSelectionBehavior(QAbstractItemView::SelectRows);
    Queue->setItemDelegate(new QueueDelegate(Queue));
    Queue->setModel(m_queue);
    Queue->header()->setStretchLastSection(true);
    // The header has no sections until the model is set, so this has to follow setModel.
    Queue->header()->resizeSection(QueueModel::NameColumn, 280);
    layout->addWidget(Queue);
    return page;
}

QWidget *TWendrow::buildSettingsPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Defaults"));
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(QStringLiteral("Default file attributes"), page);
    auto *groupLayout = new QVBoxLayout(group);
    auto makeToggle = [group, groupLayout](const char *name, const QString &caption) {
        auto *button = new QToolButton(group);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setCheckable(true);
        button->setAutoRaise(true);
        groupLayout->addWidget(button);
        return button;
    };
    MonoBit = makeToggle("MonoBit", QStringLiteral("Mono output"));
    DeleteBit = makeToggle("DeleteBit", QStringLiteral("Delete source"));
    CRCBit = makeToggle("CRCBit", QStringLiteral("Checksums"));
    PrivateBit = makeToggle("PrivateBit", QStringLiteral("Private bit"));
    CopyrightBit = makeToggle("CopyrightBit", QStringLiteral("Copyright bit"));
    OriginalBit = makeToggle("OriginalBit", QStringLiteral("Original bit"));
    CopyBit = makeToggle("CopyBit", QStringLiteral("Copy bit"));
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

QString TWendrow::messageText() const
{
    return Messages->text();
}

void TWendrow::MessagesClick()
{
    Messages->clear();
}

bool TWendrow::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, since only a mouse event may be read as QMouseEvent.
    // Other buttons go on to the base class.
    if (watched == Messages && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        MessagesClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
