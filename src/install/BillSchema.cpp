/*
 * Supplies the ticket database's creation statements: the Bill and BillRejected tables, then the
 * print table statements, then the indexes on Bill.
 */
#include "install/Schema.h"
#include "tickets/PrintTable.h"

namespace pabx::install {

namespace {

const QStringList BillTables = {
    QStringLiteral(
        "CREATE TABLE Bill (ID INTEGER PRIMARY KEY AUTOINCREMENT, Caller TEXT, Acc TEXT, Recver TEXT, "
        "Dest TEXT, TShCls INTEGER, StartTime TEXT, TimeLen INTEGER, Feeratio REAL, Total REAL, "
        "Inf TEXT, Paid INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE BillRejected (ID INTEGER PRIMARY KEY AUTOINCREMENT, RawLine TEXT NOT NULL, "
                   "ReceivedTime TEXT NOT NULL)"),
};

const QStringList BillIndexes = {
    QStringLiteral("CREATE INDEX idxBillStartTime ON Bill (StartTime)"),
    QStringLiteral("CREATE INDEX idxBillCaller ON Bill (Caller, StartTime)"),
    QStringLiteral("CREATE INDEX idxBillRecver ON Bill (Recver, StartTime)"),
};

} // namespace

const QStringList& billSchema() {
    // Tables come before the indexes on Bill, which need it to exist; the list is built once, on
    // the first call.
    static const QStringList statements = BillTables + printTableSchema() + BillIndexes;
    return statements;
}

} // namespace pabx::install
