/*
 * Maps the rate grid's columns to RateRecord fields: the texts shown in cells, the texts of a new
 * row, input checks, and writing an edited text back into a record. The two field-pointer
 * templates hold the only mapping of amount and number columns. With a const record they classify
 * a column, and with a mutable one they read or write its field. Amounts are parsed into Money
 * from the text's digits, without floating point.
 */
#include "params/rates/RateColumns.h"

#include "core/ClassNames.h"
#include "link/Validation.h"
#include "params/common/TypedChecks.h"
#include "params/grid/ParamTexts.h"
#include "params/rates/RateTexts.h"

#include <QRegularExpression>

namespace pabx {

namespace {

// The largest value of a two-hex-digit field, and the largest whole-yuan part of an amount.
constexpr int MaxByte = 255;

// An amount of the four-digit fee field: whole yuan 0-255 and at most two decimals, read exactly.
std::optional<Money> feeOf(const QString& text) {
    // Takes one to three digits, optionally followed by a point and one or two decimals. A sign, a
    // leading point or a third decimal fails.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int whole = match.captured(1).toInt();
    // "1.5" gives cents "50", which is 50. No decimals gives "00", which is 0.
    const int cents = match.captured(2).leftJustified(2, QLatin1Char('0')).toInt();
    // "256" fails here, while "255.99" passes.
    if (whole > MaxByte)
        return std::nullopt;
    // 1.50 becomes 1 * Scale + 50 * (Scale / 100).
    return Money{qint64(whole) * Money::Scale + qint64(cents) * (Money::Scale / 100)};
}

// The field of a column in a record, const or not; nullptr for a column of another kind.
template <typename Record> auto amountField(Record& record, int column) -> decltype(&record.firstPrice) {
    // Record deduces as const or non-const RateRecord, so the returned pointer keeps the record's
    // constness.
    switch (column) {
    case RateColumn::FirstPrice:
        return &record.firstPrice;
    case RateColumn::NextPrice:
        return &record.nextPrice;
    case RateColumn::HandFee:
        return &record.handFee;
    case RateColumn::AddFee:
        return &record.addFee;
    default:
        return nullptr;
    }
}

// The same mapping for the two-hex-digit integer fields. AddPercent counts here and is shown with
// "%".
template <typename Record> auto numberField(Record& record, int column) -> decltype(&record.firstSeconds) {
    switch (column) {
    case RateColumn::FirstSeconds:
        return &record.firstSeconds;
    case RateColumn::NextSeconds:
        return &record.nextSeconds;
    case RateColumn::AddPercent:
        return &record.addPercent;
    default:
        return nullptr;
    }
}

bool isPercent(int column) {
    return column == RateColumn::AddPercent;
}

// A default record used only to ask whether a column is mapped. Its values are never read.
const RateRecord NoRecord;
bool isAmount(int column) {
    return amountField(NoRecord, column) != nullptr;
}
bool isNumber(int column) {
    return numberField(NoRecord, column) != nullptr;
}

} // namespace

// An unknown name gives names.size(), one past the last class index.
QString GetHeadTypeToNum(const QString& className) {
    const QStringList& names = RateClassNames();
    const qsizetype index = names.indexOf(className);
    return QString::number(index < 0 ? names.size() : index);
}

QString rateCellText(const RateRecord& record, int column) {
    // Amount and number columns are handled before the named ones, so each column matches exactly
    // one branch.
    if (const Money* amount = amountField(record, column))
        return FormatMoney(*amount);
    if (const int* number = numberField(record, column))
        return QString::number(*number) + (isPercent(column) ? QStringLiteral("%") : QString());
    switch (column) {
    case RateColumn::Prefix:
        return record.prefix;
    case RateColumn::Name:
        return record.name;
    case RateColumn::Class:
        // value gives empty text for a class outside the list.
        return RateClassNames().value(record.rateClass);
    case RateColumn::State:
        // Both pending states, write and delete, show as flagged.
        return record.state == RateState::InStep ? ParamText::Unflagged : ParamText::Flagged;
    default:
        return {};
    }
}

QStringList rateRowTexts(const RateRecord& record, int position) {
    // The first cell is the row position. The record's columns follow, from Prefix up to Count.
    QStringList texts{QString::number(position)};
    for (int column = RateColumn::Prefix; column < RateColumn::Count; ++column)
        texts.append(rateCellText(record, column));
    return texts;
}

QStringList newRateRowTexts(int position) {
    // A new row starts with the first class, 60 seconds at 0.10 for both the first and next
    // periods, no fees and 0%.
    return {QString::number(position),
            QString(),
            QString(),
            RateClassNames().value(0),
            QStringLiteral("60"),
            QStringLiteral("0.10"),
            QStringLiteral("60"),
            QStringLiteral("0.10"),
            QStringLiteral("0.00"),
            QStringLiteral("0.00"),
            QStringLiteral("0%"),
            QString()};
}

std::optional<QString> rateInputProblem(int column, const QString& text) {
    // feeOf both checks and parses, so a text accepted here is one setRateField can store.
    if (isAmount(column))
        return feeOf(text) ? std::nullopt : std::optional(RateText::FeeRange);
    if (isNumber(column))
        return WholeNumber(text, 0, MaxByte, isPercent(column)) ? std::nullopt
                                                                : std::optional(RangeMessage(0, MaxByte));
    switch (column) {
    case RateColumn::Prefix:
        return DigitsProblem(text, 1, RateMaxPrefixLength);
    case RateColumn::Class:
        // The class must match one of the class names exactly.
        return RateClassNames().contains(text) ? std::nullopt : std::optional(RangeMessage(0, 11));
    default:
        return std::nullopt;
    }
}

void setRateField(RateRecord& record, int column, const QString& text) {
    if (Money* amount = amountField(record, column)) {
        *amount = feeOf(text).value_or(*amount);
    } else if (int* number = numberField(record, column)) {
        *number = WholeNumber(text, 0, MaxByte, isPercent(column)).value_or(*number);
    } else if (column == RateColumn::Prefix) {
        record.prefix = text;
    } else if (column == RateColumn::Name) {
        record.name = text;
    } else if (column == RateColumn::Class) {
        // An unknown name would store one past the last class, but rateInputProblem rejects such
        // text.
        record.rateClass = GetHeadTypeToNum(text).toInt();
    }
}

} // namespace pabx
