#pragma once

#include "params/common/BatchEngine.h"
#include "params/common/ExtensionPorts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The 30 items of the trunk batch dialog frmTrkBatchPara: caption, item number, value box and how
// the chosen value is encoded in "Unified" mode; and the dialog's "确定" as a plain function of
// what the operator chose.
namespace pabx {

enum class TrkBatchValue {
    Number,    // the chosen number as text
    Position,  // position of the choice, two digits
    Digits,    // trimmed digits right-filled with "F" to the item's width (checked as the view does)
    Text,      // the trimmed text (checked as the view does)
    Fixed,     // 32 "F": clears the group call extensions
    Extension, // an extension number: its port as four decimal digits
};

struct TrkBatchItemDef {
    QString caption;
    int item = 0;
    TrkBatchValue value = TrkBatchValue::Position;
    QStringList choices; // empty: a text box (the extension boxes get the directory's numbers)
    QString initial;     // the initial choice or text; empty for a list: its first entry
    bool editable = false;
    QString tip;
};

inline constexpr int TrkBatchItemCount = 30;
inline constexpr int HuntingMainIndex = 25; // "连选主号": read only

const QList<TrkBatchItemDef>& trkBatchItems();

// "确定": the request for the engine (trunks counted from 0), or nothing after a message when the
// range or a value is wrong. An extension number that names no usable port leaves its own item
// out after the lookup's message.
std::optional<BatchRequest> buildTrkBatchRequest(const BatchForm& form, int trunkCount,
                                                 const ExtensionPorts& ports);

} // namespace pabx
