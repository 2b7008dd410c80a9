#pragma once

#include "params/extensions/ExtBatch.h"
#include "params/common/ExtensionPorts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The 53 items of the extension batch dialog frmExtBatchPara: caption, item number, value box
// and how the chosen value is encoded in "Unified" mode; and the dialog's "确定" as a plain
// function of what the operator chose.
namespace pabx {

enum class BatchValue {
    FirstNumber, // the first number; the engine numbers the ports consecutively
    Switch,      // "关"/"开": "00"/"01"
    TwoDigits,   // the chosen number with two digits
    Position,    // position of the choice, two digits
    Text,        // the text (checked as the view's column checks it)
    Fixed,       // a value of its own
    WakeTime,    // read together with the wake-up count
    WakeCount,   // hour, minute and count
    Hotline,     // an extension number, "自动出局" or "清除设置"
    DepositMode, // "00" for "押金", "FF" otherwise
    Cumulative,  // local amount
    Balance,     // an amount between -65535 and 65535
    Padded8,     // trimmed text right-filled with F to 8
    Hex2Number,  // Hex2 of the chosen number
};

struct ExtBatchItemDef {
    QString caption;
    int item = 0;
    BatchValue value = BatchValue::Switch;
    QStringList choices; // empty: a text box
    QString initial;     // the initial choice or text
    bool editable = false;
    QString fixed; // the value of a Fixed item
};

inline constexpr int ExtBatchItemCount = 53;
inline constexpr int WakeTimeIndex = 18;
inline constexpr int WakeCountIndex = 19;
inline constexpr int CumulativeIndex = 41;

const QList<ExtBatchItemDef>& extBatchItems();

// What the operator chose in the dialog.
struct ExtBatchForm {
    QString sMode;
    QString start;
    QString end;
    QList<bool> checked; // per item index
    QStringList values;  // per item index: the value box's text
};

// "确定": the request for the engine, or nothing after a message when the range or a value is
// wrong (a balance out of range only leaves its own item out).
std::optional<ExtBatchRequest> buildExtBatchRequest(const ExtBatchForm& form, int extPortCount,
                                                    const ExtensionPorts& ports);

} // namespace pabx
