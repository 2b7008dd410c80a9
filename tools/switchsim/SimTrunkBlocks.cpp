/*
 * Keeps a sparse trunk table for the simulated switch and answers its set and read commands
 * through two reply rules on the simulator. An item gets its 32-entry vector only on its first
 * accepted setting; until then value() derives factory values from the item's width alone. Reads
 * split the requested trunk range into type-41 lines of at most eight values, fewer when the
 * values are wide.
 */
#include "SimTrunkBlocks.h"

#include "SwitchSimulator.h"
#include "link/Codecs.h"

#include <memory>

namespace pabx::sim {

namespace {
const QString SetPrefix = QStringLiteral("CC42");
const QString ReadPrefix = QStringLiteral("CC40");
// A type-41 line stays well below what the console's receive buffer holds without a CR.
constexpr int MaxValueChars = 240;
constexpr int MaxTrunksPerLine = 8;

// The item is the two characters right after the four-character prefix, read as decimal.
std::optional<int> itemOf(const QString& line) {
    return DecimalValue(line.mid(4, 2));
}

// Factory values: dial digits and group call slots empty, ports 0, everything else "00".
QString factoryValue(int item) {
    // Items 8 and 10 and every item wider than four characters (13, 21, 27) are filled with 'F',
    // so item 13 gives 32 F's while item 11 gives "0000".
    const int width = SimTrunkBlocks::width(item);
    if (item == 8 || item == 10 || width > 4)
        return QString(width, QLatin1Char('F'));
    return QString(width, QLatin1Char('0'));
}
} // namespace

int SimTrunkBlocks::width(int item) {
    switch (item) {
    case 11:
    case 12:
        return 4;
    case 13:
        return 32;
    case 21:
        return 8;
    case 27:
        return 16;
    default:
        return 2;
    }
}

QString SimTrunkBlocks::value(int item, int trunk) const {
    const auto kept = values_.constFind(item);
    return kept == values_.constEnd() ? factoryValue(item) : kept->value(trunk);
}

QStringList SimTrunkBlocks::set(const QString& line) {
    const std::optional<int> item = itemOf(line);
    const std::optional<qint32> trunk = HexValue(line.mid(6, 4));
    const QString value = line.mid(10);
    // A setting is kept only when item and trunk parse, the trunk is below 32 and the value has
    // exactly the item's width; otherwise the table is unchanged but the line is still echoed.
    if (item && trunk && *trunk < Trunks && value.size() == width(*item)) {
        QVector<QString>& trunks = values_[*item];
        // The first setting of an item fills all 32 trunks with factory values, so the other
        // trunks keep reading as before.
        if (trunks.isEmpty())
            trunks = QVector<QString>(Trunks, factoryValue(*item));
        trunks[*trunk] = value;
    }
    return {line};
}

QStringList SimTrunkBlocks::read(const QString& line) const {
    QStringList replies{line};
    const std::optional<int> item = itemOf(line);
    const std::optional<qint32> first = HexValue(line.mid(6, 4));
    const std::optional<qint32> last = HexValue(line.mid(10, 4));
    // An unparseable read gets only its echo.
    if (!item || !first || !last)
        return replies;
    // Example: item 13 is 32 wide, 240 / 32 = 7, so seven trunks a line; a two-wide item gives
    // 120, capped at 8.
    const int perLine = std::min(MaxTrunksPerLine, std::max(1, MaxValueChars / width(*item)));
    // The range is clamped to trunk 31, and lines step by perLine from the first trunk, not by
    // groups of eight: first 5, last 20, width 2 gives lines starting at 5 (5-12) and 13 (13-20).
    for (int start = *first; start <= std::min(*last, Trunks - 1); start += perLine) {
        QString reply = QStringLiteral("CC41") + line.mid(4, 2) + Hex4(start);
        for (int trunk = start; trunk < start + perLine && trunk <= std::min(*last, Trunks - 1); ++trunk)
            reply += value(*item, trunk);
        replies.append(reply);
    }
    return replies;
}

void installTrunkBlocks(SwitchSimulator& simulator) {
    const auto table = std::make_shared<SimTrunkBlocks>();
    // Both lambdas hold the same shared table, which lives as long as the rules do.
    simulator.setReplyRule(SetPrefix, [table](const QString& line) { return table->set(line); });
    simulator.setReplyRule(ReadPrefix, [table](const QString& line) { return table->read(line); });
}

} // namespace pabx::sim
