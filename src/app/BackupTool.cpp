#include "app/BackupTool.h"

#include "app/AppTexts.h"
#include "core/CorpIni.h"
#include "core/LaunchToken.h"
#include "core/Prompter.h"

#include <QDir>
#include <QProcess>

namespace pabx {

bool startDetachedProgram(const QString& program, const QStringList& arguments,
                          const QString& workingDirectory) {
    return QProcess::startDetached(program, arguments, workingDirectory);
}

std::optional<QString> resolveBackupTool(const QString& directory, const QString& name) {
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return std::nullopt;
    const QString base = QDir::cleanPath(QDir(directory).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!path.startsWith(base + QLatin1Char('/')))
        return std::nullopt;
    return path;
}

void RunBackupTool(const QString& directory, const ProgramStarter& start,
                   const std::function<void()>& endConsole) {
    if (showMessage(AppText::BackupQuestion, MsgIcon::Question, MsgButtons::YesNo, AppText::BackupTitle) !=
        MsgAnswer::Yes)
        return;
    const QString name = ReadCorpIni(directory, CorpKey::BackupTool, CorpDefault::BackupTool);
    const std::optional<QString> path = resolveBackupTool(directory, name);
    if (!path) {
        showMessage(AppText::backupToolOutside(name), MsgIcon::Warning);
        return;
    }
    if (!start(*path, {BackupToolLaunchToken}, QDir(directory).absolutePath())) {
        showMessage(AppText::backupToolNotStarted(*path), MsgIcon::Warning);
        return;
    }
    endConsole();
}

} // namespace pabx
