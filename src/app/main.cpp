#include "intake/intakecommand.h"
#include "linux/localpeer.h"
#include "linux/logindpoweroff.h"
#include "linux/monotonicticks.h"
#include "linux/mountvolumes.h"
#include "linux/processlauncher.h"
#include "qtdialogs/messageboxprompter.h"
#include "unixsignals.h"
#include "wendrow/wendrow.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char usage[] = "Usage: wendrow [OPTION]... [--] [PATH]...\n"
                     "Queue WAV and AIFF files, and the folders holding them, for encoding to "
                     "MP3.\n"
                     "When Wendrow is already running, the paths join its queue and this copy "
                     "ends.\n\n"
                     "      --help     display this help and exit\n"
                     "      --version  output version information and exit\n";

// GNU conventions; answered before the GUI starts so they work without a display.
// Returns the exit code when the program is to end at once.
std::optional<int> handleOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            break;
        if (std::strcmp(arg, "--help") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::puts("Wendrow " WENDROW_VERSION);
            return 0;
        }
        if (std::strncmp(arg, "--", 2) == 0) {
            std::fprintf(stderr,
                         "wendrow: unrecognized option '%s'\n"
                         "Try 'wendrow --help' for more information.\n",
                         arg);
            return 2;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> code = handleOptions(argc, argv))
        return *code;

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Wendrow"_s);
    QApplication::setApplicationVersion(QLatin1StringView(WENDROW_VERSION));
    QApplication::setDesktopFileName(u"wendrow"_s);

    QStringList pathList;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
            continue;
        }
        pathList << pathFromArgument(arg);
    }

    LocalPeer single;
    MessageBoxPrompter prompter;
    WendrowSeams seams;
    seams.single = &single;
    seams.prompter = &prompter;
    ProcessEncoderLauncher launcher;
    MonotonicTicks ticks;
    LogindPowerOff powerOff;
    seams.launcher = &launcher;
    seams.ticks = &ticks;
    seams.powerOff = &powerOff;
    MountVolumes volumes;
    seams.volumes = &volumes;
    TWendrow window(seams, pathList);
    prompter.setOwner(&window);
    // The folder dialog fills the drives menu when it is created, after the window.
    window.fillDrivesMenu(volumes.localDisks());
    UnixSignals unixSignals;
    QObject::connect(&unixSignals, &UnixSignals::terminationRequested, &window,
                     &TWendrow::closeOnSignal);
    window.show();
    window.sendOwnPaths();
    return app.exec();
}
