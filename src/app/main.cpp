/*
 * Creates the application, names it, installs the Chinese UI and starts the console with the
 * program directory resolved from the arguments and the executable's folder. A failed start
 * returns 1 before the event loop runs.
 */
#include "app/Console.h"
#include "core/ChineseUi.h"
#include "core/ProgramDirectory.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("PABX"));
    pabx::installChineseUi(application);
    pabx::Console console(
        pabx::resolveProgramDirectory(QApplication::arguments(), QApplication::applicationDirPath()));
    if (!console.start())
        return 1;
    return application.exec();
}
