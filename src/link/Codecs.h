#pragma once

#include <QString>
#include <optional>

namespace pabx {

class Clock;

// A money amount in the switch's fixed-point form: a whole number of ten-thousandths.
struct Money {
    qint64 units = 0;

    static constexpr qint64 Scale = 10000;
    static Money fromDouble(double amount); // rounded to the nearest ten-thousandth
    // A typed amount such as "12.05" or "-3"; nothing for a text that is not a number.
    static std::optional<Money> fromText(const QString& text);
    double toDouble() const { return double(units) / Scale; }
    friend bool operator==(Money, Money) = default;
};

// Payload codecs of the line protocol. Hexadecimal fields are upper case and left-padded with
// "0"; values wider than their field are kept whole, never cut.

// The text as a hexadecimal number (either letter case, at most eight digits); nothing when the
// text is empty or not hexadecimal.
std::optional<qint32> HexValue(const QString& text);
// Two digits at least; a negative value is its 32-bit two's complement (eight digits).
QString Hex2(qint64 value);
// Four digits at least.
QString Hex4(qint64 value);
QString PadLeft(const QString& text, int width, QChar fill);
QString PadRight(const QString& text, int width, QChar fill);
// Removes every upper-case F (the dial-string fill); nothing left gives one blank.
QString StripFill(const QString& text);
// "*" -> "B", "#" -> "C".
QString DialToWire(const QString& text);
// "B" -> "*", "C" -> "#" (upper case only).
QString WireToDial(const QString& text);
// Eight digits SSHHLLCC: sign pair "00"/"01", whole part of the magnitude as HH LL, truncated cents.
QString MoneyToHex(Money amount);
// The eight-digit layout back to a two-decimal text such as "-0.50"; nothing for a malformed text.
std::optional<QString> HexToMoney(const QString& text);
// Four digits YYCC of an amount 0.00-255.99 rounded to cents.
QString FeeToHex(Money amount);
// YYCC back to an amount; nothing for a malformed text.
std::optional<Money> FeeFromHex(const QString& text);
// Four-character wake-up time HHMM in hexadecimal: "071E" -> "7:30", "FFFF" -> "-".
QString cnvPABXWakeTime(const QString& text);
// Whole seconds as HH:MM:SS; hours grow beyond two digits when needed.
QString SecondsToHms(qint64 seconds);
// Exactly two decimals.
QString FormatMoney(double amount);
QString FormatMoney(Money amount);
// "HH:MM:SS mmm": the time of day and the last three digits of the millisecond tick counter.
QString TimeStamp(const Clock& clock);
QString TimeStamp();

// True when the text is one or more of the digits 0-9 and nothing else.
bool IsDigits(const QString& text);
// The text as a decimal number when it is all digits 0-9; nothing otherwise.
std::optional<int> DecimalValue(const QString& text);

// The leading decimal number of a text, read the way the operators' typed numbers always were:
// blanks are skipped, reading stops at the first character that cannot continue the number, and
// a text without a number is 0.
double LeadingNumber(const QString& text);

} // namespace pabx
