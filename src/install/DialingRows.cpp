/*
 * Fills the dialling tables of a fresh Switch.Mdb through one RowInserter per table: empty
 * abbreviated-dial and blacklist entries, twelve unset night-service periods, twelve discount
 * periods at full price, and the default rate and destination prefixes. Each inserter is made once
 * with its column list, and every row's values must follow that order. No SqlError is caught here,
 * so the first failing step ends deliverDialingRows.
 */
#include "install/DeliveredRows.h"
#include "install/SqlExec.h"

#include <QVariant>

namespace pabx::install {

namespace {

// A time that is not set, as the switch reports it.
const QString TimeNotSet = QStringLiteral("FFFF");
// An empty abbreviated-dialling or blacklist entry.
const QString EmptyEntry = QStringLiteral(" ");
// Discount sets start at the full price.
constexpr int FullPricePercent = 100;

// Periods 0-5 are the general ones, 6-8 Saturday's, 9-11 Sunday's; each group counts from 1.
QString periodDescription(int period, const QString& what) {
    // Worked through: period 3 gives the general label numbered 4. Period 7 is on Saturday's side,
    // and (7 - 6) % 3 + 1 gives 2. Period 10 is Sunday's, and (10 - 6) % 3 + 1 also gives 2.
    if (period < 6)
        return QStringLiteral("通用%1%2").arg(what).arg(period + 1);
    const QString day = period < 9 ? QStringLiteral("周六") : QStringLiteral("周日");
    return day + what + QString::number((period - 6) % 3 + 1);
}

// Entries are keyed 1..count, unlike the periods and ports, which start at 0; each holds the
// single blank the switch reports for an empty number.
void insertEmptyEntries(const QSqlDatabase& db, const QString& table, int count) {
    RowInserter rows(db, table, {QStringLiteral("CsIndex"), QStringLiteral("CsDisplaceNumber")});
    for (int entry = 1; entry <= count; ++entry)
        rows.insert({entry, EmptyEntry});
}

void insertNightServiceTimes(const QSqlDatabase& db) {
    RowInserter rows(db, QStringLiteral("AutoTimes"),
                     {QStringLiteral("CsIndex"), QStringLiteral("TimeBegin"), QStringLiteral("TimeEnd"),
                      QStringLiteral("CsInfo")});
    for (int period = 0; period < TimePeriodCount; ++period)
        rows.insert({period, TimeNotSet, TimeNotSet, periodDescription(period, QStringLiteral("夜服时段"))});
}

void insertDiscountPeriods(const QSqlDatabase& db) {
    RowInserter rows(
        db, QStringLiteral("PabxTimes"),
        {QStringLiteral("CsIndex"), QStringLiteral("DayTime"), QStringLiteral("TimeBegin"),
         QStringLiteral("TimeEnd"), QStringLiteral("InnerPercent1"), QStringLiteral("NationPercent1"),
         QStringLiteral("LanPercent1"), QStringLiteral("CityPercent1"), QStringLiteral("MobilPercent1"),
         QStringLiteral("InnerPercent2"), QStringLiteral("NationPercent2"), QStringLiteral("LanPercent2"),
         QStringLiteral("CityPercent2"), QStringLiteral("MobilPercent2"), QStringLiteral("CsInfo")});
    const QString off = QStringLiteral("0");
    const QString midnight = QStringLiteral("00:00");
    for (int period = 0; period < TimePeriodCount; ++period) {
        // Fifteen values for fifteen columns: the key, DayTime off, begin and end at 00:00, ten
        // percentages at 100, then the label. A change to the column list must keep this order.
        QVariantList row{period, off, midnight, midnight};
        for (int field = 0; field < 10; ++field)
            row.append(FullPricePercent);
        row.append(periodDescription(period, QStringLiteral("折价时段")));
        rows.insert(row);
    }
}

// The fields map in order to the PabxFee columns HeadStr, HeadName, HeadType, FirstTimes,
// FirstRation, TimeLen and TimeRation.
struct RatePrefix {
    const char* prefix;
    const char* name;
    int rateClass; // index into RateClassNames
    int firstSeconds;
    double firstPrice;
    int nextSeconds;
    double nextPrice;
};

// The switch's five default rate prefixes; they stay the first five rows of the table.
const RatePrefix DefaultRatePrefixes[] = {
    {"00", "国际长途", 0, 6, 0.80, 6, 0.80},   {"0", "国内长途", 1, 6, 0.07, 6, 0.07},
    {"13", "移动电话", 4, 60, 0.20, 60, 0.20}, {"15", "移动电话", 4, 60, 0.20, 60, 0.20},
    {"18", "移动电话", 4, 60, 0.20, 60, 0.20},
};

void insertDefaultRates(const QSqlDatabase& db) {
    RowInserter rows(db, QStringLiteral("PabxFee"),
                     {QStringLiteral("HeadStr"), QStringLiteral("HeadName"), QStringLiteral("HeadType"),
                      QStringLiteral("FirstTimes"), QStringLiteral("FirstRation"), QStringLiteral("TimeLen"),
                      QStringLiteral("TimeRation"), QStringLiteral("HandFee"), QStringLiteral("AddFee"),
                      QStringLiteral("AddPercent"), QStringLiteral("State")});
    // Strings come from UTF-8 literals; the four trailing columns HandFee, AddFee, AddPercent and
    // State all start at zero.
    for (const RatePrefix& rate : DefaultRatePrefixes)
        rows.insert({QString::fromUtf8(rate.prefix), QString::fromUtf8(rate.name), rate.rateClass,
                     rate.firstSeconds, rate.firstPrice, rate.nextSeconds, rate.nextPrice, 0.0, 0.0, 0, 0});
}

struct Destination {
    const char* prefix;
    const char* name;
    int ticketClass; // index into TicketClassNames
};

// The five default destination prefixes: long distance, and the star, hash and incoming-call
// markers of the called number.
const Destination DefaultDestinations[] = {
    {"0", "国内长途", 1}, {"00", "国际长途", 0}, {"B", "星号功能", 9},
    {"C", "井号功能", 9}, {"D", "外线呼入", 7},
};

void insertDefaultDestinations(const QSqlDatabase& db) {
    RowInserter rows(db, QStringLiteral("Dest"),
                     {QStringLiteral("csPre"), QStringLiteral("csDest"), QStringLiteral("csType")});
    // Destinations are written in array order, so the prefix 0 is inserted before 00.
    for (const Destination& dest : DefaultDestinations)
        rows.insert({QString::fromUtf8(dest.prefix), QString::fromUtf8(dest.name), dest.ticketClass});
}

} // namespace

// The tables are filled in turn on the caller's connection, inside whatever transaction it has
// open; an SqlError from any step skips the rest.
void deliverDialingRows(const QSqlDatabase& db) {
    insertEmptyEntries(db, QStringLiteral("HeadDisplace"), AbbreviatedDialCount);
    insertEmptyEntries(db, QStringLiteral("HeadDisplace1"), BlacklistCount);
    insertNightServiceTimes(db);
    insertDiscountPeriods(db);
    insertDefaultRates(db);
    insertDefaultDestinations(db);
}

} // namespace pabx::install
