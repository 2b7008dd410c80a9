#pragma once

#include "params/common/ExtLookup.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pabx {

// One answer of the quick class setting: the extensions and the class they all get.
struct QuickClassOrder {
    QStringList numbers;
    QString grade;
    friend bool operator==(const QuickClassOrder&, const QuickClassOrder&) = default;
};

// Splits a trimmed answer into numbers of numberLength characters followed by one class digit
// (1-8). Nothing when the answer cannot be split that way (including a number length of 0).
std::optional<QuickClassOrder> parseQuickClass(const QString& answer, int numberLength);

// Command 5014: asks for the answer, then sets the class of each extension in order. An empty
// answer does nothing; a malformed one shows "输入错误，请检查！应为分机号+等级" and sends nothing.
void RunQuickClass(int numberLength, const ConfirmedSend& send);

} // namespace pabx
