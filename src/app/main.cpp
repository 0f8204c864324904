#include "headlessoptions.h"
#include "headlessrun.h"
#include "i18n/language.h"
#include "intake/handoff.h"
#include "intake/intakecommand.h"
#include "linux/desktopnotifier.h"
#include "linux/launcherentry.h"
#include "linux/localpeer.h"
#include "linux/logindpoweroff.h"
#include "linux/monotonicticks.h"
#include "linux/mountvolumes.h"
#include "linux/processlauncher.h"
#include "linux/qsettingsstore.h"
#include "linux/shellverbfiles.h"
#include "linux/xdgfolderopener.h"
#include "qtdialogs/conflictdialogquestion.h"
#include "qtdialogs/messageboxprompter.h"
#include "qtdialogs/qtfilechooser.h"
#include "unixsignals.h"
#include "wendrow/wendrow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString usage()
{
    return QCoreApplication::translate(
        "Main", "Usage: wendrow [OPTION]... [--] [PATH]...\n"
                "Queue WAV, AIFF, FLAC, Ogg Vorbis and Opus files, and the folders holding "
                "them, for encoding to MP3.\n"
                "When Wendrow is already running, the paths join its queue and this copy "
                "ends.\n\n"
                "      --encode   encode without a window: see 'wendrow --encode --help'\n"
                "  -h, --help     display this help and exit\n"
                "      --version  output version information and exit\n");
}

// GNU conventions; answered before the GUI starts so they work without a display.
// Returns the exit code when the program is to end at once.
std::optional<int> handleOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            break;
        if (std::strcmp(arg, "--version") == 0) {
            std::puts("Wendrow " WENDROW_VERSION);
            return 0;
        }
        const bool help = std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
        if (!help && std::strncmp(arg, "--", 2) != 0)
            continue;
        // Translators need an application; this one lives only for the message.
        int toolkitArgc = 1;
        char *toolkitArgv[] = {argv[0], nullptr};
        QCoreApplication texts(toolkitArgc, toolkitArgv);
        installTranslations();
        if (help) {
            std::fputs(usage().toLocal8Bit().constData(), stdout);
            return 0;
        }
        //: %1 is the option as typed
        // The option's own bytes, which need not be text.
        const QByteArray said =
            QCoreApplication::translate("Main", "wendrow: unrecognized option '%1'\n"
                                                "Try 'wendrow --help' for more information.\n")
                .toLocal8Bit()
                .replace("%1", arg);
        std::fputs(said.constData(), stderr);
        return 2;
    }
    return std::nullopt;
}

// Every argument but the options is a path, read here before the toolkit could
// take one of them for its own option ("-style", "-title", "-reverse").
QStringList pathsOf(const QStringList &arguments)
{
    QStringList paths;
    bool optionsEnded = false;
    for (const QString &arg : arguments) {
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
            continue;
        }
        paths << pathFromArgument(arg);
    }
    return paths;
}

// Without a display the toolkit aborts; a first copy says why and ends instead.
bool haveDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

void endOnFatal(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "wendrow: %s\n", qUtf8Printable(message));
    if (type == QtFatalMsg) {
        std::fputs("wendrow: cannot open a window on this display\n", stderr);
        std::fflush(nullptr);
        ::_exit(1);
    }
}

int terminalColumns()
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// `--encode`: no display, no window, no lock and no hand-off; the settings are only
// read. Decided before anything of the window exists.
int runHeadless(char *program, const QStringList &arguments)
{
    // First, so even a usage error is said in the user's language.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {program, nullptr};
    QCoreApplication app(toolkitArgc, toolkitArgv);
    installTranslations();
    const ParsedOptions parsed = parseHeadlessOptions(arguments);
    if (!parsed.error.isEmpty()) {
        //: %1 is what is wrong with the options
        std::fputs(QCoreApplication::translate(
                       "Main", "wendrow: %1\n"
                               "Try 'wendrow --encode --help' for more information.\n")
                       .arg(parsed.error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(headlessUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts("Wendrow " WENDROW_VERSION);
        return 0;
    }
    QCoreApplication::setApplicationName(u"Wendrow"_s);
    QCoreApplication::setApplicationVersion(QLatin1StringView(WENDROW_VERSION));
    UnixSignals unixSignals;
    QSettingsStore settings(QSettingsStore::defaultConfigHome(), QSettingsStore::Access::ReadOnly);
    MonotonicTicks ticks;
    MountVolumes volumes;
    HeadlessConsole console;
    console.outIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    console.canAsk = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
    console.columns = terminalColumns;
    console.programFolder = QCoreApplication::applicationDirPath();
    console.stopRequested = &UnixSignals::requested();
    console.stopSignal = &UnixSignals::lastSignal();
    HeadlessRun run(
        parsed.options,
        {[] { return std::make_unique<ProcessEncoderLauncher>(); }, &ticks, &volumes, &settings},
        console);
    QObject::connect(&unixSignals, &UnixSignals::terminationRequested, &run,
                     &HeadlessRun::stopOnSignal);
    return run.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Decoded once: a file manager may hand over thousands of paths.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    if (asksForHeadless(arguments))
        return runHeadless(argv[0], arguments);
    if (const std::optional<int> code = handleOptions(argc, argv))
        return *code;
    // The toolkit sees the program's name and nothing else.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};

    const QStringList pathList = pathsOf(arguments);
    LocalPeer single;
    {
        // Deciding and handing over need no display, so a copy started from a
        // terminal or a script hands its paths over wherever it runs.
        QCoreApplication decision(toolkitArgc, toolkitArgv);
        installTranslations();
        if (!single.isFirstCopy()) {
            if (const std::optional<int> code =
                    handOffToRunningCopy(single, pathList, QDir::currentPath()))
                return *code;
        }
        if (!haveDisplay()) {
            std::fputs(QCoreApplication::translate("Main",
                                                   "wendrow: cannot open a window: no display "
                                                   "(DISPLAY and WAYLAND_DISPLAY are not set)\n")
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            return 1;
        }
    }

    const QtMessageHandler previous = qInstallMessageHandler(endOnFatal);
    QApplication app(toolkitArgc, toolkitArgv);
    qInstallMessageHandler(previous);
    installTranslations();
    QApplication::setApplicationName(u"Wendrow"_s);
    QApplication::setApplicationVersion(QLatin1StringView(WENDROW_VERSION));
    QApplication::setDesktopFileName(u"org.ulvesk.Wendrow"_s);
    QApplication::setWindowIcon(
        QIcon::fromTheme(u"org.ulvesk.Wendrow"_s, QIcon(u":/org.ulvesk.Wendrow.svg"_s)));
    // Caught from here on: a signal during the start waits for the event loop, and
    // then closes the window as its close box does.
    UnixSignals unixSignals;

    // Only the first copy reads and writes settings; the folder is made when opened.
    QSettingsStore settings(QSettingsStore::defaultConfigHome());
    QtFileChooser chooser;
    MessageBoxPrompter prompter;
    WendrowSeams seams;
    seams.single = &single;
    seams.prompter = &prompter;
    MonotonicTicks ticks;
    LogindPowerOff powerOff;
    seams.launchers = [] { return std::make_unique<ProcessEncoderLauncher>(); };
    seams.ticks = &ticks;
    seams.powerOff = &powerOff;
    MountVolumes volumes;
    seams.volumes = &volumes;
    seams.settings = &settings;
    seams.chooser = &chooser;
    ShellVerbFiles shellVerb(ShellVerbFiles::defaultDataHome());
    seams.shellVerb = &shellVerb;
    DesktopNotifier notifier;
    LauncherEntry taskbar;
    seams.notifier = &notifier;
    seams.taskbar = &taskbar;
    XdgFolderOpener folderOpener;
    seams.folderOpener = &folderOpener;
    ConflictDialogQuestion conflicts;
    seams.conflicts = &conflicts;
    TWendrow window(seams, pathList);
    conflicts.setOwner(&window);
    prompter.setOwner(&window);
    chooser.setOwner(&window);
    QObject::connect(&unixSignals, &UnixSignals::terminationRequested, &window,
                     &TWendrow::closeOnSignal);
    window.show();
    window.sendOwnPaths();
    return app.exec();
}
