/*
 * Keeps the simulated account table in memory as one value string per item and account, filled
 * with factory values for each known item. set parses a setting line and stores its value; read
 * splits the requested account range into block lines. Both methods always return the request line
 * as the first reply. installAccounts shares one table between the two reply rules, so a stored
 * setting shows up in later reads.
 */
#include "SimAccounts.h"

#include "SwitchSimulator.h"
#include "link/Codecs.h"
#include "params/accounts/AccountCodec.h"
#include "params/accounts/AccountItems.h"

#include <memory>

namespace pabx::sim {

namespace {

constexpr int BlockAccounts = 8;

// Factory values as the switch reports them: accounts off, grade 1, global roaming, a hold time of
// ten seconds, no password, no deposit.
QString factoryValue(const AccountItemDef& def) {
    static const QHash<int, QString> values = {
        {1, "00"}, {2, "01"}, {4, "FFFF"}, {5, "0A"}, {6, "FFFF"}, {7, "FF"}, {10, "00000000"},
    };
    // Items missing from the hash start as zeros of the item's block width.
    return values.value(def.item, QString(def.blockWidth, QLatin1Char('0')));
}

} // namespace

SimAccounts::SimAccounts() {
    for (const AccountItemDef& def : accountItems())
        values_.insert(def.item, QVector<QString>(Accounts, factoryValue(def)));
}

QString SimAccounts::value(int item, int account) const {
    if (account < 0 || account >= Accounts)
        return {};
    return values_.value(item).value(account);
}

QStringList SimAccounts::set(const QString& line) {
    // Setting layout: characters 4-5 hold the item in decimal, 6-9 the account in hex, and the
    // rest is the value. A setting that fails any check is not stored but is still echoed.
    const std::optional<int> item = DecimalValue(line.mid(4, 2));
    const AccountItemDef* def = item ? accountItem(*item) : nullptr;
    const std::optional<qint32> account = HexValue(line.mid(6, 4));
    const QString value = line.mid(10);
    if (def && account && *account < Accounts && value.size() == def->blockWidth)
        values_[def->item][*account] = value;
    return {line};
}

QString SimAccounts::blockLine(int item, int first, int last) const {
    QString line =
        AccountBlockPrefix + QString::number(item).rightJustified(2, QLatin1Char('0')) + Hex4(first);
    for (int account = first; account <= last; ++account)
        line += value(item, account);
    return line;
}

QStringList SimAccounts::read(const QString& line) const {
    QStringList replies{line};
    const std::optional<int> item = DecimalValue(line.mid(4, 2));
    const std::optional<qint32> first = HexValue(line.mid(6, 4));
    const std::optional<qint32> last = HexValue(line.mid(10, 4));
    if (!item || !accountItem(*item) || !first || !last)
        return replies;
    // The end is clipped to account 255, and each block stops at the end of its group of eight;
    // first 5 and last 20 give blocks 5-7, 8-15 and 16-20. If first is greater than last, only the
    // echo is returned.
    const int end = std::min(*last, Accounts - 1);
    for (int start = std::max(*first, 0); start <= end; start = (start / BlockAccounts + 1) * BlockAccounts)
        replies.append(
            blockLine(*item, start, std::min(end, (start / BlockAccounts + 1) * BlockAccounts - 1)));
    return replies;
}

void installAccounts(SwitchSimulator& simulator) {
    // Both lambdas hold the shared pointer, so the table lives as long as either rule does.
    const auto table = std::make_shared<SimAccounts>();
    simulator.setReplyRule(AccountItemPrefix, [table](const QString& line) { return table->set(line); });
    simulator.setReplyRule(AccountReadPrefix, [table](const QString& line) { return table->read(line); });
}

} // namespace pabx::sim
