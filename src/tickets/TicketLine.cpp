/*
 * Decodes one fixed-width call ticket line from the switch into a DecodedTicket. Fields are cut by
 * 1-based position and length. Every field that can fail is decoded first, so one bad field
 * rejects the whole line before anything is filled in. The start moment comes from six two-digit
 * decimal fields, the account and duration from hexadecimal fields, and the charge and rate from
 * FeeFromHex.
 */
#include "tickets/TicketLine.h"

#include "core/ClassNames.h"
#include "tickets/TicketTexts.h"

namespace pabx {

namespace {

// A field by its 1-based position and length, as the ticket layout counts them.
QString field(const QString& line, int position, int length) {
    // Position 7, length 2 reads the characters at indexes 6 and 7. Every position used here ends
    // by character 80, inside the 88 that decodeTicketLine requires.
    return line.mid(position - 1, length);
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Two decimal digits, nothing else.
std::optional<int> twoDigits(const QString& text) {
    // Only two ASCII digits pass, so a blank or a sign anywhere in a field rejects the line.
    if (text.size() != 2 || !isAsciiDigit(text[0]) || !isAsciiDigit(text[1]))
        return std::nullopt;
    return text.toInt();
}

std::optional<QDateTime> startTimeOf(const QString& line) {
    int parts[6];
    for (int i = 0; i < 6; ++i) {
        // The fields sit at positions 7, 9, 11, 13, 15 and 17: year, month, day, hour, minute,
        // second. A year of 24 becomes 2024.
        const std::optional<int> value = twoDigits(field(line, 7 + 2 * i, 2));
        if (!value)
            return std::nullopt;
        parts[i] = *value;
    }
    const QDate date(2000 + parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    // Digits that form no real moment, such as month 13 or day 31 in April, end decoding here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

std::optional<QString> accountOf(const QString& line) {
    const QString text = field(line, 35, 4);
    // A field of only fill or blanks means no account. It gives an empty string, which is success,
    // unlike nullopt.
    if (StripFill(text).trimmed().isEmpty())
        return QString();
    const std::optional<qint32> index = HexValue(text);
    if (!index)
        return std::nullopt;
    // The index is widened before adding 1, so the largest qint32 cannot overflow. An index of 10
    // is stored as "11".
    return QString::number(qint64(*index) + 1);
}

std::optional<int> durationOf(const QString& line) {
    int seconds = 0;
    for (int i = 0; i < 3; ++i) {
        const std::optional<qint32> part = HexValue(field(line, 63 + 2 * i, 2));
        if (!part)
            return std::nullopt;
        // The three two-digit hex parts at positions 63, 65 and 67 are combined in base 60. For
        // example, 01, 02 and 03 give (1*60+2)*60+3 = 3723 seconds.
        seconds = seconds * 60 + *part;
    }
    return seconds;
}

} // namespace

std::optional<DecodedTicket> decodeTicketLine(const QString& line) {
    if (line.size() < TicketLineLength)
        return std::nullopt;
    const std::optional<QDateTime> start = startTimeOf(line);
    const std::optional<QString> account = accountOf(line);
    const std::optional<int> seconds = durationOf(line);
    const std::optional<Money> charge = FeeFromHex(field(line, 69, 4));
    const std::optional<Money> rate = FeeFromHex(field(line, 77, 4));
    if (!start || !account || !seconds || !charge || !rate)
        return std::nullopt;

    DecodedTicket ticket;
    ticket.caller = StripFill(field(line, 25, 8));
    ticket.account = *account;
    ticket.called = StripFill(field(line, 39, 24));
    // recver is derived from the already stripped called number, so fill never reaches it.
    ticket.recver = RemoteRecverBCStr(ticket.called);
    ticket.startTime = *start;
    ticket.timeLen = *seconds;
    ticket.rate = *rate;
    ticket.charge = *charge;
    return ticket;
}

QString RemoteRecverBCStr(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char('B')).remove(QLatin1Char('C'));
    return digits.isEmpty() ? QStringLiteral(" ") : digits;
}

} // namespace pabx
