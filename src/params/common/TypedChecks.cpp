/*
 * Pairs each silent check with a typed variant that shows its message. DigitsProblem and
 * CheckDigits cover digit strings within a length window, and WholeNumber and typedWholeNumber
 * cover bounded decimal numbers.
 */
#include "params/common/TypedChecks.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"

namespace pabx {

std::optional<QString> DigitsProblem(const QString& text, int minLength, int maxLength) {
    // An empty text passes the digit test, so LengthProblem accepts or refuses it by minLength
    // alone.
    if (!text.isEmpty() && !IsDigits(text))
        return DigitsOnlyMessage;
    return LengthProblem(text, minLength, maxLength);
}

bool CheckDigits(const QString& text, int minLength, int maxLength) {
    const std::optional<QString> problem = DigitsProblem(text, minLength, maxLength);
    if (problem)
        showMessage(*problem, MsgIcon::Information);
    return !problem;
}

std::optional<int> WholeNumber(const QString& text, int minimum, int maximum, bool percentSign) {
    QString digits = text;
    // One trailing "%" is removed, and only when percentSign is set; otherwise "50%" goes to
    // DecimalValue unchanged.
    if (percentSign && digits.endsWith(QLatin1Char('%')))
        digits.chop(1);
    const std::optional<int> value = DecimalValue(digits);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

std::optional<int> typedWholeNumber(const QString& text, int minimum, int maximum, bool percentSign) {
    const std::optional<int> value = WholeNumber(text, minimum, maximum, percentSign);
    if (!value)
        showMessage(RangeMessage(minimum, maximum), MsgIcon::Information);
    return value;
}

} // namespace pabx
