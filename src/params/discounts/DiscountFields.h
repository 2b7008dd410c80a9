#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The fields of a discount period, the one place that says per field its code on the wire, its
// column in PabxTimes, its grid column (code + 1), its header and what kind of value it holds.
// The codec, the table, the view and the simulator all work from it.
namespace pabx {

enum class DiscountKind {
    Type,    // "0" off, "1" discount set 1, "2" discount set 2
    Time,    // "HH:MM", two hexadecimal pairs on the wire
    Percent, // 0-100
};

struct DiscountField {
    int code = 0;   // 1-13
    QString column; // PabxTimes column
    QString header;
    DiscountKind kind = DiscountKind::Percent;
    int gridColumn() const { return code + 1; }
    // The code as the wire carries it: two digits.
    QString wireCode() const { return QString::number(code).rightJustified(2, QLatin1Char('0')); }
    // Characters of one period's value in the switch's type-77 line.
    int groupWidth() const { return kind == DiscountKind::Time ? 4 : 2; }
};

// The thirteen fields in code order.
const QList<DiscountField>& discountFields();
// The field of a code, or of a grid column; nullptr for none.
const DiscountField* discountField(int code);
const DiscountField* discountFieldAtColumn(int gridColumn);

// What a cell shows for a stored value: the type's name ("错误" for a digit that names none), the
// time, the percentage followed by "%".
QString discountCellText(const DiscountField& field, const QVariant& stored);

} // namespace pabx
