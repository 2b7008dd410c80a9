/*
 * Converts between a SerialLine and its "baud,parity,data bits,stop bits" text. Parsing rejects
 * the whole text when any field is missing or out of range, so a caller gets either all four
 * values or none.
 */
#include "link/SerialLine.h"

#include "link/Codecs.h"

#include <QStringList>

namespace pabx {

namespace {
const QString ParityLetters = QStringLiteral("EMNOS");
} // namespace

std::optional<SerialLine> parseSerialLine(const QString& text) {
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 4)
        return std::nullopt;
    const std::optional<int> baud = DecimalValue(fields.at(0).trimmed());
    // Upper-casing lets "o" count as O; the size check comes first because an empty field would be
    // found inside ParityLetters.
    const QString parity = fields.at(1).trimmed().toUpper();
    const std::optional<int> dataBits = DecimalValue(fields.at(2).trimmed());
    const std::optional<int> stopBits = DecimalValue(fields.at(3).trimmed());
    if (!baud || *baud <= 0 || parity.size() != 1 || !ParityLetters.contains(parity) || !dataBits ||
        *dataBits < 5 || *dataBits > 8 || !stopBits || (*stopBits != 1 && *stopBits != 2))
        return std::nullopt;
    // For "9600, o ,7,2" the fields are trimmed and give 9600, 'O', 7 and 2.
    return SerialLine{*baud, parity.at(0), *dataBits, *stopBits};
}

QString serialLineText(const SerialLine& line) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line.baud)
        .arg(line.parity)
        .arg(line.dataBits)
        .arg(line.stopBits);
}

} // namespace pabx
