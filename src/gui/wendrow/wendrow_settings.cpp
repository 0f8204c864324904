#include "wendrow/wendrow.h"

#include "encode/encoderargs.h"
#include "encode/encoderpath.h"
#include "encode/encoderversion.h"
#include "files/boundedcall.h"
#include "seams/filechooser.h"
#include "seams/settingsstore.h"
#include "seams/shellverb.h"
#include "settings/storedvalues.h"
#include "tags/attributes.h"
#include "tags/id3v2.h"
#include "widgets/checkbox.h"
#include "window/placement.h"
#include "window/startingfolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

struct EncoderAnswer
{
    bool found = false;
    QString version; // empty: not an encoder of ours
};

} // namespace

void TWendrow::LoadSettings()
{
    ISettingsStore &s = *m_seams.settings;
    // As it was opened, before a write below replaces a damaged file.
    const ISettingsStore::ReadState read = s.readState();
    const std::pair<QCheckBox *, const char16_t *> defaults[] = {
        {CRCBit, u"CRC"},           {DeleteBit, u"Delete"},       {MonoBit, u"Mono"},
        {PrivateBit, u"Private"},   {CopyrightBit, u"Copyright"}, {CopyBit, u"Copy"},
        {OriginalBit, u"Original"}, {CloseProg, u"Close"},        {ShutDown, u"Shutdown"}};
    for (const auto &[toggle, name] : defaults)
        toggle->setChecked(readOnOff(s, QString::fromUtf16(name), false));
    EstimateMode = readOnOff(s, u"Selector"_s, true) ? 1 : 0;
    SaveListButton->setChecked(readOnOff(s, u"Savelist"_s, false));
    OutputFolder->setText(readText(s, u"Output"_s, QString()));
    m_checkedTarget = OutputFolder->text();

    bool bitrateCorrected = false;
    DefaultBitrate = readDefaultBitrate(s, &bitrateCorrected);
    if (bitrateCorrected) {
        writeInteger(s, u"Bitrate"_s, 128);
        (void)syncSettings();
    }
    Bitrate->setText(QString::number(DefaultBitrate) + u"kbps");
    // A priority no menu entry names would reach the encoder as "Normal" and show
    // no caption; the default is the safe reading.
    DefaultPriority = readDefaultPriority(s);
    Priority->setText(shownPriorityName(DefaultPriority));
    showFilesAtOnce(readInteger(s, u"FilesAtOnce"_s, 0));

    // The size the user gave it, never below what its controls need.
    const QSize size(readInteger(s, u"Width"_s, m_fittedSize.width()),
                     readInteger(s, u"Height"_s, m_fittedSize.height()));
    resize(size.expandedTo(m_fittedSize));
    // Centred on the screen that holds the window on a first start. A stored place
    // is taken as it is while it is on a screen; one left on a monitor that has
    // gone comes back into view.
    const QRect screenArea = screen() ? screen()->geometry() : QRect(0, 0, 0, 0);
    const QSize outer = frameGeometry().size();
    const int top =
        readInteger(s, u"Top"_s, screenArea.top() + (screenArea.height() - outer.height()) / 2);
    const int left =
        readInteger(s, u"Left"_s, screenArea.left() + (screenArea.width() - outer.width()) / 2);
    QList<QRect> areas;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *each : screens)
        areas << each->availableGeometry();
    move(placeOnScreen(QRect(QPoint(left, top), outer), areas,
                       screens.indexOf(QGuiApplication::primaryScreen())));

    BladePath->setText(readText(s, u"BladePath"_s, u"bladeenc"_s));
    m_checkedEncoder = BladePath->text();
    ProbeEncoderVersion();
    RegistryButton->setChecked(readOnOff(s, u"Shell"_s, false));
    OffSpace->setChecked(readOnOff(s, u"OffSpace"_s, false));
    OffOverWrite->setChecked(readOnOff(s, u"OffOverWrite"_s, false));
    setId3v2Version(id3v2VersionOf(readInteger(s, u"Id3v2"_s, qint32(Id3v2Version::V24))));
    m_coverArtButton->setChecked(readOnOff(s, u"OffCoverArt"_s, false));
    KeepFolders->setChecked(readOnOff(s, u"KeepFolders"_s, true));
    SkipEncoded->setChecked(readOnOff(s, u"SkipEncoded"_s, false));
    // A number no choice names is the safe reading: the batch stops.
    setFailurePolicy(readInteger(s, u"OnFailure"_s, 0) == 1 ? FailurePolicy::GoOn
                                                            : FailurePolicy::StopBatch);

    // Said once, at the start; a reset reloads without saying it again.
    if (read != ISettingsStore::ReadState::Whole && !m_settingsReadSaid) {
        m_settingsReadSaid = true;
        Messages->setText(read == ISettingsStore::ReadState::Damaged
                              ? tr("Some settings could not be read and have their defaults; "
                                   "the old file is kept as Wendrow.conf.bad")
                              : tr("The settings file is not a regular file: settings are "
                                   "neither read nor saved"));
    }
}

bool TWendrow::syncSettings()
{
    if (m_seams.settings->sync())
        return true;
    // What was set stays in the store, so the next save tries it again.
    //: %1 is why, as the system says it
    Messages->setText(tr("Settings could not be saved: %1").arg(m_seams.settings->syncError()));
    return false;
}

void TWendrow::SaveSettings()
{
    ISettingsStore &s = *m_seams.settings;
    const std::pair<QCheckBox *, const char16_t *> toggles[] = {
        {CRCBit, u"CRC"},         {DeleteBit, u"Delete"},       {MonoBit, u"Mono"},
        {CopyBit, u"Copy"},       {CopyrightBit, u"Copyright"}, {OriginalBit, u"Original"},
        {PrivateBit, u"Private"}, {CloseProg, u"Close"},        {ShutDown, u"Shutdown"}};
    for (const auto &[toggle, name] : toggles)
        writeOnOff(s, QString::fromUtf16(name), toggle->isChecked());
    writeOnOff(s, u"Selector"_s, EstimateMode != 0);
    writeOnOff(s, u"Savelist"_s, SaveListButton->isChecked());
    writeInteger(s, u"Bitrate"_s, DefaultBitrate);
    writeInteger(s, u"Priority"_s, DefaultPriority);
    // A Wayland client never learns where its window is; the place kept from an
    // X11 session is left as it was.
    if (QGuiApplication::platformName() != u"wayland") {
        const QPoint place = pos();
        writeInteger(s, u"Top"_s, place.y());
        writeInteger(s, u"Left"_s, place.x());
    }
    const QSize size = fullSize();
    writeInteger(s, u"Width"_s, size.width());
    writeInteger(s, u"Height"_s, size.height());
    writeOnOff(s, u"Shell"_s, RegistryButton->isChecked());
    writeOnOff(s, u"OffSpace"_s, OffSpace->isChecked());
    writeOnOff(s, u"OffOverwrite"_s, OffOverWrite->isChecked());
    writeOnOff(s, u"KeepFolders"_s, KeepFolders->isChecked());
    writeOnOff(s, u"SkipEncoded"_s, SkipEncoded->isChecked());
    writeText(s, u"Output"_s, OutputFolder->text());
    writeInteger(s, u"Id3v2"_s, qint32(id3v2Version()));
    writeOnOff(s, u"OffCoverArt"_s, !coverArtOn());
    writeInteger(s, u"FilesAtOnce"_s, m_filesAtOnce);
    writeInteger(s, u"OnFailure"_s, failurePolicy() == FailurePolicy::GoOn ? 1 : 0);
    // The last chance to keep these: asked until they are saved or given up, as
    // the user may free some space meanwhile. A session that is ending has no one
    // to answer.
    while (!s.sync()) {
        const QString why = s.syncError();
        if (m_closingOnSignal) {
            qWarning("%s", qPrintable(u"wendrow: the settings could not be saved: "_s + why));
            break;
        }
        //: %1 is why, as the system says it; \r is a line break
        if (!ask(tr("The settings could not be saved.\r%1\rTry again?").arg(why), tr("Error"),
                 IPrompter::Icon::Error))
            break;
    }
    SaveJobList();
}

void TWendrow::EraseSettings()
{
    m_seams.settings->erase();
    (void)syncSettings();
    RegistryButton->setChecked(false);
    RegistryButtonClick();
}

void TWendrow::RegistryButtonClick()
{
    IShellVerb &verb = *m_seams.shellVerb;
    // Which toggle was clicked does not matter, only how RegistryButton stands.
    const QString error = RegistryButton->isChecked()
                              ? verb.add(QCoreApplication::applicationFilePath())
                              : verb.remove();
    if (!error.isEmpty())
        tell(error, tr("Error"), IPrompter::Icon::Error);
}

void TWendrow::ProbeEncoderVersion()
{
    const QString text = BladePath->text();
    // While the answer is out, no version beside a path it was not read from.
    if (text != m_probedPath)
        BEVersion->clear();
    m_probedPath = text;
    // Only the newest probe's answer is shown: an older one's watcher goes with it.
    delete m_versionProbe;
    auto *probe = new QFutureWatcher<EncoderAnswer>(this);
    m_versionProbe = probe;
    // Only a path the user has just given is judged aloud; the one loaded at the
    // start is judged when a batch starts.
    const bool say = std::exchange(m_sayEncoderTrouble, false);
    connect(probe, &QFutureWatcherBase::finished, this, [this, probe, say, text] {
        if (probe->future().resultCount() == 0)
            return;
        const EncoderAnswer answer = probe->result();
        BEVersion->setText(answer.version);
        if (say && answer.version.isEmpty())
            Messages->setText(answer.found
                                  ? tr("\"%1\" is not a BladeEnc-compatible encoder").arg(text)
                                  : tr("There is no encoder program at \"%1\"").arg(text));
    });
    // The program the runner would start, so a bare name is found as it would be. Read
    // off the window's thread, which a dead network mount would hold for minutes; the
    // label takes the answer whenever it comes.
    probe->setFuture(runDetached(
        [text, programFolder = QCoreApplication::applicationDirPath(), version = m_encoderVersion] {
            const QString program = resolveEncoderPath(text, programFolder);
            return EncoderAnswer{QFileInfo(program).isFile(), version(program)};
        }));
}

void TWendrow::setFileQuestions(FolderTest isFolder,
                                std::function<QString(const QString &)> encoderVersion)
{
    m_isFolder = isFolder;
    m_encoderVersion = std::move(encoderVersion);
}

void TWendrow::PathButtonClick()
{
    PathButton->setChecked(true);
    const QString current = QDir::currentPath();
    IFileChooser::Request request;
    //: The title of the dialog that chooses the encoder program
    request.title = tr("Open");
    // Home when the file system does not answer in time, as on a dead network mount.
    request.folder =
        callWithin([text = folderPartOf(BladePath->text()), current, isFolder = m_isFolder] {
            return startingFolder(text, current, isFolder);
        }).value_or(QDir::homePath());
    request.filterName = tr("BladeEnc executable");
    request.patterns = {u"bladeenc"_s};
    request.multiple = true; // only the first is used
    const QStringList chosen = m_seams.chooser->chooseFiles(request);
    if (!chosen.isEmpty()) {
        const QString path = QFileInfo(chosen.first()).absoluteFilePath();
        // Stored at once, not only when the window closes.
        writeText(*m_seams.settings, u"BladePath"_s, path);
        (void)syncSettings();
        BladePath->setText(path);
        m_checkedEncoder = path;
        m_sayEncoderTrouble = true;
    }
    PathButton->setChecked(false);
    ProbeEncoderVersion();
}

void TWendrow::OutFolderButtonClick()
{
    OutFolderButton->setChecked(true);
    // The desktop's dialog needs a folder that is there: a target that has gone
    // opens at its nearest enclosing folder, home when the file system does not
    // answer in time, as on a dead network mount.
    const QString text = OutputFolder->text();
    const QString wanted =
        QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(text.isEmpty() ? u"."_s : text));
    const QString start = callWithin([wanted, isFolder = m_isFolder] {
                              return nearestExistingFolder(wanted, isFolder);
                          }).value_or(QDir::homePath());
    const QString chosen = m_seams.chooser->chooseFolder(tr("Select folder"), start);
    if (!chosen.isEmpty())
        setTargetFolder(QDir::cleanPath(chosen));
    OutFolderButton->setChecked(false);
    RefreshTotals();
}

void TWendrow::ClearFolderClick()
{
    setTargetFolder(QString());
    RefreshTotals();
}

void TWendrow::setTargetFolder(const QString &folder)
{
    OutputFolder->setText(folder);
    m_checkedTarget = folder;
    // Stored at once, not only when the window closes.
    writeText(*m_seams.settings, u"Output"_s, folder);
    (void)syncSettings();
}

QString TWendrow::typedPath(const QString &text)
{
    // "~" is home, as in a shell; a relative path is taken from home too, since
    // the program's current folder means nothing to the user.
    QString path = text.trimmed();
    if (path.isEmpty())
        return path;
    if (path == u"~" || path.startsWith(u"~/"))
        path = QDir::homePath() + path.mid(1);
    return QDir::cleanPath(QDir::home().absoluteFilePath(path));
}

void TWendrow::targetFolderTyped()
{
    // The question below takes the focus from the field, which is left once more.
    if (m_judgingTarget)
        return;
    const QScopedValueRollback judging(m_judgingTarget, true);
    const QString folder = typedPath(OutputFolder->text());
    if (folder == m_checkedTarget) {
        OutputFolder->setText(folder);
        return;
    }
    if (folder.isEmpty()) {
        ClearFolderClick();
        return;
    }
    // Not answered in time, as on a dead network mount: taken as typed.
    const bool there =
        callWithin([folder, isFolder = m_isFolder] { return isFolder(folder); }).value_or(true);
    if (!there) {
        if (!ask(tr("The folder \"%1\" does not exist.\rMake it?").arg(folder), tr("Target folder"),
                 IPrompter::Icon::Question)) {
            OutputFolder->setText(m_checkedTarget);
            return;
        }
        if (!QDir().mkpath(folder)) {
            tell(tr("The folder \"%1\" could not be made.").arg(folder), tr("Error"),
                 IPrompter::Icon::Error);
            OutputFolder->setText(m_checkedTarget);
            return;
        }
    }
    setTargetFolder(folder);
    RefreshTotals();
}

void TWendrow::encoderPathTyped()
{
    QString path = BladePath->text().trimmed();
    // A bare name is looked up as the runner looks it up; a path is made whole.
    if (path.contains(u'/'))
        path = typedPath(path);
    if (path.isEmpty())
        path = u"bladeenc"_s;
    BladePath->setText(path);
    if (path == m_checkedEncoder)
        return;
    m_checkedEncoder = path;
    writeText(*m_seams.settings, u"BladePath"_s, path);
    (void)syncSettings();
    m_sayEncoderTrouble = true;
    ProbeEncoderVersion();
}

QWidget *TWendrow::buildFailureSettings(QWidget *page)
{
    // A group of its own: a screen reader names the choice by the group's title.
    auto *group = new QGroupBox(tr("When a file fails"), page);
    group->setObjectName(u"FailureGroup"_s);
    auto *layout = new QHBoxLayout(group);
    m_stopOnFailure = new RadioButton(tr("Stop the batch"), group);
    m_stopOnFailure->setObjectName(u"StopOnFailure"_s);
    m_stopOnFailure->setToolTip(tr("The failure is shown in a message, and the next Encode "
                                   "starts with the failed file"));
    m_goOnAfterFailure = new RadioButton(tr("Go on with the next file"), group);
    m_goOnAfterFailure->setObjectName(u"GoOnAfterFailure"_s);
    m_goOnAfterFailure->setToolTip(tr("The failure is shown on the file's row; the next Encode "
                                      "tries the file again"));
    layout->addWidget(m_stopOnFailure);
    layout->addWidget(m_goOnAfterFailure);
    layout->addStretch(1);
    m_stopOnFailure->setChecked(true);
    return group;
}

FailurePolicy TWendrow::failurePolicy() const
{
    return m_goOnAfterFailure->isChecked() ? FailurePolicy::GoOn : FailurePolicy::StopBatch;
}

void TWendrow::setFailurePolicy(FailurePolicy policy)
{
    (policy == FailurePolicy::GoOn ? m_goOnAfterFailure : m_stopOnFailure)->setChecked(true);
}

void TWendrow::buildPathFields()
{
    connect(BladePath, &QLineEdit::editingFinished, this, &TWendrow::encoderPathTyped);
    connect(OutputFolder, &QLineEdit::editingFinished, this, &TWendrow::targetFolderTyped);
}
