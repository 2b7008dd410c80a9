#include "core/ProgramDirectory.h"
#include "core/Prompter.h"
#include "dbsafe/DbsafeTexts.h"
#include "dbsafe/LaunchCheck.h"
#include "dbsafe/frmBackupRestore.h"

#include <QApplication>

// dbsafe <launch token>: the backup tool, started by the console (which then ends). It works on
// the console's program directory: PABX_HOME, which the console sets, else its own folder.
int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Started in any other way it ends at once, showing nothing.
    if (!pabx::launchTokenAccepted(arguments))
        return 1;

    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("dbsafe"));
    const QString directory = pabx::resolveProgramDirectory({}, QApplication::applicationDirPath());
    pabx::setProgramDirectory(directory);
    pabx::setDefaultMessageTitle(pabx::DbsafeText::Caption);
    pabx::frmBackupRestore window(directory);
    window.show();
    return application.exec();
}
