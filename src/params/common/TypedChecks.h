#pragma once

#include <QString>
#include <optional>

// Typed values of the dialling and rating tables, checked before anything is sent: a text that
// would not fit its wire field is refused with a message (information icon) rather than sent
// cut, padded into another value or stored as 0.
namespace pabx {

inline const QString DigitsOnlyMessage = QStringLiteral("号码只能输入数字0-9！");

// The message for a number typed with anything but the digits 0-9, or with fewer or more
// characters than minLength..maxLength (the length message of CheckLength); nothing when it fits.
// An empty text fits when minLength is 0.
std::optional<QString> DigitsProblem(const QString& text, int minLength, int maxLength);
// DigitsProblem, its message shown; true when the text fits.
bool CheckDigits(const QString& text, int minLength, int maxLength);

// A whole number minimum..maximum typed in decimal digits, optionally followed by "%" where the
// cell shows one; nothing when the text is anything else.
std::optional<int> WholeNumber(const QString& text, int minimum, int maximum, bool percentSign = false);
// WholeNumber, with the range message of CheckRange shown when the text does not fit.
std::optional<int> typedWholeNumber(const QString& text, int minimum, int maximum, bool percentSign = false);

} // namespace pabx
