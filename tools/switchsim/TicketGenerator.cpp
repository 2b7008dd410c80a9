/*
 * Builds simulated type-65 call tickets from a seeded random generator, so the same seed,
 * extension count and inputs give the same sequence of lines. next() draws a caller extension, an
 * account, a called number with its per-minute rate, and a duration, derives start time and
 * charge, then appends fixed-width fields in order. calledNumber() picks the number class from a
 * percentage band, and digits() fills random decimal digits for it.
 */
#include "TicketGenerator.h"

#include "link/Codecs.h"

#include <cmath>

namespace pabx::sim {

namespace {
constexpr int FirstExtensionNumber = 8001;
// Upper bound on the charge before FeeToHex encodes it.
constexpr double MaxFee = 255.99;
} // namespace

TicketGenerator::TicketGenerator(quint32 seed, int extensions)
    : random_(seed), extensions_(qMax(1, extensions)) {}

QString TicketGenerator::digits(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'0' + random_.bounded(10)));
    return text;
}

TicketGenerator::Called TicketGenerator::calledNumber() {
    static const char* const areas[] = {"10", "20", "21", "755", "571", "592", "898"};
    static const char* const mobiles[] = {"138", "139", "150", "186", "189", "177"};
    static const char* const countries[] = {"1", "44", "81", "852", "65"};
    static const char* const specials[] = {"110", "114", "120", "12315", "95588"};
    // Bands of the 0..99 draw: 30 local, 20 mobile, 8 mobile with 0, 15 area code, 5
    // international, 8 special, 12 internal extension, 2 service codes such as *73#.
    const int pick = random_.bounded(100);
    if (pick < 30)
        return {QStringLiteral("6") + digits(7), 0.10};
    if (pick < 50)
        return {QString::fromLatin1(mobiles[random_.bounded(6)]) + digits(8), 0.15};
    if (pick < 58)
        return {QStringLiteral("0") + QString::fromLatin1(mobiles[random_.bounded(6)]) + digits(8), 0.30};
    if (pick < 73)
        return {QStringLiteral("0") + QString::fromLatin1(areas[random_.bounded(7)]) + digits(8), 0.30};
    if (pick < 78)
        return {QStringLiteral("00") + QString::fromLatin1(countries[random_.bounded(5)]) + digits(9), 2.00};
    if (pick < 86)
        return {QString::fromLatin1(specials[random_.bounded(5)]), 0.0};
    if (pick < 98)
        return {QString::number(FirstExtensionNumber + random_.bounded(extensions_)), 0.0};
    return {QStringLiteral("*7") + digits(1) + QStringLiteral("#"), 0.0};
}

QString TicketGenerator::next(const QString& serial, const QDateTime& end) {
    const QString caller = QString::number(FirstExtensionNumber + random_.bounded(extensions_));
    const QString account = random_.bounded(5) == 0 ? Hex4(random_.bounded(100)) : QStringLiteral("FFFF");
    const Called called = calledNumber();
    // Mostly short calls, some long ones.
    const int seconds = random_.bounded(4) == 0 ? 60 + random_.bounded(3600) : 3 + random_.bounded(180);
    // Rounds up to started minutes: 60 s gives 1 and 61 s gives 2, matching the per-started-minute
    // rate.
    const int minutes = (seconds + 59) / 60;
    const double charge = qMin(MaxFee, called.rate * minutes);
    // Start is derived backwards from the end, so the ticket's timestamp is the call's start.
    const QDateTime start = end.addSecs(-seconds);

    // Pads the serial to two characters and keeps the last two: "7" becomes "07" and "123" becomes
    // "23".
    QString line = QStringLiteral("CC65") + PadLeft(serial, 2, QLatin1Char('0')).right(2);
    line += start.toString(QStringLiteral("yyMMddHHmmss"));
    line += QStringLiteral("000000");
    line += PadRight(caller, 8, QLatin1Char('F'));
    line += QStringLiteral("00");
    line += account;
    // The dialled text goes through DialToWire first, then is padded with F to 24 characters.
    line += PadRight(DialToWire(called.dialled), 24, QLatin1Char('F'));
    // Hours, minutes and seconds each as two hex digits: 3725 s gives Hex2(1), Hex2(2), Hex2(5).
    line += Hex2(seconds / 3600) + Hex2(seconds / 60 % 60) + Hex2(seconds % 60);
    line += FeeToHex(Money::fromDouble(charge));
    line += QStringLiteral("0000");
    line += FeeToHex(Money::fromDouble(called.rate));
    line += QStringLiteral("00000000");
    return line;
}

} // namespace pabx::sim
