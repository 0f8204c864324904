// Every test program speaks as the program does: the language is chosen from the
// environment and the translations are installed as the application starts, so
// the English plural forms are there as they are in the window.
#include "i18n/language.h"

#include <QCoreApplication>

namespace {

void installProgramLanguage()
{
    installTranslations();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProgramLanguage)
