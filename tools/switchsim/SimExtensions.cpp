/*
 * Keeps the simulated extension table: one value string per kept item and port, plus a string per
 * port holding the talk limits of every call class two characters each. set handles three cases:
 * the talk limit, the deposit add (which changes the stored balance) and plain items stored when
 * their width matches. read returns blocks for the requested ports, once per call class for the
 * talk limit. installExtensions shares one table between both reply rules and returns it.
 */
#include "SimExtensions.h"

#include "SwitchSimulator.h"
#include "link/Codecs.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtItems.h"

#include <memory>

namespace pabx::sim {

namespace {

constexpr int FirstNumber = 8000;
constexpr int TalkLimitItem = 14;
constexpr int BalanceItem = 45;
constexpr int DepositAddItem = 46;

// Factory values as the switch reports them, for the items that do not start at "00".
QString factoryValue(const ExtItemDef& def, int port) {
    static const QHash<int, QString> values = {
        {3, "01"},  {4, "01"},  {5, "01"},    {7, "01"},      {11, "01"},   {12, "01"},
        {15, "01"}, {16, "01"}, {17, "FFFF"}, {18, "FFFF00"}, {22, "FFFF"}, {26, "01"},
        {28, "03"}, {43, "FF"}, {47, "01"},   {53, "3C"},     {57, "05"},   {58, "01"},
    };
    switch (def.kind) {
    case ExtKind::Code:
        // Code items start as the port's number from 8000 padded with F; port 12 gives "8012"
        // followed by F up to the block width.
        return PadRight(QString::number(FirstNumber + port), def.blockWidth, QLatin1Char('F'));
    case ExtKind::Digits:
        return QString(def.blockWidth, QLatin1Char('F'));
    default:
        return values.value(def.item, QString(def.blockWidth, QLatin1Char('0')));
    }
}

// Items whose values the switch keeps (the cumulative deposit is the console's own, the deposit
// add only changes the balance).
bool kept(const ExtItemDef& def) {
    // Items of these kinds get no entry in values_, so value() returns an empty string for them
    // and plain settings of them are not stored.
    return def.kind != ExtKind::LocalMoney && def.kind != ExtKind::DepositAdd &&
           def.kind != ExtKind::CallLimit;
}

// Parses decimal text; anything that is not a whole number gives nullopt.
std::optional<int> number(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

// Each port's talk limits start as NoCallLimits.
SimExtensions::SimExtensions() : limits_(Ports, NoCallLimits) {
    for (const ExtItemDef& def : extItems()) {
        if (!kept(def))
            continue;
        QVector<QString>& ports = values_[def.item];
        ports.reserve(Ports);
        for (int port = 0; port < Ports; ++port)
            ports.append(factoryValue(def, port));
    }
}

QString SimExtensions::value(int item, int port, int callClass) const {
    if (port < 0 || port >= Ports)
        return {};
    if (item == TalkLimitItem)
        return limits_[port].mid(callClass * 2, 2);
    return values_.value(item).value(port);
}

QStringList SimExtensions::set(const QString& line) {
    const std::optional<int> item = number(line.mid(4, 2));
    const ExtItemDef* def = item ? extItem(*item) : nullptr;
    if (!def)
        return {line};
    // Talk-limit layout: item at 4-5, the class in decimal at 6-7, the port in hex at 8-11 and a
    // two-character limit at 12, which must parse as hex.
    if (*item == TalkLimitItem) {
        const std::optional<int> callClass = number(line.mid(6, 2));
        const std::optional<qint32> port = HexValue(line.mid(8, 4));
        const QString limit = line.mid(12);
        if (callClass && *callClass >= 0 && *callClass < CallClassCount && port && *port < Ports &&
            limit.size() == 2 && HexValue(limit))
            limits_[*port].replace(*callClass * 2, 2, limit);
        return {line};
    }
    const std::optional<qint32> port = HexValue(line.mid(6, 4));
    const QString value = line.mid(10);
    if (!port || *port >= Ports)
        return {line};
    // The amount and the balance are both decoded from their hex form and their units added. An
    // undecodable balance counts as "0"; an undecodable amount leaves the balance unchanged.
    if (*item == DepositAddItem) {
        QString& balance = values_[BalanceItem][*port];
        const std::optional<Money> amount =
            HexToMoney(value) ? Money::fromText(*HexToMoney(value)) : std::nullopt;
        const std::optional<Money> before =
            Money::fromText(HexToMoney(balance).value_or(QStringLiteral("0")));
        if (amount && before)
            balance = MoneyToHex(Money{before->units + amount->units});
    } else if (kept(*def) && value.size() == def->blockWidth) {
        values_[*item][*port] = value;
    }
    return {line};
}

QString SimExtensions::blockLine(int item, int callClass, int first, int last) const {
    // For the talk limit a two-digit class follows the item, which no other item carries.
    QString line = QStringLiteral("CC21") + QString::number(item).rightJustified(2, QLatin1Char('0'));
    if (item == TalkLimitItem)
        line += QString::number(callClass).rightJustified(2, QLatin1Char('0'));
    line += Hex4(first);
    for (int port = first; port <= last; ++port)
        line += value(item, port, callClass);
    return line;
}

QStringList SimExtensions::read(const QString& line) const {
    QStringList replies{line};
    const std::optional<int> item = number(line.mid(4, 2));
    const std::optional<qint32> first = HexValue(line.mid(6, 4));
    const std::optional<qint32> last = HexValue(line.mid(10, 4));
    const ExtItemDef* def = item ? extItem(*item) : nullptr;
    if (!def || !first || !last || (!kept(*def) && *item != TalkLimitItem))
        return replies;
    const int end = std::min(*last, Ports - 1);
    // The talk limit is answered once per call class, so ports 0-15 give two blocks for each
    // class.
    const int classes = *item == TalkLimitItem ? CallClassCount : 1;
    for (int callClass = 0; callClass < classes; ++callClass) {
        // Blocks break at each multiple of ExtBlockPorts and at the clipped end, so no block
        // crosses a group.
        for (int start = std::max(*first, 0); start <= end;
             start = (start / ExtBlockPorts + 1) * ExtBlockPorts)
            replies.append(blockLine(*item, callClass, start,
                                     std::min(end, (start / ExtBlockPorts + 1) * ExtBlockPorts - 1)));
    }
    return replies;
}

std::shared_ptr<SimExtensions> installExtensions(SwitchSimulator& simulator) {
    const auto table = std::make_shared<SimExtensions>();
    simulator.setReplyRule(ExtItemPrefix, [table](const QString& line) { return table->set(line); });
    simulator.setReplyRule(ExtReadPrefix, [table](const QString& line) { return table->read(line); });
    return table;
}

} // namespace pabx::sim
