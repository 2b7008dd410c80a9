/*
 * Builds the UserRight table of a fresh Switch.Mdb. It writes one row per fixed field (name,
 * password, in use, default login) and then one per right in Right::all(), with one column U0, U1,
 * ... per operator slot. slotValue fills each cell from the reserved account in that slot, if
 * there is one, so free slots stay empty.
 */
#include "install/DeliveredRows.h"
#include "install/SqlExec.h"
#include "operators/Rights.h"
#include "operators/UserRightTable.h"

#include <QVariant>

namespace pabx::install {

namespace {

const QString Granted = QStringLiteral("1");
const QString NotGranted = QStringLiteral("0");

// The operator's daily work: tickets, quick grades and wake-up calls.
const QStringList OperatorRights = {Right::TicketPanel, Right::QuickClass, Right::QuickWakeup,
                                    Right::WakeupLog};

// Every reserved account other than the operator holds every right; the operator holds only the
// four in OperatorRights.
bool holdsRight(ReservedAccount account, const QString& right) {
    return account != ReservedAccount::Operator || OperatorRights.contains(right);
}

QString slotColumn(int slot) {
    return QStringLiteral("U") + QString::number(slot);
}

const ReservedAccountInfo* accountInSlot(int slot) {
    for (const ReservedAccountInfo& info : reservedAccounts()) {
        if (info.slot == slot)
            return &info;
    }
    return nullptr;
}

QString flag(bool set) {
    return set ? Granted : NotGranted;
}

// The value of one row in one slot; a free slot holds an empty name and password and nothing else.
QString slotValue(int row, int slot, const QString& right,
                  const QMap<ReservedAccount, QString>& passwordHashes) {
    const ReservedAccountInfo* reserved = accountInSlot(slot);
    if (!reserved)
        return row == UserRightRow::Name || row == UserRightRow::Password ? QString() : NotGranted;
    switch (row) {
    case UserRightRow::Name:
        return reserved->name;
    case UserRightRow::Password:
        // QMap::value yields an empty string for an account missing from the map.
        return passwordHashes.value(reserved->account);
    case UserRightRow::InUse:
        return Granted;
    case UserRightRow::Default:
        return flag(reserved->account == DefaultLoginAccount);
    default:
        return flag(holdsRight(reserved->account, right));
    }
}

} // namespace

void deliverOperatorRows(const QSqlDatabase& db, const QMap<ReservedAccount, QString>& passwordHashes) {
    QStringList columns{QStringLiteral("CsIndex"), QStringLiteral("RightName")};
    for (int slot = 0; slot < OperatorSlotCount; ++slot)
        columns.append(slotColumn(slot));
    RowInserter rows(db, QStringLiteral("UserRight"), columns);

    const QStringList rowNames = QStringList{QStringLiteral("帐号名称"), QStringLiteral("帐号密码"),
                                             QStringLiteral("帐号使用"), QStringLiteral("缺省登录")} +
                                 Right::all();
    for (int row = UserRightRow::Name; row < UserRightRow::FirstRight + Right::all().size(); ++row) {
        // This index is right only while the four fixed rows come directly before
        // UserRightRow::FirstRight, in the order of these names.
        const QString& rowName = rowNames.at(row - UserRightRow::Name);
        QVariantList values{row, rowName};
        for (int slot = 0; slot < OperatorSlotCount; ++slot)
            values.append(slotValue(row, slot, rowName, passwordHashes));
        rows.insert(values);
    }
}

} // namespace pabx::install
