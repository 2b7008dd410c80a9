/*
 * Launches the backup and restore tool. The tool name from corp.ini is confined to the program
 * directory. When no file lies there, a file of that name beside the console's own program is used
 * instead. A starter callback runs the tool with the launch token and PABX_HOME, and only then is
 * the console ended.
 */
#include "app/BackupTool.h"

#include "app/AppTexts.h"
#include "core/CorpIni.h"
#include "core/LaunchToken.h"
#include "core/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace pabx {

bool startDetachedProgram(const QString& program, const QStringList& arguments,
                          const QString& workingDirectory, const QStringList& environment) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    if (!environment.isEmpty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : environment)
            variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(variables);
    }
    // Detached, the tool keeps running after the console ends; false is returned when it cannot be
    // started.
    return process.startDetached();
}

std::optional<QString> resolveBackupTool(const QString& directory, const QString& name) {
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return std::nullopt;
    const QString base = QDir::cleanPath(QDir(directory).absolutePath());
    // cleanPath folds "..", so a name like "../x" resolves above base and fails the prefix test
    // below.
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    // The trailing '/' rejects a sibling such as base + "2", and a name that cleans to base
    // itself, like ".".
    if (!path.startsWith(base + QLatin1Char('/')))
        return std::nullopt;
    return path;
}

void RunBackupTool(const QString& directory, const QString& programFolder, const ProgramStarter& start,
                   const std::function<void()>& endConsole) {
    if (showMessage(AppText::BackupQuestion, MsgIcon::Question, MsgButtons::YesNo, AppText::BackupTitle) !=
        MsgAnswer::Yes)
        return;
    const QString name = ReadCorpIni(directory, CorpKey::BackupTool, CorpDefault::BackupTool);
    const std::optional<QString> inDirectory = resolveBackupTool(directory, name);
    if (!inDirectory) {
        showMessage(AppText::backupToolOutside(name), MsgIcon::Warning);
        return;
    }
    const std::optional<QString> besideConsole = resolveBackupTool(programFolder, name);
    // The folder beside the console is used only when the directory holds no such file and that
    // folder does. Otherwise the in-directory path is kept, even if it is missing, so the failure
    // message names it.
    const QString path =
        !QFileInfo(*inDirectory).isFile() && besideConsole && QFileInfo(*besideConsole).isFile()
            ? *besideConsole
            : *inDirectory;
    const QString home = QDir(directory).absolutePath();
    if (!start(path, {BackupToolLaunchToken}, home, {QStringLiteral("PABX_HOME=") + home})) {
        showMessage(AppText::backupToolNotStarted(path), MsgIcon::Warning);
        return;
    }
    // Reached only after a successful start; every earlier return leaves the console running.
    endConsole();
}

} // namespace pabx
