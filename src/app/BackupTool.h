#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pabx {

// Starts a program directly (no shell) with its arguments in the given working directory; its
// environment is the console's with the NAME=VALUE entries of `environment` set. False when it
// could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments,
                                          const QString& workingDirectory, const QStringList& environment)>;

// The default starter: a detached process.
bool startDetachedProgram(const QString& program, const QStringList& arguments,
                          const QString& workingDirectory, const QStringList& environment);

// The path of the backup tool named in corp.ini, inside the program directory. Nothing for a
// name that is absolute or leads out of the directory.
std::optional<QString> resolveBackupTool(const QString& directory, const QString& name);

// Command 5021: asks whether to go on, starts the tool with the launch token and, once it runs,
// ends the console through endConsole (which stores the last ticket serial). The tool is looked
// for in the program directory, then beside the console's own program (programFolder), where it
// is built and installed; it gets the program directory as PABX_HOME, so it works on the
// console's databases wherever it lies. A name that leaves the program directory, or a tool that
// does not start, is reported and the console runs on.
void RunBackupTool(const QString& directory, const QString& programFolder, const ProgramStarter& start,
                   const std::function<void()>& endConsole);

} // namespace pabx
