#pragma once

#include <QString>

// How the extension view (and the trunk and account views) show stored extension values.
namespace pabx {

class ExtDirectory;

// "√" when the numeric value of the text is not 0, else "-".
QString FlagText(const QString& value);
// True when any character is not "F"; an empty text is not set.
bool IsPasswordSet(const QString& text);
// "√" for a set password, else "-".
QString PasswordText(const QString& text);
// "非押金" for "FF", "押金" for anything else.
QString DepositModeText(const QString& value);
// 0 "特权分机", 1 "普通分机", 2 "跨组禁止", 3 "本组禁止", 4 "关闭"; empty otherwise.
QString ExtTypeText(const QString& value);
// By the last character: "0" "全部", "1" "内线", "2" "外线", "3" "-"; empty otherwise.
QString NoDisturbText(const QString& value);
// "A" + port: that port's number; "B...": "出局"; "F...": "-"; anything else "未知".
QString HotTypeText(const QString& value, const ExtDirectory& directory);
// "三方通话" for a non-zero value, else "两方通话".
QString TransferModeText(const QString& value);
// "-" for no count, "不限" for "FF" with a time set, else the count in decimal.
QString WakeCountText(const QString& count, const QString& time);
// "√" when any class has a limit, else "-".
QString CallLimitText(const QString& limits);

} // namespace pabx
