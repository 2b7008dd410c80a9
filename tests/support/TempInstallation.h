#pragma once

#include "install/ReservedAccounts.h"

#include <QString>
#include <QTemporaryDir>

namespace pabx::test {

// A fresh installation in a temporary directory, as pabx-install makes it, with both databases
// open under the console's connection names (switchDb(), billDb()) and the program directory set
// to it. The files are built once per test process and copied for every instance, so each test
// gets its own untouched pair cheaply; where the machine has a memory file system (/dev/shm) the
// files live there, so the databases' syncs cost nothing. The connections are process-wide: keep
// one instance alive at a time. The destructor closes them.
class TempInstallation {
public:
    TempInstallation();
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    // Installed, copied and both databases open.
    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // The fixed initial password of a reserved account in every test installation.
    static QString password(install::ReservedAccount account);

private:
    QTemporaryDir dir_;
    QString error_;
};

} // namespace pabx::test
