/*
 * Describes the account view's ten columns, each with a caption, a width and the database field
 * behind it. It turns a stored row into cell texts and a column into its tip. The list order is
 * the AccountColumn index order that accountCellTexts and accountColumnTip address, so reordering
 * one without the others misplaces cells and tips. Money columns are shown through FormatMoney.
 */
#include "params/accounts/AccountColumns.h"

#include "link/Codecs.h"
#include "params/accounts/AccountCodec.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountMoney.h"
#include "params/common/ExtDisplay.h"

namespace pabx {

namespace {

// Tips of several lines are joined with line feeds.
QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

} // namespace

const QList<AccountColumnDef>& accountColumns() {
    static const QList<AccountColumnDef> columns = {
        {QStringLiteral("帐号"), 800, QStringLiteral("CsIndex")},
        {QStringLiteral("开关"), 800, QStringLiteral("CsOnOff")},
        {QStringLiteral("用户信息"), 2000, AccountInfoField},
        {QStringLiteral("等级"), 800, QStringLiteral("CsLevelA")},
        {QStringLiteral("漫游范围"), 1500, AccountRoamField},
        {QStringLiteral("维持时间(秒)"), 1500, QStringLiteral("CsKeep")},
        {QStringLiteral("密码"), 800, QStringLiteral("CsPass")},
        {QStringLiteral("押金方式"), 1500, QStringLiteral("CsForeMode")},
        {QStringLiteral("累计押金"), 1500, AccountCumulativeField},
        {QStringLiteral("押金余额"), 1500, AccountBalanceField},
    };
    return columns;
}

QStringList accountColumnFields() {
    QStringList fields;
    // Skips the first column, the account, leaving the nine value fields in column order.
    for (const AccountColumnDef& column : accountColumns().mid(1))
        fields.append(column.field);
    return fields;
}

QString accountMoneyText(const QString& stored) {
    // A value that accountAmount cannot read is still shown, as the money form of LeadingNumber of
    // the text.
    const std::optional<Money> amount = accountAmount(stored);
    return FormatMoney(amount ? *amount : Money::fromDouble(LeadingNumber(stored)));
}

QStringList accountCellTexts(const QStringList& row, const ExtDirectory& directory) {
    using namespace AccountColumn;
    // The row is read in the same column order; a missing value reads as empty text.
    QStringList cells(Count);
    // Accounts are stored from 0 and shown from 1: stored 0 shows 1, and text that is not a number
    // also shows 1.
    cells[Account] = QString::number(row.value(Account).toInt() + 1);
    cells[OnOff] = FlagText(row.value(OnOff));
    cells[Info] = row.value(Info);
    cells[Grade] = row.value(Grade);
    // Grade and hold time show as stored, but roaming, password and deposit mode are turned into
    // their display texts.
    cells[Roam] = RoamText(row.value(Roam), directory);
    cells[HoldTime] = row.value(HoldTime);
    cells[Password] = PasswordText(row.value(Password));
    cells[DepositMode] = DepositModeText(row.value(DepositMode));
    cells[Cumulative] = accountMoneyText(row.value(Cumulative));
    cells[Balance] = accountMoneyText(row.value(Balance));
    return cells;
}

ColumnTip accountColumnTip(int column) {
    switch (column) {
    case AccountColumn::Account:
        return {QStringLiteral("帐号"), QStringLiteral("帐号显示帐号物理地址，从1到128")};
    case AccountColumn::OnOff:
        return {QStringLiteral("开关"), QStringLiteral("设置帐号开关，鼠标双击或按回车键在开和关间切换")};
    case AccountColumn::Info:
        return {QStringLiteral("用户信息"), joined({QStringLiteral("设置输入用户信息以识别帐号，"),
                                                    QStringLiteral("输入完成后按回车确认")})};
    case AccountColumn::Grade:
        return {QStringLiteral("等级"),
                joined({QStringLiteral("设置等级"), QStringLiteral("等级1：可拨打国际长途"),
                        QStringLiteral("等级2：可拨打国内长途"), QStringLiteral("等级3：备用"),
                        QStringLiteral("等级4：备用"), QStringLiteral("等级5：可拨打市话"),
                        QStringLiteral("等级6：可拨打本交换机内部电话,能使用‘#’功能开头的功能号"),
                        QStringLiteral("等级7：能呼入不能呼出"), QStringLiteral("完成后按回车键确认输入")})};
    case AccountColumn::Roam:
        return {QStringLiteral("漫游范围"),
                QStringLiteral("设置漫游范围，有[全局漫游][组内漫游][固定分机]供选择")};
    case AccountColumn::HoldTime:
        return {QStringLiteral("维持时间（秒）"),
                QStringLiteral("设置维持时间（秒），设置使用密码开启帐号后，挂机后多少秒内无需再次输入密码")};
    case AccountColumn::Password:
        return {QStringLiteral("密码"), QStringLiteral("鼠标双击或按回车键清除帐号密码")};
    case AccountColumn::DepositMode:
        return {QStringLiteral("押金方式"),
                QStringLiteral("设置押金方式，鼠标双击或按回车键在押金和非押金间切换\"")};
    case AccountColumn::Cumulative:
        return {QStringLiteral("累计押金"), QStringLiteral("设置累计押金")};
    case AccountColumn::Balance:
        return {QStringLiteral("押金余额"), QStringLiteral("设置押金余额")};
    default:
        // Any other column has an empty tip.
        return {};
    }
}

} // namespace pabx
