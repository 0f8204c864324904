/*
 * Builds the main window and takes it down again. The constructor looks for an earlier copy, has
 * buildWindow make the controls, connects them, lets FormCreate load the settings and write the
 * first captions, and makes the tag dialog last. The window holds two tabbed pages, with a run
 * panel and a message line below them. Order matters throughout: the model precedes its view,
 * shared menus precede the buttons that open them, and the measuring of the window follows the
 * last control.
 */
#include "wendrow/wendrow.h"

#include "dialogs/idform.h"
#include "encode/progresssample.h"
#include "queue/queuemodel.h"
#include "queue/rowstatus.h"
#include "seams/encoderlauncher.h"
#include "seams/fileintake.h"
#include "seams/singleinstance.h"
#include "space/space.h"
#include "space/textformats.h"
#include "tags/attributes.h"
#include "wendrow/totalscache.h"
#include "widgets/checkbox.h"
#include "widgets/dropdownbutton.h"
#include "widgets/panelstrip.h"
#include "widgets/queuedelegate.h"
#include "widgets/queueview.h"
#include "widgets/togglebutton.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Resources of a static library are registered by hand, outside any namespace.
static void initResources()
{
    // Has to run before the first ":/rows/" icon is used, since a linker may otherwise leave the
    // resource out of the program and the icons would come out empty.
    Q_INIT_RESOURCE(wendrow);
}

namespace {

// Makes a flat tool button that takes the focus by Tab but not by a click, so pressing it with the
// mouse leaves the keyboard where it was, in the queue for instance.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        bool checkable = false)
{
    // A toggle's accessible actions must click it, as its handler listens to clicked().
    QToolButton *button = checkable ? new ToggleButton(parent) : new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The button does not take ownership of the menu, which is why one menu can be given to two
// buttons, as BitrateMenu is.
QToolButton *makeDropDown(QWidget *parent, const char *name, const QString &caption, QMenu *menu)
{
    // Its accessible actions must open the menu, which Qt's own interface does not.
    QToolButton *button = new DropDownButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMenu(menu);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The parent owns the menu; it is empty until entries are added elsewhere.
QMenu *makeMenu(QWidget *parent, const char *name)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    // An entry chosen through the accessibility tree leaves its menu open otherwise.
    QObject::connect(menu, &QMenu::triggered, menu, &QWidget::hide);
    return menu;
}

// The interval is in milliseconds. The timer is returned stopped, so whoever needs its ticks must
// start it.
QTimer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    return timer;
}

// The accessible name is passed apart from the label's caption, which carries an "&" for its
// mnemonic.
QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(accessibleName);
    return edit;
}

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new CheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The label of a field, whose mnemonic gives the field the focus.
QLabel *makeBuddy(QWidget *parent, const QString &caption, QWidget *field)
{
    // The mnemonic comes from the "&" in the caption: "E&ncoder" makes Alt+N jump to the field. A
    // caption without one gives no shortcut.
    auto *label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

} // namespace

// TotalsCache is a nested type defined in its own header, which has to be included here because
// make_unique needs the complete type.
TWendrow::TWendrow(const WendrowSeams &seams, QStringList pathList, QWidget *parent)
    : QMainWindow(parent), m_seams(seams), m_pathList(std::move(pathList)),
      m_totalsCache(std::make_unique<TotalsCache>())
{
    // Asked before any control is made, so SingleAlreadyRunning cannot use the window's widgets.
    // If it returns, construction carries on as for a first copy.
    if (!m_seams.single->isFirstCopy())
        SingleAlreadyRunning();

    setWindowTitle(u"Wendrow 2.92"_s);
    buildWindow();

    // The intake may be null; the window then simply goes without these three connections.
    m_intake = m_seams.single->intake();
    if (m_intake) {
        connect(m_intake, &IFileIntake::executeMacro, this, &TWendrow::wendrowfilesExecuteMacro);
        connect(m_intake, &IFileIntake::conversationClosed, this, &TWendrow::wendrowfilesClose);
        connect(m_intake, &IFileIntake::restoreRequested, this, &TWendrow::restoreRequested);
    }
    // These listen to clicked(), which setChecked() does not emit, so code can show a button as
    // pressed without setting off its action. For a checkable button the handler runs after the
    // state has flipped.
    connect(Encode, &QToolButton::clicked, this, &TWendrow::EncodeClick);
    connect(Stop, &QToolButton::clicked, this, &TWendrow::StopClick);
    connect(Pause, &QToolButton::clicked, this, &TWendrow::PauseClick);
    connect(Open, &QToolButton::clicked, this, &TWendrow::OpenClick);
    connect(PathButton, &QToolButton::clicked, this, &TWendrow::PathButtonClick);
    connect(OutFolderButton, &QToolButton::clicked, this, &TWendrow::OutFolderButtonClick);
    connect(ClearFolder, &QToolButton::clicked, this, &TWendrow::ClearFolderClick);
    connect(OpenFolder, &QToolButton::clicked, this, &TWendrow::OpenFolderClick);
    connect(SettingsTimer, &QTimer::timeout, this, &TWendrow::SettingsTimerTimer);
    buildJobList();
    // One handler serves three boxes. As it hangs on clicked(), a box set by code does not call
    // it; only the user's click, or click() itself, does.
    for (QCheckBox *toggle : {RegistryButton, OffSpace, OffOverWrite})
        connect(toggle, &QCheckBox::clicked, this, &TWendrow::RegistryButtonClick);
    buildPathFields();
    // Comes after buildWindow because it writes to Selector and TotalBar, and before
    // fillDrivesMenu because it takes the free space of the root while that menu is still empty.
    FormCreate();
    QStringList disks;
    // Brings the paths to one spelling: "/mnt/music/" becomes "/mnt/music", while "/" stays as it
    // is.
    for (const QString &disk : m_seams.volumes->localDisks())
        disks << QDir::cleanPath(disk);
    fillDrivesMenu(disks);
    // The dialog is this window's child, so Qt deletes it in the base class destructor, after this
    // class's own members are gone. That is why its destructor first drops the validators that
    // would ask the window for a width.
    IDForm = new TIDForm(*this);
    IDForm->FormCreate();
}

// Runs while the controls still exist; as children they are deleted afterwards by the base class.
// It must stay in this source file, where TotalsCache is complete and its unique_ptr can delete
// it.
TWendrow::~TWendrow()
{
    // Stop accepting drops before the controls go.
    setAcceptDrops(false);
    // A path field losing the focus while the window is torn down is no typed path.
    BladePath->disconnect(this);
    // Passing just the receiver drops all connections from the field to this window, whichever
    // signal they use, lambdas with the window as context included.
    OutputFolder->disconnect(this);
}

// Called once by the constructor when the controls stand. Settings are loaded before the Selector
// caption is written, so the caption matches the EstimateMode in force by then.
void TWendrow::FormCreate()
{
    FirstPaintPending = 1;
    setAcceptDrops(true);
    installApplicationHooks();
    installShortcuts();
    connect(m_queue, &QAbstractItemModel::dataChanged, this, &TWendrow::announceStatus);
    AppMinimized = 0;
    // Read once, so the application name must be set before the window is made; a later change
    // would not reach BaseTitle.
    BaseTitle = QCoreApplication::applicationName();
    m_applicationTitle = BaseTitle;
    LoadSettings();
    // Any nonzero mode counts as 1, which keeps the index within the two names used here.
    Selector->setText(attributeCaption(EstimateModeNames[EstimateMode ? 1 : 0]));
    QueueChange(); // nothing selected yet
    // The drives menu is still empty: the free space of the root file system.
    TotalBar->setText(1, diskFreeOfRoot(*m_seams.volumes, u"/"_s).text);
}

void TWendrow::buildWindow()
{
    initResources();
    // Made before the Files page, which hands it to the view; the window owns it.
    m_queue = new QueueModel(this);
    // The delegate of the queue gets this list's address, not a copy, and an icon can be told only
    // by its position. Keep the order: waiting, three encoding pictures, finished, id3, failed.
    Wav2mp3 = {QIcon(u":/rows/waiting.svg"_s),   QIcon(u":/rows/encoding1.svg"_s),
               QIcon(u":/rows/encoding2.svg"_s), QIcon(u":/rows/encoding3.svg"_s),
               QIcon(u":/rows/finished.svg"_s),  QIcon(u":/rows/id3.svg"_s),
               QIcon(u":/rows/failed.svg"_s)};
    buildBatch();
    // Ten ticks a second once started, against two a second for ScrollTimer below.
    SettingsTimer = makeTimer(this, "SettingsTimer", 100);
    ScrollTimer = makeTimer(this, "ScrollTimer", 500);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Main = new QTabWidget(central);
    Main->setObjectName(u"Main"_s);
    FilesPage = buildFilesPage();
    // Its drop-downs take BitrateMenu and PrioMenu as they stand, and the Files page makes both.
    // Built the other way round, they would get pointers not yet set.
    Defaults = buildSettingsPage();
    Main->addTab(FilesPage, tr("Files"));
    Main->addTab(Defaults, tr("Settings"));
    // The tabs have the only stretch in this column, so extra height goes to them while the panels
    // below keep theirs.
    layout->addWidget(Main, 1);

    // Sits outside the tabs, so the run buttons and the progress stay in view on either page.
    MinPanel = buildMinPanel();
    layout->addWidget(MinPanel);
    buildShutdown();

    Panel4 = new QWidget(central);
    Panel4->setObjectName(u"Panel4"_s);
    auto *messageLayout = new QHBoxLayout(Panel4);
    messageLayout->setContentsMargins(2, 0, 2, 2);
    Messages = new QLabel(Panel4);
    Messages->setObjectName(u"Messages"_s);
    Messages->setFrameShape(QFrame::Panel);
    Messages->setFrameShadow(QFrame::Sunken);
    // A folder or file name may contain "<" or "&"; as plain text it appears letter for letter and
    // is not read as markup.
    Messages->setTextFormat(Qt::PlainText);
    Messages->setMinimumWidth(1); // long folder paths must not widen the window
    Messages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Messages->installEventFilter(this);
    messageLayout->addWidget(Messages);
    OpenFolder = new QToolButton(Panel4);
    OpenFolder->setObjectName(u"OpenFolder"_s);
    OpenFolder->setText(tr("Open folder"));
    OpenFolder->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Hidden at first, so the message has the whole line until the button is shown.
    OpenFolder->hide();
    messageLayout->addWidget(OpenFolder);
    layout->addWidget(Panel4);

    setCentralWidget(central);
    buildAttributeMenus();
    buildEditingMenus();
    // Asks the layout for its smallest size, so a control or menu caption added after this call
    // would not be counted.
    fitWindowSize();
    Queue->setFocus();
}

// The page is made without a parent; addTab gives it one. Besides the queue and its strips it
// makes the five menus, two of which the Settings page uses as well.
QWidget *TWendrow::buildFilesPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"FilesPage"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto *queue = new QueueView(page);
    queue->setPlaceholderText(tr("Drop audio files or folders here, or press Add"));
    Queue = queue;
    Queue->setObjectName(u"Queue"_s);
    //: The list of files to encode (a noun)
    Queue->setAccessibleName(tr("Queue"));
    Queue->setRootIsDecorated(false);
    // The view takes the height of one row for all, which spares it measuring a long queue. A
    // delegate giving rows different heights would break the layout.
    Queue->setUniformRowHeights(true);
    // Scroll bar actions are the user's: the wheel, the arrows, the slider.
    connect(Queue->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &TWendrow::noteUserScroll);
    Queue->setAllColumnsShowFocus(true);
    Queue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Queue->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not take ownership of a delegate set on it; naming Queue as the parent is what
    // gets it deleted.
    Queue->setItemDelegate(new QueueDelegate(&Wav2mp3, Queue));
    // Must come before the resize modes below: the header has no sections until the model brings
    // its columns, and QHeaderView asserts on a section that does not exist.
    Queue->setModel(m_queue);
    // The names take the free width; the files of one album differ at their ends,
    // so a name too long is cut in its middle.
    Queue->setTextElideMode(Qt::ElideMiddle);
    QHeaderView *header = Queue->header();
    // Left on, the last section would stretch as well and take width meant for the names.
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QueueModel::NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(QueueModel::StatusColumn, QHeaderView::Interactive);
    // Measured from a sample status in the current font, plus 24 pixels of room. This is only a
    // starting width, since an Interactive section can be dragged by the user.
    header->resizeSection(QueueModel::StatusColumn,
                          Queue->fontMetrics().horizontalAdvance(shownStatus(completedText(0))) +
                              24);
    layout->addWidget(Queue, 1);

    // Six panels known by position, counted from 0: channels, sample rate, sample size, play time,
    // source size, MP3 size. Inserting one shifts the numbers of those behind it.
    WaveBar = new PanelStrip(
        u"WaveBar"_s,
        {{QString(), {channelName(2)}, Qt::AlignCenter, false, tr("Channels")},
         {QString(),
          {u"44100Hz"_s, u"176400\u219244100Hz"_s},
          Qt::AlignCenter,
          false,
          tr("Sample rate")},
         {QString(), {u"24-bit"_s, u"0000"_s}, Qt::AlignCenter, false, tr("Sample size")},
         {QString(), {u"9999:59"_s}, Qt::AlignCenter, false, tr("Play time")},
         {QString(),
          {dataSizeText(999.9e6), dataSizeText(999)},
          Qt::AlignRight | Qt::AlignVCenter,
          false,
          tr("Source size")},
         {QString(),
          {dataSizeText(999.9e6), dataSizeText(999)},
          Qt::AlignRight | Qt::AlignVCenter,
          true,
          tr("MP3 size")}},
        page);
    layout->addWidget(WaveBar);

    // The menus belong to the window and not to this page, as buttons elsewhere open some of them
    // too.
    BitrateMenu = makeMenu(this, "BitrateMenu");
    PrioMenu = makeMenu(this, "PrioMenu");
    BitsMenu = makeMenu(this, "BitsMenu");
    EstMenu = makeMenu(this, "EstMenu");
    DrivesMenu = makeMenu(this, "DrivesMenu");
    m_drives = new QActionGroup(this);
    // At most one drive can be checked; choosing another unchecks the one before.
    m_drives->setExclusive(true);

    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    Mp3BitrateButton = makeDropDown(page, "Mp3BitrateButton", u"320kbps"_s, BitrateMenu);
    Mp3PrioButton = makeDropDown(page, "Mp3PrioButton", shownPriorityName(5), PrioMenu);
    // The text is looked up in the "Attributes" context, where tr() would search under this class,
    // so its translation must be filed there.
    Mp3BitsButton = makeDropDown(
        page, "Mp3BitsButton",
        QCoreApplication::translate("Attributes", "Attributes : %1").arg(u" mds  proc"_s),
        BitsMenu);
    IDButton = makeButton(page, "IDButton", tr("ID3"));
    // With nothing selected two of them have no caption; the description still
    // says what they are.
    Mp3BitrateButton->setAccessibleDescription(tr("Bit rate of the selected files"));
    Mp3PrioButton->setAccessibleDescription(tr("Encoder priority of the selected files"));
    Mp3BitsButton->setAccessibleDescription(tr("Attributes of the selected files"));
    IDButton->setAccessibleDescription(tr("ID3 tag of the selected file"));
    for (QToolButton *b : {Mp3BitrateButton, Mp3PrioButton, Mp3BitsButton, IDButton}) {
        // A new window has no selected file for these four to act on, so they start disabled.
        b->setEnabled(false);
        row->addWidget(b);
    }
    // The spare width goes here, which keeps the file buttons at the left and the disk figures at
    // the right.
    row->addStretch(1);
    DriveButton = makeDropDown(page, "DriveButton", tr("Required and free"), DrivesMenu);
    row->addWidget(DriveButton);
    // Panel 0 is the required space, panel 1 the free space that FormCreate fills. The functions
    // turn a figure into what is displayed: "0mb" appears as dataSizeText(0), any other required
    // figure unchanged, and a free figure goes through freeSpaceShown.
    TotalBar = new PanelStrip(
        u"TotalBar"_s,
        {{u"0mb"_s,
          {dataSizeText(999.9e9), dataSizeText(999)},
          Qt::AlignRight | Qt::AlignVCenter,
          false,
          //: The disk space the batch needs
          tr("Required"),
          [](const QString &figure) { return figure == u"0mb" ? dataSizeText(0) : figure; }},
         {QString(),
          {freeSpaceShown(u"> 9999999mb"_s), freeSpaceShown(u"> 999999mb"_s),
           freeSpaceShown(u"Unknown"_s)},
          Qt::AlignRight | Qt::AlignVCenter,
          false,
          //: The free disk space
          tr("Free"),
          [](const QString &figure) { return freeSpaceShown(figure); }}},
        page);
    row->addWidget(TotalBar);
    layout->addLayout(row);
    return page;
}

QWidget *TWendrow::buildSettingsPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"Defaults"_s);
    auto *layout = new QVBoxLayout(page);

    // The two paths are typed or pasted as well as chosen; the Browse buttons stand
    // in one column.
    auto *paths = new QGridLayout;
    paths->setHorizontalSpacing(8);
    // Only the field column grows with the window. Captions stand in column 0, Browse in 2, and
    // column 3 holds the version on the first line and Clear on the second.
    paths->setColumnStretch(1, 1);
    BladePath = makeEdit(page, "BladePath", tr("Encoder path"));
    // A bare program name without a folder, in place until another path is set.
    BladePath->setText(u"bladeenc"_s);
    BEVersion = new QLabel(page);
    BEVersion->setObjectName(u"BEVersion"_s);
    BEVersion->setAccessibleName(tr("Encoder version"));
    // Fixed, so a version text never moves the fields beside it.
    BEVersion->setFixedWidth(BEVersion->fontMetrics().horizontalAdvance(u"v 00.00"_s) + 4);
    PathButton = makeButton(page, "PathButton", tr("Browse…"));
    PathButton->setAccessibleDescription(tr("Choose the encoder program"));
    paths->addWidget(makeBuddy(page, tr("E&ncoder"), BladePath), 0, 0);
    paths->addWidget(BladePath, 0, 1);
    paths->addWidget(PathButton, 0, 2);
    paths->addWidget(BEVersion, 0, 3);

    OutputFolder = makeEdit(page, "OutputFolder", tr("Target folder"));
    OutputFolder->setPlaceholderText(tr("Beside each source"));
    // Checkable, unlike the encoder's Browse button: a click flips it by itself before
    // OutFolderButtonClick runs, so its look has to be set again wherever the flip is not wanted.
    OutFolderButton = makeButton(page, "OutFolderButton", tr("Browse…"), true);
    OutFolderButton->setAccessibleDescription(tr("Choose the target folder"));
    //: Empties the target folder field
    ClearFolder = makeButton(page, "ClearFolder", tr("Clear"));
    ClearFolder->setAccessibleDescription(tr("Leave each MP3 beside its source"));
    paths->addWidget(makeBuddy(page, tr("&Target folder"), OutputFolder), 1, 0);
    paths->addWidget(OutputFolder, 1, 1);
    paths->addWidget(OutFolderButton, 1, 2);
    paths->addWidget(ClearFolder, 1, 3);
    layout->addLayout(paths);
    // Buttons of a dialog page, not of a tool bar.
    for (QToolButton *b : {PathButton, OutFolderButton, ClearFolder})
        b->setAutoRaise(false);

    auto *groups = new QHBoxLayout;
    auto *attributes = new QGroupBox(tr("Default file attributes"), page);
    attributes->setObjectName(u"AttributesGroup"_s);
    auto *attrLayout = new QVBoxLayout(attributes);
    auto *menus = new QFormLayout;
    // Opens the same menu as Mp3BitrateButton, so an entry alone does not tell whether the
    // selected files or the default is meant. Priority shares PrioMenu in the same way.
    Bitrate = makeDropDown(attributes, "Bitrate", u"128kbps"_s, BitrateMenu);
    Priority = makeDropDown(attributes, "Priority", shownPriorityName(2), PrioMenu);
    QToolButton *filesAtOnce = buildFilesAtOnce(attributes);
    // Fields of a form: framed, so they read as choices, not as labels.
    for (QToolButton *b : {Bitrate, Priority, filesAtOnce}) {
        b->setAutoRaise(false);
        // One minimum for the three, from the text "320kbps" in the button's font plus 36 pixels
        // for the frame and arrow, so short captions do not leave them uneven.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(u"320kbps"_s) + 36);
    }
    menus->addRow(makeBuddy(attributes, tr("Bit &rate"), Bitrate), Bitrate);
    menus->addRow(makeBuddy(attributes, tr("Pri&ority"), Priority), Priority);
    menus->addRow(makeBuddy(attributes, tr("&Files at once"), filesAtOnce), filesAtOnce);
    attrLayout->addLayout(menus);
    MonoBit = makeCheckBox(attributes, "MonoBit", tr("Produce mono"));
    DeleteBit = makeCheckBox(attributes, "DeleteBit", tr("Delete source"));
    CRCBit = makeCheckBox(attributes, "CRCBit", tr("Checksums"));
    PrivateBit = makeCheckBox(attributes, "PrivateBit", tr("Private bit"));
    CopyrightBit = makeCheckBox(attributes, "CopyrightBit", tr("Copyright bit"));
    OriginalBit = makeCheckBox(attributes, "OriginalBit", tr("Original bit"));
    CopyBit = makeCheckBox(attributes, "CopyBit", tr("Copy bit"));
    // The encoding on the left, the MP3 header's bits on the right.
    auto *checks = new QGridLayout;
    // The position in a list is the grid row. With three boxes here and four on the right, the
    // last cell of the left column stays empty.
    const QList<QCheckBox *> left{MonoBit, DeleteBit, CRCBit};
    const QList<QCheckBox *> right{PrivateBit, CopyrightBit, OriginalBit, CopyBit};
    for (int i = 0; i < left.size(); ++i)
        checks->addWidget(left[i], i, 0);
    for (int i = 0; i < right.size(); ++i)
        checks->addWidget(right[i], i, 1);
    attrLayout->addLayout(checks);
    attrLayout->addStretch(1);
    // Attributes and options share the spare width three to two.
    groups->addWidget(attributes, 3);

    auto *options = new QGroupBox(tr("Other options"), page);
    options->setObjectName(u"OptionsGroup"_s);
    auto *optLayout = new QVBoxLayout(options);
    OffOverWrite = makeCheckBox(options, "OffOverWrite", tr("Turn off overwrite check"));
    OffSpace = makeCheckBox(options, "OffSpace", tr("Turn off space check"));
    CloseProg = makeCheckBox(options, "CloseProg", tr("Close after done"));
    ShutDown = makeCheckBox(options, "ShutDown", tr("Shutdown after done"));
    SaveListButton = makeCheckBox(options, "SaveListButton", tr("Save unfinished job"));
    RegistryButton = makeCheckBox(options, "RegistryButton", tr("File manager menu"));
    KeepFolders = makeCheckBox(options, "KeepFolders", tr("Keep folder structure"));
    // The one option switched on here; the settings are loaded later, in FormCreate, and can still
    // change it.
    KeepFolders->setChecked(true);
    SkipEncoded = makeCheckBox(options, "SkipEncoded", tr("Skip files already encoded"));
    for (QCheckBox *b : {OffOverWrite, OffSpace, CloseProg, ShutDown, SaveListButton,
                         RegistryButton, KeepFolders, SkipEncoded})
        optLayout->addWidget(b);
    optLayout->addStretch(1);
    // At most one of the two, both may be off.
    for (QCheckBox *b : {CloseProg, ShutDown})
        connect(b, &QCheckBox::toggled, this, [this, b](bool on) {
            // Checking CloseProg unchecks ShutDown, whose own toggled(false) then ends at this
            // test, so the two do not call each other in circles. With toggled() the rule also
            // holds for boxes set by code.
            if (on)
                (b == CloseProg ? ShutDown : CloseProg)->setChecked(false);
        });
    groups->addWidget(options, 2);
    // The groups take the spare height, and the failure and tag settings below keep their own.
    layout->addLayout(groups, 1);
    layout->addWidget(buildFailureSettings(page));
    layout->addWidget(buildTagSettings(page));

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    ResetButton = makeButton(page, "ResetButton", tr("Restore defaults"));
    ResetButton->setAutoRaise(false);
    ResetButton->setToolTip(tr("Hold for three seconds to forget every setting"));
    // A hold has to be timed from press to release, which clicked() does not tell, so the window
    // watches the button's events itself.
    ResetButton->installEventFilter(this);
    bottom->addWidget(ResetButton);
    layout->addLayout(bottom);
    // The search goes through all levels of the page, so it also reaches tool buttons made by the
    // helpers called above. It has to stay last: a button added after it would keep the default
    // style.
    for (QToolButton *b : page->findChildren<QToolButton *>())
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return page;
}

QWidget *TWendrow::buildMinPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"MinPanel"_s);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);

    SpeedBar1 = new QFrame(panel);
    SpeedBar1->setObjectName(u"SpeedBar1"_s);
    // The cast is sound only because a QFrame was made for this member just above; change the two
    // together.
    static_cast<QFrame *>(SpeedBar1)->setFrameShape(QFrame::StyledPanel);
    SpeedBar1->installEventFilter(this);
    auto *bar = new QHBoxLayout(SpeedBar1);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    Open = makeButton(SpeedBar1, "Open", tr("&Add"));
    // Encode, Stop and Pause are toggles that stay down to show a state; Add and Bye are plain
    // buttons.
    Encode = makeButton(SpeedBar1, "Encode", tr("&Encode"), true);
    Stop = makeButton(SpeedBar1, "Stop", tr("&Stop"), true);
    Pause = makeButton(SpeedBar1, "Pause", tr("&Pause"), true);
    Bye = makeButton(SpeedBar1, "Bye", tr("&Bye"));
    const std::pair<QToolButton *, const char *> icons[] = {{Open, "list-add"},
                                                            {Encode, "media-playback-start"},
                                                            {Stop, "media-playback-stop"},
                                                            {Pause, "media-playback-pause"},
                                                            {Bye, "application-exit"}};
    for (const auto &[button, icon] : icons) {
        // A theme without this name gives an empty icon; the caption beside it still says what the
        // button does.
        button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The same minimum for all five, from the word "Encode" plus 40 pixels for icon and
        // margins; a longer translated caption may still widen its own button.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(tr("Encode")) + 40);
        bar->addWidget(button);
    }
    bar->addStretch(1);
    // Pressing Encode releases Stop and the other way round. In an exclusive group, a click on the
    // button already down leaves it down. Pause is kept out of the group so that it can be down
    // together with Encode.
    m_runGroup = new QButtonGroup(this);
    m_runGroup->addButton(Encode);
    m_runGroup->addButton(Stop);
    m_runGroup->setExclusive(true);
    // No batch runs yet, so there is nothing to stop or pause.
    Stop->setEnabled(false);
    Pause->setEnabled(false);
    connect(Bye, &QToolButton::clicked, this, &TWendrow::ByeClick);
    layout->addWidget(SpeedBar1);

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    auto *figures = new QHBoxLayout;
    figures->setSpacing(2);
    // Reads on into the Selector button behind it, as in "1 of 12 Estimated time for batch", so
    // the strip and the button must stay side by side in this order.
    AllBar1 = new PanelStrip(u"AllBar1"_s,
                             {{u"000"_s, {u"00000"_s}, right, false, tr("Current file")},
                              //: Between the current file's number and the queue's length
                              {tr("of"), {}, Qt::AlignCenter},
                              {u"000"_s, {u"00000"_s}, right, false, tr("Files in the queue")},
                              //: Followed by a menu: "current" (file) or "batch"
                              {tr("Estimated time for"), {}, Qt::AlignCenter}},
                             panel);
    figures->addWidget(AllBar1);
    Selector = makeDropDown(panel, "Selector", attributeCaption(EstimateModeNames[1]), EstMenu);
    Selector->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button starts with the second mode's caption, so room for the first is reserved as well,
    // plus 24 pixels for the arrow and margins.
    Selector->setMinimumWidth(
        Selector->fontMetrics().horizontalAdvance(attributeCaption(EstimateModeNames[0])) + 24);
    figures->addWidget(Selector);
    AllBar2 = new PanelStrip(u"AllBar2"_s,
                             {{u"00:00:00"_s, {u"000:00:00"_s}, right, false, tr("Remaining time")},
                              {tr("Speed"), {}, Qt::AlignCenter},
                              {speedFigure(0), {u"000.00x"_s}, right, true, tr("Speed")}},
                             panel);
    // Takes the spare width of the line; the strip and button before it keep their size.
    figures->addWidget(AllBar2, 1);
    layout->addLayout(figures);

    AllBar3 = new PanelStrip(u"AllBar3"_s,
                             {{tr("Elapsed time"), {}, Qt::AlignCenter},
                              {u"00:00:00"_s, {u"000:00:00"_s}, right, false, tr("Elapsed time")},
                              {QString(), {}, Qt::AlignCenter},
                              {QString(), {}, Qt::AlignCenter, true},
                              {u"0%"_s, {u"100%"_s}, right, false, tr("Batch done")}},
                             panel);
    // Panel 2 is only a gap, at least four pixels wide and without a frame, between the elapsed
    // time and the progress bar.
    AllBar3->panel(2)->setFrameShape(QFrame::NoFrame);
    AllBar3->panel(2)->setMinimumWidth(4);
    // The progress bar lies over the fourth panel.
    Completed = new QProgressBar(AllBar3->panel(3));
    Completed->setObjectName(u"Completed"_s);
    Completed->setAccessibleName(tr("Batch progress"));
    // The value is a percentage, the same scale as the "0%" panel beside it, which is why the bar
    // shows no text of its own.
    Completed->setRange(0, 100);
    Completed->setValue(0);
    Completed->setTextVisible(false);
    auto *overlay = new QHBoxLayout(AllBar3->panel(3));
    // The one-pixel margin leaves the panel's frame visible round the bar.
    overlay->setContentsMargins(1, 1, 1, 1);
    overlay->addWidget(Completed);
    layout->addWidget(AllBar3);
    return panel;
}

void TWendrow::fitWindowSize()
{
    // The design size, or more where the desktop's fonts need it, as the smallest;
    // the queue and the message bar take whatever the user adds.
    const QSize hint = centralWidget()->minimumSizeHint();
    const QSize design = designSize();
    // Width and height are chosen separately: with a hint of 620 by 400 and a design size of 560
    // by 440, the window becomes 620 by 440.
    const QSize fitted(qMax(hint.width(), design.width()), qMax(hint.height(), design.height()));
    m_fittedSize = fitted;
    // The fitted size is both the lower limit and the opening size, so the user can enlarge the
    // window from here but not shrink it.
    setMinimumSize(fitted);
    resize(fitted);
}
