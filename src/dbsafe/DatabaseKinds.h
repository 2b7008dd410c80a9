#pragma once

#include <QString>

namespace pabx {

// One of the two databases of the program directory as the backup tool handles it: its files,
// the table that proves a chosen file is of this kind, and the texts of each operation.
struct DatabaseKind {
    QString file;     // in the program directory
    QString tempFile; // in the program directory: where a restored or compacted copy is built
    QString probeTable;
    QString backupPrefix;  // proposed backup name: prefix + YYYYMMDD + ".mdb"
    QString restoreFilter; // description and pattern, separated by "|"
    QString backingUp;
    QString backupDone;
    QString restoreInUse;
    QString wrongKind;
    QString restoring;
    QString restoreDone;
    QString compacting;
    QString compactFailed;
};

// bill.mdb, the call tickets.
const DatabaseKind& ticketDatabase();
// Switch.Mdb, the switch's parameters and the operators.
const DatabaseKind& parameterDatabase();

} // namespace pabx
