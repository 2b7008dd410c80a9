/*
 * Makes the numbers for batch numbering and writes them to InsideExt. batchNumbers validates the
 * input and lists the numbers in the range that numberUsable keeps. assignBatchNumbers then hands
 * these numbers, in order, to the existing port rows.
 */
#include "params/extensions/BatchNumbering.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "params/extensions/ExtStore.h"
#include "params/extensions/ExtTexts.h"

namespace pabx {

namespace {
constexpr int MaxDigits = 7;
} // namespace

bool numberUsable(const QString& number, const BatchNumberingInput& input) {
    // Only ticked positions are checked. Position k compares the number's k-th character with each
    // of the four unwanted digits. Example: "8040" with skipAt[2] ticked and removed containing
    // "4" is dropped.
    for (int k = 0; k < MaxDigits; ++k) {
        if (!input.skipAt[k])
            continue;
        const QString character = number.mid(k, 1);
        for (const QString& removed : input.removed)
            if (character == removed)
                return false;
    }
    return true;
}

std::optional<QStringList> batchNumbers(const BatchNumberingInput& input) {
    const QString begin = input.beginNumber.trimmed();
    const QString end = input.endNumber.trimmed();
    // Ports are compared as numbers, and a port text that toInt cannot read counts as 0.
    const bool portsOk = input.endPort.trimmed().toInt() > input.beginPort.trimmed().toInt();
    if (!IsDigits(begin) || !IsDigits(end) || begin.size() != end.size() || begin.size() > MaxDigits ||
        !portsOk) {
        showMessage(ExtText::NumberingFormat, MsgIcon::Warning);
        return std::nullopt;
    }
    QStringList numbers;
    const int width = int(begin.size());
    // Each number is padded back to the begin number's width so leading zeros survive: "007" to
    // "010" gives "007", "008", "009", "010". The limit of seven digits keeps the loop well within
    // qint64.
    for (qint64 n = begin.toLongLong(); n <= end.toLongLong(); ++n) {
        const QString number = QString::number(n).rightJustified(width, QLatin1Char('0'));
        if (numberUsable(number, input))
            numbers.append(number);
    }
    return numbers;
}

QList<QPair<int, QString>> assignBatchNumbers(const QSqlDatabase& db, int beginPort, int endPort,
                                              const QStringList& numbers) {
    QList<QPair<int, QString>> assigned;
    // Each row found in the range takes the next unused number, so a port with no row is passed
    // over without using up a number.
    if (!extRowExists(db, beginPort))
        return assigned;
    QList<ExtRowUpdate> updates;
    for (const QStringList& row : extRows(db, {}, beginPort, endPort)) {
        if (assigned.size() == numbers.size())
            break;
        const int port = row[0].toInt();
        const QString& number = numbers[assigned.size()];
        assigned.append({port, number});
        updates.append({port, {{QStringLiteral("CsCode"), number}}});
    }
    // Every update is written in one call after the loop.
    storeExtFields(db, updates);
    return assigned;
}

} // namespace pabx
