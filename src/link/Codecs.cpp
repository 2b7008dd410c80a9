/*
 * Converts between the switch's line-protocol text fields and program values: hexadecimal numbers,
 * dial strings, fixed-point money, wake-up times, durations and typed decimal numbers. Money is
 * carried as whole ten-thousandths and is rounded to cents only when it is encoded or formatted.
 * Most parsers give std::nullopt for malformed text, while LeadingNumber gives 0.
 */
#include "link/Codecs.h"

#include "core/Clock.h"

#include <QTime>
#include <cmath>
#include <cstdlib>

namespace pabx {

Money Money::fromDouble(double amount) {
    // Example: 12.345678 becomes 123456.78, which llround rounds to 123457 units; halves round
    // away from zero.
    return Money{qint64(std::llround(amount * Scale))};
}

std::optional<Money> Money::fromText(const QString& text) {
    bool ok = false;
    const double amount = text.trimmed().toDouble(&ok);
    // The 9e14 bound keeps amount * Scale at or below 9e18, which fits in qint64 before llround.
    if (!ok || !std::isfinite(amount) || std::fabs(amount) > 9e14)
        return std::nullopt;
    return fromDouble(amount);
}

std::optional<qint32> HexValue(const QString& text) {
    if (text.isEmpty() || text.size() > 8)
        return std::nullopt;
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    // The sign test and the character loop leave only bare hex digits. "FFFFFFFF" passes and
    // becomes -1 as a qint32.
    if (!ok || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        return std::nullopt;
    for (QChar c : text) {
        if (!isxdigit(c.toLatin1()))
            return std::nullopt;
    }
    return qint32(value);
}

QString Hex2(qint64 value) {
    // Casting through qint32 and then quint32 keeps the low 32 bits: -1 gives "FFFFFFFF", 10 gives
    // "0A" and 300 gives "12C".
    return PadLeft(QString::number(quint32(qint32(value)), 16).toUpper(), 2, QLatin1Char('0'));
}

QString Hex4(qint64 value) {
    return PadLeft(QString::number(quint32(qint32(value)), 16).toUpper(), 4, QLatin1Char('0'));
}

QString PadLeft(const QString& text, int width, QChar fill) {
    return text.size() < width ? QString(width - text.size(), fill) + text : text;
}

QString PadRight(const QString& text, int width, QChar fill) {
    return text.size() < width ? text + QString(width - text.size(), fill) : text;
}

QString StripFill(const QString& text) {
    QString stripped = text;
    stripped.remove(QLatin1Char('F'));
    return stripped.isEmpty() ? QStringLiteral(" ") : stripped;
}

QString DialToWire(const QString& text) {
    QString wire = text;
    return wire.replace(QLatin1Char('*'), QLatin1Char('B')).replace(QLatin1Char('#'), QLatin1Char('C'));
}

QString WireToDial(const QString& text) {
    QString dial = text;
    return dial.replace(QLatin1Char('B'), QLatin1Char('*')).replace(QLatin1Char('C'), QLatin1Char('#'));
}

QString MoneyToHex(Money amount) {
    // Trace: -12.3456 is -123456 units. The magnitude is 123456, whole is 12 and cents is 1234 %
    // 100 = 34, with the 56 dropped. The result is "01"+"00"+"0C"+"22" = "01000C22". A whole part
    // above 65535 widens the high field.
    const qint64 magnitude = std::llabs(amount.units);
    const qint64 whole = magnitude / Money::Scale;
    const qint64 cents = (magnitude / (Money::Scale / 100)) % 100;
    return QLatin1String(amount.units < 0 ? "01" : "00") + Hex2(whole / 256) + Hex2(whole % 256) +
           Hex2(cents);
}

std::optional<QString> HexToMoney(const QString& text) {
    const std::optional<qint32> whole = HexValue(text.mid(2, 4));
    const std::optional<qint32> cents = HexValue(text.mid(6, 2));
    if (text.size() < 8 || !whole || !cents)
        return std::nullopt;
    // The whole part, a point and the cents (a single digit gets a "0" in front), read as a number.
    const QString centsText =
        *cents < 10 ? QLatin1Char('0') + QString::number(*cents) : QString::number(*cents);
    // Trace: "01000C22" gives whole 12 and cents 34, so the magnitude is 12.34 and the result is
    // "-12.34". "01000000" is 0, so it gets no minus sign.
    const double magnitude = (QString::number(*whole) + QLatin1Char('.') + centsText).toDouble();
    const bool negative = text.startsWith(QLatin1String("01")) && magnitude != 0;
    return (negative ? QStringLiteral("-") : QString()) + FormatMoney(magnitude);
}

QString FeeToHex(Money amount) {
    // Adding 50 units before dividing rounds half a cent up: 1.2350 (12350 units) is 124 cents,
    // encoded "0118". The sign is dropped, and 256.00 or more widens the first field.
    const qint64 cents = (std::llabs(amount.units) + 50) / 100; // rounded to two decimals
    return Hex2(cents / 100) + Hex2(cents % 100);
}

std::optional<Money> FeeFromHex(const QString& text) {
    const std::optional<qint32> whole = HexValue(text.mid(0, 2));
    const std::optional<qint32> cents = HexValue(text.mid(2, 2));
    if (!whole || !cents)
        return std::nullopt;
    // Example: "0118" is 1 * 10000 + 24 * 100 = 10240 units, which is 1.24.
    return Money{qint64(*whole) * Money::Scale + qint64(*cents) * (Money::Scale / 100)};
}

QString cnvPABXWakeTime(const QString& text) {
    if (text == QLatin1String("FFFF"))
        return QStringLiteral("-");
    // A malformed hour or minute reads as 0 rather than failing.
    const qint32 hour = HexValue(text.mid(0, 2)).value_or(0);
    const qint32 minute = HexValue(text.mid(2, 2)).value_or(0);
    return QString::number(hour) + QLatin1Char(':') + PadLeft(QString::number(minute), 2, QLatin1Char('0'));
}

QString SecondsToHms(qint64 seconds) {
    const auto two = [](qint64 value) {
        return PadLeft(QString::number(value), 2, QLatin1Char('0'));
    };
    // Example: 3725 seconds gives "01:02:05".
    return two(seconds / 3600) + QLatin1Char(':') + two((seconds % 3600) / 60) + QLatin1Char(':') +
           two(seconds % 60);
}

QString FormatMoney(double amount) {
    // Halves round away from zero, as the operators' reports always showed them.
    const double rounded = std::round(amount * 100.0) / 100.0;
    // A rounded zero, -0.0 included, prints as "0.00" with no minus sign.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

QString FormatMoney(Money amount) {
    // Rounds the magnitude half up: -50 units gives 1 cent and "-0.01", while -49 units gives
    // "0.00" with no minus sign.
    const qint64 cents = (std::llabs(amount.units) + 50) / 100;
    const QString text = QString::number(cents / 100) + QLatin1Char('.') +
                         PadLeft(QString::number(cents % 100), 2, QLatin1Char('0'));
    return amount.units < 0 && cents != 0 ? QLatin1Char('-') + text : text;
}

QString TimeStamp(const Clock& clock) {
    // Example: a tick of 1234567 ms gives "567", and 5 ms gives "005".
    const QString ticks = PadLeft(QString::number(clock.tickMilliseconds() % 1000), 3, QLatin1Char('0'));
    return clock.currentDateTime().time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + ticks;
}

QString TimeStamp() {
    return TimeStamp(clock());
}

bool IsDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<int> DecimalValue(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // IsDigits refuses the signs that toInt would accept, and ok refuses digit strings too large
    // for an int.
    return IsDigits(text) && ok ? std::optional(value) : std::nullopt;
}

double LeadingNumber(const QString& text) {
    QString number;
    bool digits = false;
    bool point = false;
    bool exponent = false;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        const QChar last = number.isEmpty() ? QChar() : number.back();
        // Only ASCII digits count; any other Unicode digit ends the number.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) &&
                   (number.isEmpty() || last == QLatin1Char('E'))) {
        } else if (c == QLatin1Char('.') && !point && !exponent) {
            point = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e') || c == QLatin1Char('D') ||
                    c == QLatin1Char('d')) &&
                   digits && !exponent) {
            exponent = true;
            c = QLatin1Char('E');
        } else {
            break;
        }
        number.append(c);
    }
    // Drop a dangling sign, point or exponent mark so the digits before it still count.
    while (!number.isEmpty() && !number.back().isDigit())
        number.chop(1);
    // Example: " 12.5e" collects "12.5E", drops the dangling E and reads 12.5. "-." has no digit,
    // so it gives 0.
    return digits ? number.toDouble() : 0.0;
}

} // namespace pabx
