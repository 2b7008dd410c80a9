#pragma once

#include <QString>
#include <QStringList>

// The program directory holds corp.ini, the settings store files and both databases.
namespace pabx {

// "--home DIR" on the command line, else the environment variable PABX_HOME, else the folder of
// the executable. The result is an absolute path without a trailing separator.
QString resolveProgramDirectory(const QStringList& arguments, const QString& executableDir);

// The directory chosen at start; every module reads its files from here.
const QString& programDirectory();
void setProgramDirectory(const QString& directory);

} // namespace pabx
