#include "tickets/DestLookup.h"

#include "tickets/TicketTexts.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace pabx {

namespace {
// The class of a number that no prefix matches: "市话".
constexpr int DefaultClass = 5;
} // namespace

std::optional<Destination> LookupDest(const QSqlDatabase& switchDb, const QString& number) {
    const int longest = std::min<int>(number.size(), DestPrefixDigits);
    if (longest == 0)
        return Destination{TicketText::DefaultDestination, DefaultClass};

    // All candidate prefixes in one statement; the longest match wins, then the oldest row.
    QStringList placeholders;
    for (int n = 1; n <= longest; ++n)
        placeholders.append(QStringLiteral("?"));
    QSqlQuery query(switchDb);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT csDest, csType FROM Dest WHERE upper(csPre) IN (%1) "
                                 "ORDER BY length(csPre) DESC, rowid LIMIT 1")
                      .arg(placeholders.join(QLatin1Char(','))));
    for (int n = 1; n <= longest; ++n)
        query.addBindValue(number.left(n).toUpper());
    if (!query.exec())
        return std::nullopt;
    if (!query.next())
        return Destination{TicketText::DefaultDestination, DefaultClass};
    return Destination{query.value(0).toString(), query.value(1).toInt()};
}

} // namespace pabx
