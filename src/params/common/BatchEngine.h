#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The batch over a port table of the switch (extensions, trunks, accounts): reads a range of
// ports from the switch, writes the database copy back to it, or writes one value to every port
// of the range. One engine for every table; each table drives it with its own item table through
// the hooks of BatchTable.
//
// A run: the item's cells in the range show "…" until the switch answers; the progress window
// opens; "CC0600", "CC911000"; then per mode
//  - "Read": one confirmed block read per item, then "CC0400";
//  - "Unified": per item, per port, the confirmed line(s) of the item string's value;
//  - "Replace": per item, per stored row of the range, the confirmed line(s) of its stored fields;
// and at the end "CC911001", "CC0601" and the progress window closes. Closing the progress
// window (or the link going down) stops the run between items and between ports; the closing
// pair is still sent.
namespace pabx {

class BatchLink;

namespace BatchMode {
inline const QString Read = QStringLiteral("Read");
inline const QString Replace = QStringLiteral("Replace");
inline const QString Unified = QStringLiteral("Unified");
} // namespace BatchMode

// What a batch dialog hands to the engine: the mode, the item strings (two-digit item, then in
// "Unified" mode the value) and the first and last port, counted from 0.
struct BatchRequest {
    QString sMode = BatchMode::Read;
    QStringList colContent;
    int nStart = 0;
    int nEnd = 0;
};

// One item string of a request as its table runs it.
struct BatchItem {
    int item = 0;
    QString value;      // "Unified": the rest of the item string
    QList<int> columns; // the view's cells that wait for the switch
    QStringList fields; // "Replace": the stored fields it sends; none: nothing to send
};

// A table's part in a batch.
struct BatchTable {
    // The item with its columns and fields, as the batch runs it in the mode; nothing for an
    // item the batch skips (unknown, or with nothing to do in that mode).
    std::function<std::optional<BatchItem>(int item, const QString& sMode)> item;
    // The block read request of an item over first..last.
    std::function<QString(int item, int first, int last)> readLine;
    // The setting line of one value (as the dialog or the database holds it) for one port.
    std::function<QString(int item, int port, const QString& value)> writeLine;
    // The stored fields of the ports first..last in port order, each row led by its port.
    std::function<QList<QStringList>(const QStringList& fields, int first, int last)> storedRows;
    // Items with a way of their own: the confirmed lines of one port, or nothing for the plain
    // writeLine. "Unified" gets the port's place in the range (0 for the first port).
    std::function<std::optional<QStringList>(const BatchItem& item, int port, int place)> unifiedSpecial;
    std::function<std::optional<QStringList>(const BatchItem& item, int port, const QStringList& stored)>
        storedSpecial;
};

// Marks the cells of the columns in the rows of the ports first..last as waiting for the switch.
using BatchPending = std::function<void(const QList<int>& columns, int first, int last)>;

// The items of a request that the table runs in its mode, in request order.
QList<BatchItem> batchItems(const BatchTable& table, const BatchRequest& request);
// The columns whose cells wait for the switch while the request runs, each once.
QList<int> batchColumns(const BatchTable& table, const BatchRequest& request);

void RunBatch(const BatchRequest& request, const BatchTable& table, BatchLink& link,
              const BatchPending& showPending);

// What the operator chose in a batch dialog: the mode, the range boxes' texts and per item box
// whether it is ticked and its value box's text.
struct BatchForm {
    QString sMode;
    QString start;
    QString end;
    QList<bool> checked;
    QStringList values;
};

// The port range a batch dialog's boxes give, counted from 0. The boxes count from firstShown (0
// for extension ports, 1 for trunks and accounts); the end is lowered to the last port in use.
// Nothing after a message when a box is empty, the end lies before the start or the start is
// outside the ports in use.
struct BatchRange {
    int nStart = 0;
    int nEnd = 0;
};
std::optional<BatchRange> batchRange(const QString& start, const QString& end, int portCount, int firstShown);

} // namespace pabx
