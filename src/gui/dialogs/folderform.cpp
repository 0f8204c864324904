#include "dialogs/folderform.h"

#include "files/boundedcall.h"
#include "seams/volumes.h"
#include "space/space.h"
#include "window/startingfolder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString rootFolder = u"/"_s;

// Whole components: "/media/disk2" is not under "/media/disk".
bool isAncestorOrSelf(const QString &folder, const QString &path)
{
    return folder == rootFolder || path == folder || path.startsWith(folder + u'/');
}

bool isStrictlyUnder(const QString &path, const QString &folder)
{
    return path != folder && isAncestorOrSelf(folder, path);
}

QString kindDescription(TFolderForm::DriveKind kind)
{
    switch (kind) {
    case TFolderForm::DriveKind::Removable:
        return u"Removable disk"_s;
    case TFolderForm::DriveKind::Optical:
        return u"Optical disc"_s;
    case TFolderForm::DriveKind::Network:
        return u"Network volume"_s;
    case TFolderForm::DriveKind::Fixed:
        break;
    }
    return u"Fixed disk"_s;
}

} // namespace

// One volume of the file system model: its mount point as the one top entry, so the
// volume's own root can be chosen, and the folders below it. Hidden folders are left
// out except those on the way to the folder opened, so a target inside one still
// opens there.
class VolumeFolders : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setScope(const QString &mountPoint, const QString &opened)
    {
        m_mountPoint = mountPoint;
        m_opened = opened;
        invalidateFilter();
    }

protected:
    // The name alone: size, type and date would be read out for every folder.
    bool filterAcceptsColumn(int column, const QModelIndex &) const override { return column == 0; }
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        const QString path = files->filePath(index);
        if (isAncestorOrSelf(path, m_mountPoint))
            return true;
        if (!isStrictlyUnder(path, m_mountPoint))
            return false;
        return !files->fileName(index).startsWith(u'.') || isAncestorOrSelf(path, m_opened);
    }

private:
    QString m_mountPoint = rootFolder;
    QString m_opened = rootFolder;
};

TFolderForm::TFolderForm(IVolumes &volumes, QWidget *parent) : QDialog(parent), m_volumes(volumes)
{
    setObjectName(u"FolderDialog"_s);
    setWindowTitle(u"Select folder"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    DriveLabel = new QLabel(u"&Drive"_s, this);
    DriveLabel->setObjectName(u"DriveLabel"_s);
    Drive = new QComboBox(this);
    Drive->setObjectName(u"Drive"_s);
    DriveLabel->setBuddy(Drive);

    FolderLabel = new QLabel(u"&Folder"_s, this);
    FolderLabel->setObjectName(u"FolderLabel"_s);
    Folder = new QTreeView(this);
    Folder->setObjectName(u"Folder"_s);
    // The tree's own accessible interface does not look for a buddy label.
    Folder->setAccessibleName(u"Folder"_s);
    FolderLabel->setBuddy(Folder);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_files->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    m_folders = new VolumeFolders(this);
    m_folders->setSourceModel(m_files);
    Folder->setModel(m_folders);
    Folder->setHeaderHidden(true);
    Folder->setSelectionMode(QAbstractItemView::SingleSelection);
    Folder->setUniformRowHeights(true);
    Folder->setAnimated(false);
    const QFontMetrics metrics = fontMetrics();
    Folder->setMinimumSize(metrics.averageCharWidth() * 40, metrics.lineSpacing() * 16);
    connect(Folder->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFolderForm::currentFolderChanged);

    OK = new QPushButton(u"OK"_s, this);
    OK->setObjectName(u"OK"_s);
    // Enter chooses the folder, as Enter does in Linux dialogs; Esc cancels.
    OK->setDefault(true);
    Cancel = new QPushButton(u"Cancel"_s, this);
    Cancel->setObjectName(u"Cancel"_s);
    // The box orders the buttons as the desktop does; the clicks are ours.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(OK, QDialogButtonBox::AcceptRole);
    buttons->addButton(Cancel, QDialogButtonBox::RejectRole);
    connect(OK, &QPushButton::clicked, this, &TFolderForm::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &TFolderForm::CancelClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DriveLabel);
    layout->addWidget(Drive);
    layout->addWidget(FolderLabel);
    layout->addWidget(Folder, 1);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Drive, &QComboBox::currentIndexChanged, this, &TFolderForm::DriveChange);
    FormCreate();
}

TFolderForm::~TFolderForm() = default;

void TFolderForm::FormCreate()
{
    const QSignalBlocker quiet(Drive);
    Drive->clear();
    for (const QString &listed : m_volumes.localDisks()) {
        const QString mountPoint = QDir::cleanPath(listed);
        const DriveKind kind = driveKindOf(mountPoint);
        Drive->addItem(driveIcon(kind), mountPoint, mountPoint);
        Drive->setItemData(Drive->count() - 1, kindDescription(kind),
                           Qt::AccessibleDescriptionRole);
    }
    const QString first = Drive->count() > 0 ? Drive->itemText(0) : rootFolder;
    Drive->setCurrentIndex(Drive->count() > 0 ? 0 : -1);
    showVolume(first, first);
}

QStringList TFolderForm::driveRoots() const
{
    QStringList roots;
    for (int i = 0; i < Drive->count(); ++i)
        roots << Drive->itemText(i);
    return roots;
}

void TFolderForm::openFolder(const QString &folder)
{
    const QString wanted = QDir::cleanPath(
        QFileInfo(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath());
    // The tree holds only folders that exist. Asked about the one path alone, off the
    // window's thread; without an answer the dialog starts where it starts when made.
    const QString first = Drive->count() > 0 ? Drive->itemText(0) : rootFolder;
    const QString path = callWithin([wanted, isFolder = m_isFolder] {
                             return nearestExistingFolder(wanted, isFolder);
                         }).value_or(first);
    const QString mountPoint = driveRootOf(path, driveRoots());
    {
        const QSignalBlocker quiet(Drive);
        Drive->setCurrentIndex(Drive->findData(mountPoint));
    }
    showVolume(mountPoint, path);
}

QString TFolderForm::selectedFolder() const
{
    const QModelIndex current = Folder->currentIndex();
    if (!current.isValid())
        return m_mountPoint;
    return m_files->filePath(m_folders->mapToSource(current));
}

void TFolderForm::showVolume(const QString &mountPoint, const QString &folder)
{
    m_mountPoint = mountPoint;
    Folder->setRootIndex({});
    m_folders->setScope(mountPoint, folder);
    m_files->setRootPath(mountPoint);
    // The mount point's parent is the tree's invisible root, leaving the mount point
    // as the one top entry.
    if (mountPoint != rootFolder)
        Folder->setRootIndex(m_folders->mapFromSource(m_files->index(folderPartOf(mountPoint))));
    const QModelIndex target = m_folders->mapFromSource(m_files->index(folder));
    Folder->expand(target); // its subfolders show
    Folder->setCurrentIndex(target);
    Folder->scrollTo(target); // which opens every folder on the way
    currentFolderChanged();
}

void TFolderForm::currentFolderChanged()
{
    // The cell reads only the folder's name; the tree tells the whole path.
    Folder->setAccessibleDescription(selectedFolder());
}

void TFolderForm::DriveChange(int index)
{
    if (index < 0)
        return;
    const QString mountPoint = Drive->itemData(index).toString();
    showVolume(mountPoint, mountPoint);
}

void TFolderForm::OKClick()
{
    accept();
}

void TFolderForm::CancelClick()
{
    reject();
}

void TFolderForm::FormKeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFolderForm::keyPressEvent(QKeyEvent *event)
{
    FormKeyPress(event);
}

void TFolderForm::closeEvent(QCloseEvent *event)
{
    if (isVisible())
        CancelClick();
    event->accept();
}

TFolderForm::DriveKind TFolderForm::driveKindOf(const QString &mountPoint)
{
    const QString path = QDir::cleanPath(mountPoint);
    // Debian's fstab names the optical drive /media/cdrom0 (and /media/cdrom); udisks2
    // mounts hot-plugged media under /media/$USER or /run/media/$USER.
    static const QRegularExpression optical(u"^/media/(cdrom|dvd|cdrw|dvdrw)[0-9]*$"_s);
    if (optical.match(path).hasMatch())
        return DriveKind::Optical;
    if (isStrictlyUnder(path, u"/media"_s) || isStrictlyUnder(path, u"/run/media"_s))
        return DriveKind::Removable;
    // autofs's hosts map.
    if (isStrictlyUnder(path, u"/net"_s))
        return DriveKind::Network;
    return DriveKind::Fixed;
}

QIcon TFolderForm::driveIcon(DriveKind kind) const
{
    switch (kind) {
    case DriveKind::Removable:
        return QIcon::fromTheme(u"drive-removable-media"_s,
                                style()->standardIcon(QStyle::SP_DriveFDIcon));
    case DriveKind::Optical:
        return QIcon::fromTheme(u"media-optical"_s, style()->standardIcon(QStyle::SP_DriveCDIcon));
    case DriveKind::Network:
        return QIcon::fromTheme(
            u"folder-remote"_s,
            QIcon::fromTheme(u"network-server"_s, style()->standardIcon(QStyle::SP_DriveNetIcon)));
    case DriveKind::Fixed:
        break;
    }
    return QIcon::fromTheme(u"drive-harddisk"_s, style()->standardIcon(QStyle::SP_DriveHDIcon));
}
