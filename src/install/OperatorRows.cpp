#include "install/DeliveredRows.h"
#include "install/SqlExec.h"

#include <QVariant>

namespace pabx::install {

namespace {

constexpr int SlotCount = 10;
constexpr int FirstRightRow = 5;
const QString Granted = QStringLiteral("1");
const QString NotGranted = QStringLiteral("0");

// What the rows 1-4 above the rights hold in every slot.
enum AccountRow { NameRow = 1, PasswordRow = 2, InUseRow = 3, DefaultLoginRow = 4 };

// The operator's daily work: tickets, quick grades and wake-up calls.
const QStringList OperatorRights = {
    QStringLiteral("话单管理"),
    QStringLiteral("快速等级"),
    QStringLiteral("快速叫醒"),
    QStringLiteral("叫醒记录"),
};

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
        return row == NameRow || row == PasswordRow ? QString() : NotGranted;
    switch (row) {
    case NameRow:
        return reserved->name;
    case PasswordRow:
        return passwordHashes.value(reserved->account);
    case InUseRow:
        return Granted;
    case DefaultLoginRow:
        return flag(reserved->account == DefaultLoginAccount);
    default:
        return flag(holdsRight(reserved->account, right));
    }
}

} // namespace

const QStringList& deliveredRightNames() {
    static const QStringList names = {
        QStringLiteral("话单管理"), QStringLiteral("快速等级"), QStringLiteral("快速叫醒"),
        QStringLiteral("叫醒记录"), QStringLiteral("综合参数"), QStringLiteral("分机参数"),
        QStringLiteral("帐号参数"), QStringLiteral("中继参数"), QStringLiteral("字头参数"),
        QStringLiteral("夜服时段"), QStringLiteral("折价时段"), QStringLiteral("主机费率"),
        QStringLiteral("话单字头"), QStringLiteral("通讯设置"), QStringLiteral("语音下传"),
        QStringLiteral("在线升级"), QStringLiteral("备份恢复"), QStringLiteral("权限设置"),
    };
    return names;
}

void deliverOperatorRows(const QSqlDatabase& db, const QMap<ReservedAccount, QString>& passwordHashes) {
    QStringList columns{QStringLiteral("CsIndex"), QStringLiteral("RightName")};
    for (int slot = 0; slot < SlotCount; ++slot)
        columns.append(slotColumn(slot));
    RowInserter rows(db, QStringLiteral("UserRight"), columns);

    const QStringList rowNames = QStringList{QStringLiteral("帐号名称"), QStringLiteral("帐号密码"),
                                             QStringLiteral("帐号使用"), QStringLiteral("缺省登录")} +
                                 deliveredRightNames();
    for (int row = NameRow; row < FirstRightRow + deliveredRightNames().size(); ++row) {
        const QString& rowName = rowNames.at(row - NameRow);
        QVariantList values{row, rowName};
        for (int slot = 0; slot < SlotCount; ++slot)
            values.append(slotValue(row, slot, rowName, passwordHashes));
        rows.insert(values);
    }
}

} // namespace pabx::install
