#pragma once

#include "window/startingfolder.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

class IVolumes;
class QCloseEvent;
class QComboBox;
class QFileSystemModel;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTreeView;
class VolumeFolders;

// The target-folder chooser: the local volumes over a tree of the chosen volume's
// folders. Made once and kept hidden between uses; it keeps its last open folder.
// The volumes come from the mount table only: nothing here asks a file system
// about itself, and the folder tree and the folder to open are read off the window's
// thread, so a hung mount never blocks the window.
class TFolderForm : public QDialog
{
    Q_OBJECT
public:
    TFolderForm(IVolumes &volumes, QWidget *parent = nullptr);
    ~TFolderForm() override;

    // Fills Drive from the volumes' local disks, "/" first, and shows the first.
    void FormCreate();
    // The mount points as Drive lists them, for the main window's drives menu.
    [[nodiscard]] QStringList driveRoots() const;

    // Chooses the volume holding the folder (its longest listed mount point) and opens
    // the folder in the tree; a folder that does not exist opens its nearest existing
    // enclosing folder. When the file system does not say within a bound (a dead
    // network mount), the first volume opens instead.
    void openFolder(const QString &folder);
    // How openFolder asks whether a folder is there; tests put in one that hangs.
    void setFolderTest(FolderTest isFolder) { m_isFolder = std::move(isFolder); }
    // The full path of the folder open in the tree, without a trailing "/" except "/".
    [[nodiscard]] QString selectedFolder() const;

    enum class DriveKind
    {
        Fixed,
        Removable,
        Optical,
        Network
    };
    // Told from the mount point alone, by where udisks2, Debian's fstab and autofs put
    // such volumes, so no volume is asked.
    [[nodiscard]] static DriveKind driveKindOf(const QString &mountPoint);
    [[nodiscard]] QIcon driveIcon(DriveKind kind) const;

    QLabel *DriveLabel = nullptr;
    QComboBox *Drive = nullptr;
    QLabel *FolderLabel = nullptr;
    QTreeView *Folder = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Cancel = nullptr;

public Q_SLOTS:
    void OKClick();
    void CancelClick();
    void DriveChange(int index);

public:
    // Esc cancels; every other key goes on to the dialog's own handling.
    void FormKeyPress(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The close box is Cancel.
    void closeEvent(QCloseEvent *event) override;

private:
    void showVolume(const QString &mountPoint, const QString &folder);
    void currentFolderChanged();

    IVolumes &m_volumes;
    QFileSystemModel *m_files = nullptr;
    VolumeFolders *m_folders = nullptr;
    QString m_mountPoint; // of the volume shown
    FolderTest m_isFolder = isExistingFolder;
};
