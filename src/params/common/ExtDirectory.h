#pragma once

#include "core/Databases.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace pabx {

// Number and user information of one extension port.
struct ExtDirectoryEntry {
    QString Code;
    QString Info;
};

// The extension directory: per port (from 0) the flexible number and the user information,
// read from InsideExt at start and kept current by every number reply of the switch.
class ExtDirectory {
public:
    // Empty texts for a port without an entry.
    QString code(int port) const { return contains(port) ? entries_[port].Code : QString(); }
    QString info(int port) const { return contains(port) ? entries_[port].Info : QString(); }
    // Grows the directory when the port lies beyond it.
    void setCode(int port, const QString& code);
    void setInfo(int port, const QString& info);

    int size() const { return int(entries_.size()); }
    bool contains(int port) const { return port >= 0 && port < entries_.size(); }
    void clear() { entries_.clear(); }

private:
    ExtDirectoryEntry& entry(int port);

    QVector<ExtDirectoryEntry> entries_;
};

// The console's directory.
ExtDirectory& extDirectory();

// Fills the directory from every InsideExt row (CsCode and CsInfo trimmed, null as empty).
void LoadExtDirectory(ExtDirectory& directory, const QSqlDatabase& db);
void LoadExtDirectory();

} // namespace pabx
