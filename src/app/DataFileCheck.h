#pragma once

#include <QString>
#include <QStringList>

// What the console tells the operator about the files that keep its data: a database (or a
// journal file of one) it cannot write, and databases that every user of the machine can read.
namespace pabx {

struct DataFileCheck {
    QStringList unwritable;       // full paths, Switch.Mdb's files first
    QStringList readableByOthers; // file names of the databases any local user can read
};

DataFileCheck checkDataFiles(const QString& directory);

// The message box for files that cannot be written (empty when there are none).
QString unwritableMessage(const DataFileCheck& check);
// The status bar text: the files that cannot be written, else the databases readable by others,
// else nothing.
QString dataFileStatusText(const DataFileCheck& check);

} // namespace pabx
