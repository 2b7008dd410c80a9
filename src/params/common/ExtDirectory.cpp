/*
 * Keeps each extension port's number and user text in a vector indexed by port, growing it on
 * demand, and fills it from the InsideExt table. Loading clears the directory, then stores each
 * row's code and info through the setters. Rows with a port outside 0..MaxPorts-1 are therefore
 * dropped, and gaps between ports stay as empty entries.
 */
#include "params/common/ExtDirectory.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {
// A port number far beyond any switch is a corrupt row, not a reason to allocate millions of entries.
constexpr int MaxPorts = 65536;
} // namespace

// The setters check the range first. Resizing to port + 1 fills any gap with empty entries: port 5
// on a directory of 2 entries gives 6 entries.
ExtDirectoryEntry& ExtDirectory::entry(int port) {
    if (port >= entries_.size())
        entries_.resize(port + 1);
    return entries_[port];
}

void ExtDirectory::setCode(int port, const QString& code) {
    if (port >= 0 && port < MaxPorts)
        entry(port).Code = code;
}

void ExtDirectory::setInfo(int port, const QString& info) {
    if (port >= 0 && port < MaxPorts)
        entry(port).Info = info;
}

ExtDirectory& extDirectory() {
    static ExtDirectory directory;
    return directory;
}

void LoadExtDirectory(ExtDirectory& directory, const QSqlDatabase& db) {
    // Clearing first means a reload, or a query that fails, leaves no ports from an earlier load.
    directory.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT CsIndex, CsCode, CsInfo FROM InsideExt ORDER BY CsIndex")))
        return;
    while (query.next()) {
        // toInt gives 0 for a null or non-numeric CsIndex, so such a row lands on port 0.
        const int port = query.value(0).toInt();
        directory.setCode(port, query.value(1).toString().trimmed());
        directory.setInfo(port, query.value(2).toString().trimmed());
    }
}

void LoadExtDirectory() {
    LoadExtDirectory(extDirectory(), switchDb());
}

} // namespace pabx
