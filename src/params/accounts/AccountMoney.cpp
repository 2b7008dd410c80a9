/*
 * Parses operator-typed amounts into Money from their digits, and checks them against the wire's
 * money range.
 */
#include "params/accounts/AccountMoney.h"

#include <QRegularExpression>

namespace pabx {

namespace {
constexpr qint64 MoneyFieldLimit = 65536; // whole units carried in four hexadecimal digits
constexpr qint64 CentUnits = Money::Scale / 100;
constexpr int MaxWholeDigits = 12;
} // namespace

std::optional<Money> accountAmount(const QString& text) {
    static const QRegularExpression amount(
        QStringLiteral("^([+-]?)(\\d{0,%1})(?:\\.(\\d{0,2}))?$").arg(MaxWholeDigits));
    const QRegularExpressionMatch match = amount.match(text.trimmed());
    // A bare sign or a lone "." matches the pattern with both digit groups empty and is refused;
    // ".5" is kept, and its empty whole part reads as 0.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    const qint64 whole = match.captured(2).toLongLong();
    // For "-3.5" the cents "5" pad to "50", giving 3 whole units plus 50 cents, and the sign then
    // negates the total.
    const qint64 cents = match.captured(3).leftJustified(2, QLatin1Char('0')).toLongLong();
    const qint64 units = whole * Money::Scale + cents * CentUnits;
    return Money{match.captured(1) == QLatin1String("-") ? -units : units};
}

bool fitsMoneyField(Money amount) {
    // The bound is strict, so 65535.99 fits and 65536.00 does not.
    return std::llabs(amount.units) < MoneyFieldLimit * Money::Scale;
}

} // namespace pabx
