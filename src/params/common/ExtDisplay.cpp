/*
 * Turns stored extension values into the texts the views show. Most rules read a number off the
 * text with LeadingNumber or HexValue, or look at its first or last character, then pick an entry
 * from the ExtText tables. A value that no rule recognises gives an empty text or the 未知 entry
 * rather than an error. HotTypeText is the only rule that consults the extension directory.
 */
#include "params/common/ExtDisplay.h"

#include "link/Codecs.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtValueTexts.h"

#include <QStringList>

namespace pabx {

namespace {
// The whole-number value of a stored text, as the display rules read it; nothing for a fraction.
std::optional<int> wholeValue(const QString& text) {
    const double value = LeadingNumber(text);
    // Rejects fractions and values outside int's range before the cast. "2.5" gives nothing, so
    // ExtTypeText shows an empty text for it.
    if (value != double(qint64(value)) || value < -2147483648.0 || value > 2147483647.0)
        return std::nullopt;
    return int(value);
}
} // namespace

QString FlagText(const QString& value) {
    return LeadingNumber(value) != 0 ? ExtText::On : ExtText::Off;
}

bool IsPasswordSet(const QString& text) {
    // Any character other than 'F' counts as set, so "FFFF" is unset while "FF1F" is set; a
    // lowercase 'f' also counts as set.
    for (QChar c : text)
        if (c != QLatin1Char('F'))
            return true;
    return false;
}

QString PasswordText(const QString& text) {
    return IsPasswordSet(text) ? ExtText::On : ExtText::Off;
}

QString DepositModeText(const QString& value) {
    return value == QLatin1String("FF") ? ExtText::NoDeposit : ExtText::Deposit;
}

QString ExtTypeText(const QString& value) {
    const std::optional<int> type = wholeValue(value);
    const QStringList& names = ExtText::TypeNames;
    return type && *type >= 0 && *type < names.size() ? names[*type] : QString();
}

QString NoDisturbText(const QString& value) {
    if (value.isEmpty())
        return {};
    // Only the last character counts: "12" gives mode 2 and shows 外线. Any last character other
    // than 0 to 3 falls outside the table and gives an empty text.
    const int mode = value.back().unicode() - '0';
    const QStringList& names = ExtText::NoDisturbTexts;
    return mode >= 0 && mode < names.size() ? names[mode] : QString();
}

QString HotTypeText(const QString& value, const ExtDirectory& directory) {
    if (value.startsWith(QLatin1Char('A'))) {
        // The three hex digits after 'A' give the port, so "A00A" shows port 10's number. A
        // readable port outside the directory shows an empty text; unreadable digits show 未知.
        const std::optional<qint32> port = HexValue(value.mid(1, 3));
        return port ? directory.code(*port) : ExtText::HotlineUnknown;
    }
    if (value.startsWith(QLatin1Char('B')))
        return ExtText::HotlineOutside;
    if (value.startsWith(QLatin1Char('F')))
        return ExtText::Off;
    return ExtText::HotlineUnknown;
}

QString TransferModeText(const QString& value) {
    return LeadingNumber(value) != 0 ? ExtText::ThreeParty : ExtText::TwoParty;
}

QString WakeCountText(const QString& count, const QString& time) {
    if (count == QLatin1String("0") || count == QLatin1String("00"))
        return ExtText::Off;
    // "FF" means unlimited only while a wake time is set; a time of "FFFF" counts as none.
    if (count == QLatin1String("FF"))
        return time != QLatin1String("FFFF") ? ExtText::Unlimited : ExtText::Off;
    const std::optional<qint32> value = HexValue(count);
    // Any other count is read as hex, so "0A" shows 10, and unreadable text shows empty.
    return value ? QString::number(*value) : QString();
}

QString CallLimitText(const QString& limits) {
    QString rest = limits.trimmed();
    // Removing every '0' leaves text only when some class is non-zero: "0000" shows -, while
    // "0100" shows √.
    rest.remove(QLatin1Char('0'));
    return rest.isEmpty() ? ExtText::Off : ExtText::On;
}

} // namespace pabx
