#pragma once

#include "params/common/BatchEngine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The eight items of the account batch dialog frmAccountBatchPara: caption, item number, value box
// and how the chosen value is encoded in "Unified" mode; and the dialog's "确定" as a plain
// function of what the operator chose.
namespace pabx {

enum class AccountBatchValue {
    Switch,      // "关"/"开": "00"/"01"
    Grade,       // Hex2 of the chosen grade
    Roam,        // "FFFF" global roaming, "FF00" roaming within a group
    HoldTime,    // Hex2 of the typed seconds (5-99)
    Password,    // "FFFF": cleared
    DepositMode, // "00" for "押金", "FF" otherwise
    Cumulative,  // the computer's cumulative deposit, stored at once
    Balance,     // the typed amount; the engine puts it in the money form
};

struct AccountBatchItemDef {
    QString caption;
    int item = 0; // 0: no switch item
    AccountBatchValue value = AccountBatchValue::Switch;
    QStringList choices; // empty: a text box
    QString initial;     // the initial choice or text
};

inline constexpr int AccountBatchItemCount = 8;
inline constexpr int AccountCumulativeIndex = 6;

const QList<AccountBatchItemDef>& accountBatchItems();

// What the operator chose in the dialog.
struct AccountBatchForm {
    QString sMode;
    QString start; // counted from 1
    QString end;
    QList<bool> checked; // per item index
    QStringList values;  // per item index: the value box's text
};

// What "确定" gives: the batch for the engine (its accounts counted from 0) and, in "Unified" mode
// with "累计押金" ticked, the cumulative deposit to store for those accounts.
struct AccountBatchChoice {
    BatchRequest request;
    std::optional<QString> cumulative;
};

// Nothing after a message when the range or a value is wrong.
std::optional<AccountBatchChoice> buildAccountBatchChoice(const AccountBatchForm& form);

} // namespace pabx
