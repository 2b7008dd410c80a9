/*
 * Reads a quick class answer made of fixed-length extension numbers followed by one class digit.
 * It checks the shape of the answer, then sends the class to each number in turn. At the end it
 * reports how many extensions took the class.
 */
#include "app/QuickClass.h"

#include "app/AppTexts.h"
#include "core/Prompter.h"
#include "core/StatusNotice.h"

namespace pabx {

namespace {
bool isGrade(QChar c) {
    return c >= QLatin1Char('1') && c <= QLatin1Char('8');
}
} // namespace

std::optional<QuickClassOrder> parseQuickClass(const QString& answer, int numberLength) {
    // Example with numberLength 3: "8018025" gives 6 number characters, so the numbers are "801"
    // and "802" with class "5". "80180" gives 4, and 4 % 3 is not 0, so nothing is returned. An
    // empty answer gives -1 and fails before back() is reached.
    const qsizetype numbersLength = answer.size() - 1;
    if (numberLength <= 0 || numbersLength < numberLength || numbersLength % numberLength != 0 ||
        !isGrade(answer.back()))
        return std::nullopt;
    QuickClassOrder order;
    order.grade = answer.back();
    for (qsizetype at = 0; at < numbersLength; at += numberLength)
        order.numbers.append(answer.mid(at, numberLength));
    return order;
}

void RunQuickClass(int numberLength, const ConfirmedSend& send) {
    const std::optional<QString> typed = askText(AppText::QuickClassTitle, AppText::QuickClassPrompt);
    if (!typed || typed->isEmpty())
        return;
    // The emptiness test above runs before trimming, so an answer of only spaces reaches the
    // parser as "" and shows the input error.
    const std::optional<QuickClassOrder> order = parseQuickClass(typed->trimmed(), numberLength);
    if (!order) {
        showMessage(AppText::QuickClassInputError);
        return;
    }
    int set = 0;
    // Only numbers that SetGradeByNumber reports as set are counted, so the notice can show fewer
    // than were typed.
    for (const QString& number : order->numbers)
        set += SetGradeByNumber(number, order->grade, send) ? 1 : 0;
    showStatusNotice(AppText::QuickClassDone(set, order->grade));
}

} // namespace pabx
