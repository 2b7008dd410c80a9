/*
 * Judges typed text against a character-count range or a numeric range; the Check functions also
 * show any problem to the operator and return true when the text passes.
 */
#include "link/Validation.h"

#include "core/Prompter.h"
#include "link/Codecs.h"

#include <cmath>

namespace pabx {

std::optional<QString> LengthProblem(const QString& text, int minimum, int maximum) {
    // Counts QString units and both bounds are inclusive: with 1..8, an empty text fails and
    // "12345678" passes.
    if (text.size() >= minimum && text.size() <= maximum)
        return std::nullopt;
    return QStringLiteral("该字符个数只能在%1到%2之间").arg(minimum).arg(maximum);
}

QString RangeMessage(qint64 minimum, qint64 maximum) {
    return QStringLiteral("参数只能在%1到%2之间").arg(minimum).arg(maximum);
}

std::optional<QString> RangeProblem(const QString& text, qint64 minimum, qint64 maximum) {
    const double value = std::nearbyint(LeadingNumber(text)); // the default mode rounds halves to even
    // With 0..3, a leading number of 2.5 rounds to 2 and passes, and 3.5 rounds to 4 and fails.
    if (value >= double(minimum) && value <= double(maximum))
        return std::nullopt;
    return RangeMessage(minimum, maximum);
}

namespace {
bool reportProblem(const std::optional<QString>& problem) {
    if (problem)
        showMessage(*problem, MsgIcon::Information);
    // True means no problem, so a caller can stop on false.
    return !problem;
}
} // namespace

bool CheckLength(const QString& text, int minimum, int maximum) {
    return reportProblem(LengthProblem(text, minimum, maximum));
}

bool CheckRange(const QString& text, qint64 minimum, qint64 maximum) {
    return reportProblem(RangeProblem(text, minimum, maximum));
}

} // namespace pabx
