/*
 * Collects what the console reports about its two database files, then turns that result into
 * texts. checkDataFiles visits the switch database and then the bill database. For each one it
 * gathers the files that unwritableDatabaseFiles names, skipping duplicates, and notes whether the
 * database file itself is readable by others. unwritableMessage and dataFileStatusText each read
 * one such check, so callers run checkDataFiles first and pass its result to both.
 */
#include "app/DataFileCheck.h"

#include "core/CoreTexts.h"
#include "core/DatabaseWritability.h"
#include "core/Databases.h"
#include "core/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>

namespace pabx {

namespace {
const QString NameSeparator = QStringLiteral("、");

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}
} // namespace

DataFileCheck checkDataFiles(const QString& directory) {
    DataFileCheck check;
    const QDir dir(directory);
    // The order of this list decides the order of the unwritable paths. Only the bare database
    // name is kept for readableByOthers, not its full path.
    for (const QString& database : {SwitchDbFile, BillDbFile}) {
        for (const QString& path : unwritableDatabaseFiles(directory, database))
            if (!check.unwritable.contains(path))
                check.unwritable.append(path);
        if (readableByOthers(dir.filePath(database)))
            check.readableByOthers.append(database);
    }
    return check;
}

QString unwritableMessage(const DataFileCheck& check) {
    if (check.unwritable.isEmpty())
        return {};
    // The message box lists full paths, one per line, in the platform's separator style.
    return CoreText::DatabaseNotWritable.arg(
        QDir::toNativeSeparators(check.unwritable.join(QLatin1Char('\n'))));
}

QString dataFileStatusText(const DataFileCheck& check) {
    // Unwritable files win over readable ones. The status bar shows only file names, so a long
    // directory does not crowd it.
    if (!check.unwritable.isEmpty())
        return CoreText::DatabaseNotWritableStatus.arg(fileNames(check.unwritable).join(NameSeparator));
    if (!check.readableByOthers.isEmpty())
        return CoreText::DatabaseReadableByOthers.arg(check.readableByOthers.join(NameSeparator));
    return {};
}

} // namespace pabx
