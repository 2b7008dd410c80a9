/*
 * Keeps the program directory in a function-local static, which starts as the working directory,
 * and resolves the startup choice from the arguments, the environment and the executable's folder.
 */
#include "core/ProgramDirectory.h"

#include <QDir>

namespace pabx {

namespace {
QString& current() {
    static QString directory = QDir::currentPath();
    return directory;
}
} // namespace

QString resolveProgramDirectory(const QStringList& arguments, const QString& executableDir) {
    QString chosen;
    const qsizetype at = arguments.indexOf(QStringLiteral("--home"));
    // A "--home" given as the last argument has no value and is ignored, so the choice falls
    // through to PABX_HOME.
    if (at >= 0 && at + 1 < arguments.size())
        chosen = arguments.at(at + 1);
    else if (const QString env = qEnvironmentVariable("PABX_HOME"); !env.isEmpty())
        chosen = env;
    else
        chosen = executableDir;
    // A relative choice resolves against the current working directory.
    return QDir::cleanPath(QDir(chosen).absolutePath());
}

const QString& programDirectory() { return current(); }

void setProgramDirectory(const QString& directory) { current() = QDir::cleanPath(QDir(directory).absolutePath()); }

} // namespace pabx
