/*
 * Builds each of the two DatabaseKind descriptions once, as a function-local static, from the
 * shared file, table and prefix names and the kind's texts in DbsafeText.
 */
#include "dbsafe/DatabaseKinds.h"

#include "core/Databases.h"
#include "dbsafe/DbsafeTexts.h"

namespace pabx {

const DatabaseKind& ticketDatabase() {
    namespace T = DbsafeText::Ticket;
    // Aggregate initialisation follows DatabaseKind's member order: file, temporary file, probe
    // table, backup prefix, then the texts in declaration order. Reordering either side silently
    // swaps meanings, since every member is a QString.
    static const DatabaseKind kind{BillDbFile,       QStringLiteral("BillTemp.mdb"),
                                   BillProbeTable,   BillBackupPrefix,
                                   T::RestoreFilter, T::BackingUp,
                                   T::BackupDone,    T::RestoreInUse,
                                   T::WrongKind,     T::Restoring,
                                   T::RestoreDone,   T::Compacting,
                                   T::CompactFailed};
    return kind;
}

const DatabaseKind& parameterDatabase() {
    namespace T = DbsafeText::Parameter;
    static const DatabaseKind kind{SwitchDbFile,     QStringLiteral("SwitchTemp.mdb"),
                                   SwitchProbeTable, SwitchBackupPrefix,
                                   T::RestoreFilter, T::BackingUp,
                                   T::BackupDone,    T::RestoreInUse,
                                   T::WrongKind,     T::Restoring,
                                   T::RestoreDone,   T::Compacting,
                                   T::CompactFailed};
    return kind;
}

} // namespace pabx
