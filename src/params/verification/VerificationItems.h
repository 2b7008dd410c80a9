#pragma once

#include <QList>
#include <QString>

// The five groups of important parameters the verification at start brings into line, each read
// from the switch or written to it in a fixed series of steps.
namespace pabx {

// Which table an item's steps work on.
enum class VerifiedTable { SystemParameters, Extensions, Trunks };

// One read step: the item code of the block read and the name the label shows.
struct VerifyRead {
    int code = 0;
    QString name;
};

// One write step: the item code, the stored column, the column number its table's converter
// takes, and the name the label shows. The wake-up step sends CsWakeTime and CsWakeType as stored.
struct VerifyWrite {
    int code = 0;
    QString column;
    int converterColumn = 0;
    QString name;
    bool wakeUp = false;
};

struct VerifyItem {
    int index = 0;
    QString tag;
    QString caption;
    bool readByDefault = false;
    int steps = 0; // progress steps, read or write
    VerifiedTable table = VerifiedTable::SystemParameters;
    QList<VerifyRead> reads;   // empty for the system parameters
    QList<VerifyWrite> writes; // empty for the system parameters
};

inline constexpr int VerifyItemCount = 5;
inline constexpr int SystemParametersItem = 0;
inline constexpr int TrunksItem = 4;

// The five items in index order.
const QList<VerifyItem>& verifyItems();

} // namespace pabx
